#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a distribution would and prints its path:
# the two programs built with BUILD_TESTING=OFF in build-package/ (the
# package preset), then `cpack -G DEB` makes
# build-package/dotacalc_<version>_<arch>.deb from the install rules.
#
#     package.sh [WEB_PAGE]
#
# The package carries the one-file page when WEB_PAGE (by default the
# preset's build/web/dotacalc.html) exists. Build output goes to standard
# error; scripts/package_check.sh installs and checks what this makes, and
# scripts/release.sh ships it. The copyright file is the calculator's
# LICENSE followed by the licences of the other projects' code the
# programs and the page carry (scripts/write_third_party_licenses.py).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

page_setting=()
[[ $# -eq 0 ]] || page_setting=("-DDOTACALC_WEB_PAGE=$(realpath "$1")")
page=${1:-build/web/dotacalc.html}

# The copyright file: LICENSE, then the licences of the code compiled into
# dotacalc-cli and, when the package carries it, into the page.
mkdir -p build-package
licensed_parts=(linux-tool)
[[ -f $page ]] && licensed_parts+=(page)
/usr/bin/python3 scripts/write_third_party_licenses.py --copyright build-package/copyright \
  "${licensed_parts[@]}"

cmake --preset package "${page_setting[@]}" \
  "-DDOTACALC_COPYRIGHT_FILE=$(realpath build-package/copyright)" >&2
cmake --build --preset package -j2 >&2
rm -f build-package/dotacalc_*.deb
(cd build-package && cpack -G DEB) >&2
debs=(build-package/dotacalc_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "package.sh: cpack made no single dotacalc_*.deb" >&2
  exit 1
fi
realpath "${debs[0]}"
