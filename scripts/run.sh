#!/usr/bin/env bash
# Builds the calculator and opens its window (build/bin/dotacalc). Until the
# window program exists it runs the command-line tool build/bin/dotacalc-cli
# with the default hero instead. Installs missing packages first. Arguments
# are passed on to the program.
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
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run.sh: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty); try build/bin/dotacalc-cli" >&2
  exit 1
fi
exec build/bin/dotacalc "$@"
