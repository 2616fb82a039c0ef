# SPDX-License-Identifier: MIT
# The version Debian 12 ships (3.11.2); any 3.x request is met.
set(PACKAGE_VERSION 3.11.2)
if(PACKAGE_FIND_VERSION_MAJOR EQUAL 3)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
