#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lays out every tracked C++ file by .clang-format.
#   scripts/format.sh --check   names each file clang-format would change and fails (CI)
#   scripts/format.sh           rewrites them in place
# Generated tables that keep their own layout mark it with "clang-format off".
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == "--check" ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
