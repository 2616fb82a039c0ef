#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release from this checkout and writes dist/, named by the
# project's version V (CMakeLists.txt):
#   dotacalc_V_amd64.deb              the Debian package (scripts/package.sh)
#   dotacalc-V-windows-x86_64.zip     dotacalc-cli.exe and the window dotacalc.exe
#                                     (the mingw preset, stripped),
#                                     the one-file page dotacalc.html,
#                                     使用说明.txt (packaging/windows/) and the
#                                     licences
#   dotacalc-V-windows-x86_64.msi     the installer of the window, the tool and the
#                                     page (packaging/windows/dotacalc.wxs, wixl)
#   dotacalc-V-web.zip                the web app for a static host (web/app/)
#                                     and the licences
#   SHA256SUMS                        of the four, as sha256sum -c reads it
# The page and the web app are built in build-release-web/ (the wasm
# preset, in a folder of its own), the Windows tool in build-mingw/, the
# package in build-package/ carrying that page. The zips' entries have the
# time of the last commit (SOURCE_DATE_EPOCH, when set, wins), so the same
# sources give the same zips. Each zip carries the project's LICENSE and
# THIRD-PARTY-LICENSES.txt, the licences of the other projects' code in
# its files (scripts/write_third_party_licenses.py).
# scripts/release_check.sh proves what this writes. Installs missing
# packages first (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

web_build=build-release-web
echo "== release.sh: the page and the web app ($web_build/)"
page=$(bash scripts/web.sh "$web_build")
cmake --build "$web_build" --target dotacalc_web_app

echo "== release.sh: dotacalc-cli and dotacalc.exe for 64-bit Windows (build-mingw/)"
cmake --preset mingw
cmake --build --preset mingw -j2

echo "== release.sh: the Debian package (build-package/)"
deb=$(bash scripts/package.sh "$page")
# CPack's version is the project's.
version=$(dpkg-deb --field "$deb" Version)

# A folder of what a zip holds, made afresh, e.g. build-release-zip/web/.
zip_folder() {
  local folder=build-release-zip/$1
  rm -rf "$folder"
  mkdir -p "$folder"
  echo "$folder"
}

# The Windows zip's notes: the template without its leading comment lines,
# the version filled in, with Windows line ends and a byte order mark, which
# every Notepad reads as UTF-8.
windows_notes() {
  printf '\xef\xbb\xbf'
  sed -e '1,/^$/d' -e "s/@VERSION@/$version/g" -e 's/$/\r/' packaging/windows/usage.txt.in
}

echo "== release.sh: dist/"
rm -rf dist
mkdir dist
cp "$deb" dist/

# The project's LICENSE and THIRD-PARTY-LICENSES.txt for the parts of
# write_third_party_licenses.py that a zip's folder carries.
add_licences() {
  local folder=$1
  shift
  cp LICENSE "$folder/"
  /usr/bin/python3 scripts/write_third_party_licenses.py "$folder/THIRD-PARTY-LICENSES.txt" "$@"
}

windows=$(zip_folder windows)
# Without its debugging information, as the package's programs: a tenth of
# the size.
mingw_strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' build-mingw/CMakeCache.txt)
"$mingw_strip" -o "$windows/dotacalc-cli.exe" build-mingw/bin/dotacalc-cli.exe
"$mingw_strip" -o "$windows/dotacalc.exe" build-mingw/bin/dotacalc.exe
cp "$page" "$windows/"
windows_notes >"$windows/使用说明.txt"
add_licences "$windows" page windows-tool
/usr/bin/python3 scripts/write_zip.py "dist/dotacalc-$version-windows-x86_64.zip" "$windows"
# The installer of the zip's three programs (packaging/windows/dotacalc.wxs),
# which wixl reads from the folder it runs in.
(cd "$windows" && wixl -a x64 -D Version="$version" \
  -o "$OLDPWD/dist/dotacalc-$version-windows-x86_64.msi" "$OLDPWD/packaging/windows/dotacalc.wxs")

web=$(zip_folder web)
cp -r "$web_build/app/." "$web/"
add_licences "$web" page
/usr/bin/python3 scripts/write_zip.py "dist/dotacalc-$version-web.zip" "$web"

(cd dist && sha256sum -- *.deb *.zip *.msi >SHA256SUMS)
echo "release.sh: dist/ holds:"
(cd dist && ls -l)
