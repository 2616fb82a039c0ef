# SPDX-License-Identifier: MIT
# Sourced by test.sh and run.sh: configures a build directory with Ninja on
# its first use, and with the same generator it already has afterwards.
configure_build_dir() {
  local dir=$1
  shift
  if [[ -f "$dir/CMakeCache.txt" ]]; then
    cmake -S . -B "$dir" "$@"
  else
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
}
