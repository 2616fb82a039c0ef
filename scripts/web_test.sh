#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page's tests: builds the one-file page (scripts/web.sh) and runs its
# browser tests in headless Chromium, comparing with dotacalc-cli from
# build/, which must be built first (as test.sh does). Screenshots of the
# page at 1280 x 800 and 375 x 812 land in build/web/screenshots/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

echo "== test.sh: the page in headless Chromium (build/web/)"
page=$(bash scripts/web.sh)
# Debian's python3, which has Debian's Selenium.
/usr/bin/python3 tests/web/page_test.py "$page" build/bin/dotacalc-cli build/web/screenshots
