#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target for a bounded time on its committed seed corpus,
# under AddressSanitizer and UndefinedBehaviorSanitizer, and fails when any
# target finds a crash, a sanitizer report or a violated property.
#
#   fuzz/run_fuzzers.sh BUILD_DIR SECONDS
#
# BUILD_DIR is a clang build configured with -DDOTACALC_FUZZ=ON (see
# fuzz/CMakeLists.txt); SECONDS is the time given to each target. Inputs the
# fuzzers add are kept in BUILD_DIR/fuzz-corpus/<target>, so a later run goes
# on from there; the committed corpus is only read. A finding is written to
# BUILD_DIR/fuzz-findings/<target>-crash-<hash> and its log is printed.
set -euo pipefail

if [[ $# -ne 2 || ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd)
seconds=$2
fuzz_dir=$(cd "$(dirname "$0")" && pwd)

# Target and the longest input it is given.
targets=(
  "parse_int_fuzzer 1024"
  "parse_float_fuzzer 8192"
  "run_calculation_fuzzer 4096"
  "command_line_fuzzer 4096"
  "extended_ops_fuzzer 20"
  "share_link_fuzzer 4096"
  "name_search_fuzzer 256"
)

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

findings="$build_dir/fuzz-findings"
mkdir -p "$findings"
passed=0
failed=0
for entry in "${targets[@]}"; do
  read -r target max_len <<<"$entry"
  binary="$build_dir/bin/$target"
  if [[ ! -x "$binary" ]]; then
    echo "$target: not built in $build_dir (configure with -DDOTACALC_FUZZ=ON and build it)" >&2
    failed=$((failed + 1))
    continue
  fi
  grown="$build_dir/fuzz-corpus/$target"
  log="$findings/$target.log"
  mkdir -p "$grown"
  echo "== $target for ${seconds}s"
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$max_len" -dict="$fuzz_dir/number_texts.dict" \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      "$grown" "$fuzz_dir/corpus/$target" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | sed 's/^/   /' || true
    passed=$((passed + 1))
  else
    echo "$target FOUND A FAULT; its log ($log) ends:"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done

# Not in the "N passed, N failed" form: the last such line of a test run
# stays ctest's.
if [[ $failed -eq 0 ]]; then
  echo "run_fuzzers.sh: all $passed targets ran clean for ${seconds}s each"
else
  echo "run_fuzzers.sh: $failed of $((passed + failed)) targets FAILED (findings in $findings)"
  exit 1
fi
