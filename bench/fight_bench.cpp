// SPDX-License-Identifier: MIT
// The fight figures' cost: a report of a build, and the same report with
// its values, its fight effects and its figures against the plain target,
// as --fight computes them after each report, and its parts (the values
// record, the effects, the figures alone); the duel with a target build
// (whose own report is computed too) beside them; and the figures of all 25
// levels, as the page's chart takes them. Figures without a goal:
// --fight's goal is the tool's (bench/cli_fight_bench.py).
#include <string>

#include <benchmark/benchmark.h>

#include "builds/build_fight.h"
#include "builds/fight_rows.h"
#include "comparisons.h"
#include "core/fight.h"
#include "heroes/default_game_data.h"
#include "report_cases.h"

namespace dotacalc::bench {
namespace {

// Pudge with Vanguard at level 16, and Phantom Assassin with Butterfly.
builds::TBuild BuildOf(std::string_view hero, std::string_view item) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  builds::TBuild build;
  build.data = &data;
  build.hero = data.HeroByKey(hero);
  build.items.push_back({data.ItemByKey(item), std::nullopt});
  build.level = 16;
  build.primary = build.hero->primary;
  return build;
}

struct TFightCase {
  builds::TBuild build;
  THeroInputReading reading;
};

TFightCase PudgeWithVanguard() {
  TFightCase c{BuildOf("pudge", "vanguard"), {}};
  c.reading = ReadHeroInputs(builds::BoxTexts(c.build, "."), ".");
  return c;
}

void PlainReport(benchmark::State& state) {
  static const TFightCase c = PudgeWithVanguard();
  ReusedLinesSink sink;
  for (auto _ : state) {
    sink.Clear();
    RunCalculation(c.reading, c.build.level, c.build.primary, ".", sink);
    benchmark::DoNotOptimize(sink.Count());
  }
}

// Times `work(c, values)` after each report of Pudge with Vanguard into its
// values record, as --fight takes the report's values: ReportWithValues's
// work is nothing but keeping the record.
template <typename Work>
void AfterEachReport(benchmark::State& state, Work work) {
  static const TFightCase c = PudgeWithVanguard();
  ReusedLinesSink sink;
  TReportValues values;
  for (auto _ : state) {
    sink.Clear();
    RunCalculation(c.reading, c.build.level, c.build.primary, ".", sink, values);
    work(c, values);
  }
}

void ReportWithFight(benchmark::State& state) {
  AfterEachReport(state, [](const TFightCase& c, const TReportValues& values) {
    const TFighter mine{&values, builds::FightEffectsOf(c.build)};
    const TFightFigures figures = ComputeFightFigures(mine, nullptr, ".", false);
    benchmark::DoNotOptimize(figures.figures.back().text.data());
  });
}

void ReportWithDuel(benchmark::State& state) {
  static const builds::TBuild target = BuildOf("phantom_assassin", "butterfly");
  AfterEachReport(state, [](const TFightCase& c, const TReportValues& values) {
    const TFighter mine{&values, builds::FightEffectsOf(c.build)};
    const builds::TBuildFighter other = builds::FighterOf(target, ".");
    const TDuel duel = DuelOf(mine, other.Fighter(), ".", false);
    benchmark::DoNotOptimize(duel.margin.text.data());
  });
}

void ReportWithValues(benchmark::State& state) {
  AfterEachReport(state, [](const TFightCase&, const TReportValues& values) {
    benchmark::DoNotOptimize(values.written);
  });
}

// The figures of all 25 levels of Pudge with Vanguard, as the page's chart
// and the tool's --all-levels --fight take them: against the plain target,
// or against Phantom Assassin with Butterfly at 16 (its report included).
void LevelFigures(benchmark::State& state, bool withTarget) {
  static const TFightCase c = PudgeWithVanguard();
  static const builds::TBuild target = BuildOf("phantom_assassin", "butterfly");
  for (auto _ : state) {
    const auto levels = builds::LevelFightFigures(c.build, ".", withTarget ? &target : nullptr, ".",
                                                  rows::kAllLevels);
    benchmark::DoNotOptimize(levels.back()->figures.back().text.data());
  }
}

void FiguresAlone(benchmark::State& state) {
  static const TFightCase c = PudgeWithVanguard();
  ReusedLinesSink sink;
  TReportValues values;
  RunCalculation(c.reading, c.build.level, c.build.primary, ".", sink, values);
  const TFighter mine{&values, builds::FightEffectsOf(c.build)};
  for (auto _ : state) {
    const TFightFigures figures = ComputeFightFigures(mine, nullptr, ".", false);
    benchmark::DoNotOptimize(figures.figures.back().text.data());
  }
}

void EffectsAlone(benchmark::State& state) {
  static const TFightCase c = PudgeWithVanguard();
  for (auto _ : state) {
    const TFightEffects effects = builds::FightEffectsOf(c.build);
    benchmark::DoNotOptimize(effects.lifestealPct);
  }
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("FightParts/values", ReportWithValues);
  benchmark::RegisterBenchmark("FightParts/figures", FiguresAlone);
  benchmark::RegisterBenchmark("FightParts/effects", EffectsAlone);
  benchmark::RegisterBenchmark("FightLevels/plain_target", LevelFigures, false);
  benchmark::RegisterBenchmark("FightLevels/target", LevelFigures, true);
  benchmark::RegisterBenchmark(std::string(kFightReport.defaults).c_str(), PlainReport);
  benchmark::RegisterBenchmark(std::string(kFightReport.fourthExample).c_str(), ReportWithFight);
  benchmark::RegisterBenchmark(std::string(kFightDuel).c_str(), ReportWithDuel);
  return true;
}();

}  // namespace
}  // namespace dotacalc::bench
