#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keeps an SPDX licence identifier at the head of every tracked source file.
#   scripts/spdx.sh --check   lists each file that lacks it and fails (CI)
#   scripts/spdx.sh           adds it where it is missing
# The identifier is the file's first comment line, written in the file's own
# comment style, after any line that must stay first (a shebang, an XML
# declaration, a doctype, a coding line). Data files (the fuzz corpus,
# pictures, JSON, the game data tables, the licence itself) have no header;
# a tracked text file of a kind this script does not know is named, so that
# its kind can be added.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly IDENTIFIER="SPDX-License-Identifier: MIT"

# The comment that holds the identifier in `path`, or nothing for a file
# that has no header. Example: "CMakeLists.txt" gives "# ...".
header_comment() {
  local path=$1
  case $path in
    fuzz/corpus/* | LICENSE | *.png | *.jpg | *.ico | *.json | *.tsv | *.wasm) return ;;
    *.cpp | *.cc | *.c | *.h | *.hpp | *.inc | *.js | *.mjs | *.cjs | *.ts | *.rc.in) echo "// $IDENTIFIER" ;;
    *.css) echo "/* $IDENTIFIER */" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.dict | *.desktop | \
      *.desktop.in | *.yml | *.yaml | *.toml | .gitignore | .gitattributes | .clang-format | \
      packaging/completion/* | *.txt.in)
      echo "# $IDENTIFIER" ;;
    *.md | *.html | *.htm | *.xml | *.xml.in | *.ui | *.qrc | *.svg | *.manifest | *.wxs) echo "<!-- $IDENTIFIER -->" ;;
    *.[1-8]) echo ".\\\" $IDENTIFIER" ;;
    *)
      # A script without an extension, such as .ci/run.
      if [[ $(head -c 2 "$path") == "#!" ]]; then echo "# $IDENTIFIER"; fi ;;
  esac
}

# How many leading lines of `path` must stay where they are: a shebang, an
# XML declaration, a doctype or an editor's coding line.
lines_kept_first() {
  local first
  first=$(head -n 1 "$1")
  case $first in
    '#!'* | '<?xml'* | '<!DOCTYPE'* | '<!doctype'* | *'-*- coding'*) echo 1 ;;
    *) echo 0 ;;
  esac
}

has_identifier() {
  head -n 3 "$1" | grep -qF "$IDENTIFIER"
}

add_identifier() {
  local path=$1 comment=$2 kept
  kept=$(lines_kept_first "$path")
  { head -n "$kept" "$path"; echo "$comment"; tail -n "+$((kept + 1))" "$path"; } > "$path.spdx"
  chmod --reference="$path" "$path.spdx"
  mv "$path.spdx" "$path"
}

check_only=false
case ${1:-} in
  --check) check_only=true ;;
  '') ;;
  *) echo "usage: scripts/spdx.sh [--check]" >&2; exit 2 ;;
esac

missing=0
while IFS= read -r -d '' path; do
  [[ -f $path ]] || continue
  comment=$(header_comment "$path")
  if [[ -z $comment ]]; then
    if grep -Iq . "$path" && [[ $path != fuzz/corpus/* && $path != LICENSE && $path != *.json &&
          $path != *.tsv ]]; then
      echo "spdx.sh: no comment style known for $path; it has no header" >&2
    fi
    continue
  fi
  has_identifier "$path" && continue
  if $check_only; then
    echo "spdx.sh: $path lacks \"$IDENTIFIER\" (scripts/spdx.sh adds it)" >&2
    missing=$((missing + 1))
  else
    add_identifier "$path" "$comment"
    echo "spdx.sh: added to $path"
  fi
done < <(git ls-files -z)

if ((missing > 0)); then
  exit 1
fi
