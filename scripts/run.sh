#!/usr/bin/env bash
# Builds the calculator and opens its window (build/bin/dotacalc). Until the
# window program exists it runs the command-line tool build/bin/dotacalc-cli
# with the default hero instead. Installs missing packages first. Arguments
# are passed on to the program: the window takes only --help or --version
# (it says so for any other, and when there is no display, itself).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/build_dir.sh

bash scripts/setup.sh >&2

configure_build_dir build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Lists the targets ("name: phony" with Ninja, "... name" with Makefiles);
# grep reads it all, so no pipe closes early under pipefail.
has_target() {
  cmake --build build --target help | grep -E "^(\.\.\. )?$1(:|\$)" >/dev/null
}
targets=(dotacalc-cli)
if has_target dotacalc; then
  targets+=(dotacalc)
fi
cmake --build build -j2 --target "${targets[@]}" >&2  # the program alone writes to stdout

if [[ ! -x build/bin/dotacalc ]]; then
  exec build/bin/dotacalc-cli "$@"
fi
exec build/bin/dotacalc "$@"
