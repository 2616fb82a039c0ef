#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculator and opens its window (build/bin/dotacalc), which says
# itself when there is no display. The window takes no arguments: with
# arguments this runs the command-line tool build/bin/dotacalc-cli with them
# instead (run.sh --level=6), and so it does with the default hero until the
# window program exists. The build is the dev preset's. Installs missing
# packages first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh >&2

cmake --preset dev >/dev/null

if (($# > 0)); then
  cmake --build --preset dev -j2 --target dotacalc-cli >&2  # the program alone writes to stdout
  exec build/bin/dotacalc-cli "$@"
fi

# Lists the targets ("name: phony" with Ninja, "... name" with Makefiles);
# grep reads it all, so no pipe closes early under pipefail.
has_target() {
  cmake --build --preset dev --target help | grep -E "^(\.\.\. )?$1(:|\$)" >/dev/null
}
targets=(dotacalc-cli)
if has_target dotacalc; then
  targets+=(dotacalc)
fi
cmake --build --preset dev -j2 --target "${targets[@]}" >&2  # the program alone writes to stdout

if [[ ! -x build/bin/dotacalc ]]; then
  exec build/bin/dotacalc-cli
fi
exec build/bin/dotacalc
