// SPDX-License-Identifier: MIT
// The share link read from links far longer than the page ever writes:
// 200,000 distinct unknown names (each name's duplicate check), and a 2 MB
// fragment of unknown parts read and told in the page's bounded notice.
#include <string>

#include <benchmark/benchmark.h>

#include "rows/share_link.h"

namespace dotacalc::rows {
namespace {

// "n0=1&n1=1&..." of `parts` distinct names.
std::string DistinctNames(int parts) {
  std::string fragment;
  for (int i = 0; i < parts; ++i) fragment += "&n" + std::to_string(i) + "=1";
  return fragment;
}

void ReadDistinctNames(benchmark::State& state) {
  const std::string fragment = DistinctNames(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const TShareLink link = ReadShareLink(fragment);
    benchmark::DoNotOptimize(link.ignored.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadDistinctNames)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

// About 2 MB of unknown parts, as a hostile link: read, then the notice.
void NoticeOfTwoMegabytes(benchmark::State& state) {
  const std::string fragment = DistinctNames(211000);
  for (auto _ : state) {
    const TShareLink link = ReadShareLink(fragment);
    benchmark::DoNotOptimize(LinkNotice(link, nullptr, TLanguage::Chinese));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fragment.size()));
}
BENCHMARK(NoticeOfTwoMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dotacalc::rows
