#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI's proof of the release: the checkout's last commit cloned afresh into
# build-release-check/clone/, where scripts/release.sh builds the release
# from nothing; then, with the clone's own tests, tests/release/release_test.py
# checks its dist/ (the four names and the version, SHA256SUMS, what each zip
# holds, the zipped dotacalc-cli.exe under wine, in a pipe and in a
# console, the MSI's tables, and under wine its install and removal and its
# upgrade of an older version that wixl builds from the same source),
# tests/web/web_app_test.py serves the web zip on the loopback
# address and checks it in headless Chromium (manifest, service worker,
# offline use, a new version taking over), and tests/web/web_app_speed.py
# prints how quickly the installed app opens offline. Called by test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

check_dir=$PWD/build-release-check
clone=$check_dir/clone

echo "== release_check.sh: the release built in a clean clone ($clone/)"
rm -rf "$clone"
git clone --quiet "$PWD" "$clone"
# The checkout's own commit, also when its HEAD is detached.
git -C "$clone" checkout --quiet --detach "$(git rev-parse HEAD)"
bash "$clone/scripts/release.sh"
dist=$clone/dist
# The release's native tool, from the package's build.
cli=$clone/build-package/bin/dotacalc-cli
version=$("$cli" --version | cut -d ' ' -f 2)

echo "== release_check.sh: dist/ of $version, the zipped dotacalc-cli.exe under wine"
# The wine prefix outlives the clone: made once, about 20 s.
source "$clone/scripts/wine_session.sh" "$check_dir/wine-prefix"
WINE=$wine /usr/bin/python3 "$clone/tests/release/release_test.py" "$dist" "$cli"
timeout 60 "$wineserver" -w
trap - EXIT

echo "== release_check.sh: the web app in headless Chromium, online and offline"
/usr/bin/python3 "$clone/tests/web/web_app_test.py" "$dist/dotacalc-$version-web.zip" \
  "$version" "$cli"
/usr/bin/python3 "$clone/tests/web/web_app_speed.py" "$dist/dotacalc-$version-web.zip"
