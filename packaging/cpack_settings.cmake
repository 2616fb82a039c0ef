# SPDX-License-Identifier: MIT
# CPack settings of the Debian package: `cpack -G DEB` in a build directory
# makes dotacalc_<version>_<arch>.deb from the install rules. Its Depends are
# the libraries the programs actually link (dpkg-shlibdeps), plus what Qt
# loads at run time and the window's fonts.
set(CPACK_PACKAGE_NAME dotacalc)
set(CPACK_PACKAGE_VENDOR "the dotacalc authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hero statistics calculator for the game Dota")
set(CPACK_PACKAGE_DESCRIPTION
"A desktop calculator of hero statistics for the game Dota. Pick a hero and
up to six items from the game's tables, or type the values by hand, choose
a level and the primary attribute, and read a fifteen-line report:
attributes, attack damage, hit points, mana, armour and its damage
reduction, the attack interval, move speed, regeneration and magic
resistance, exact to the last character.
.
The same calculation runs from a terminal as dotacalc-cli, which also writes
tables, CSV and JSON of several levels at once, explains how a value was
computed and compares two builds; the package also holds the calculator as
one web page that works offline.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DOTACALC_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the dotacalc authors")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so dpkg-shlibdeps cannot
# see them; the window asks for its fonts by name (ui/window_fonts.h).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei, fonts-arphic-uming")

include(CPack)
