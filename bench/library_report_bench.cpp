// SPDX-License-Identifier: MIT
// The yardstick of the report's speed: a plain report of the same shape
// written with the C library. The 28 texts are read with strtol and strtold,
// the statistics computed in long double by the same formulas, and the
// fifteen lines written with snprintf into the same kind of sink. Its digits
// need not be ours (printf rounds once, the report twice); its work is.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "comparisons.h"
#include "report_cases.h"

namespace dotacalc::bench {
namespace {

// Reads the boxes in the calculation's order; false at the first text that
// is not a number of its kind.
bool ReadWithLibrary(const THeroInputTexts& texts, THeroInputs& in) {
  for (const HeroInputField& field : kHeroInputFields) {
    const char* text = texts.Edit(field.edit).c_str();
    char* end = nullptr;
    if (field.integerField != nullptr) {
      in.*field.integerField = static_cast<int32_t>(std::strtol(text, &end, 10));
    } else {
      in.*field.realField = static_cast<double>(std::strtold(text, &end));
    }
    if (end == text || *end != '\0') return false;
  }
  return true;
}

// The line buffer is reused, as a C program would, and handed to the sink,
// which copies it.
class LineWriter {
 public:
  explicit LineWriter(TReportSink& sink) : sink_(sink) {}

  template <typename... Args>
  void Line(const char* format, Args... args) {
    const int length = std::snprintf(buffer_, sizeof buffer_, format, args...);
    sink_.AddLine(std::string_view(buffer_, static_cast<size_t>(length)));
  }

 private:
  TReportSink& sink_;
  char buffer_[256];
};

// The two fixed lines as C strings, as a C program would hold them.
constexpr const char* kSeparator = ReportSeparator.data();
constexpr const char* kErrorMessage = ReportErrorMessage.data();
static_assert(ReportSeparator.data()[ReportSeparator.size()] == '\0' &&
              ReportErrorMessage.data()[ReportErrorMessage.size()] == '\0');

int32_t AtLevel(int32_t initial, double growth, int32_t level) {
  return static_cast<int32_t>(static_cast<long long>(initial + (level - 1) * (long double)growth));
}

void LibraryReport(const Calculation& c, TReportSink& sink) {
  LineWriter out(sink);
  THeroInputs in;
  if (!ReadWithLibrary(c.texts, in)) {
    out.Line("%s", kSeparator);
    out.Line("%s", kErrorMessage);
    return;
  }
  const int32_t str = AtLevel(in.InitialStr, in.StrGrowth, c.level);
  const int32_t agi = AtLevel(in.InitialAgi, in.AgiGrowth, c.level);
  const int32_t intel = AtLevel(in.InitialInt, in.IntGrowth, c.level);
  const bool agility = c.primary == PrimaryAttribute::Agility;
  const bool strength = c.primary == PrimaryAttribute::Strength;
  const int32_t primaryBonus = strength ? in.BonusStr : agility ? in.BonusAgi : in.BonusInt;
  const int32_t gained = strength  ? str - in.InitialStr
                         : agility ? agi - in.InitialAgi
                                   : intel - in.InitialInt;
  const int32_t min = in.InitialDamageMin + gained;
  const int32_t max = in.InitialDamageMax + gained;
  const double armorBase = static_cast<double>(in.InitialDefense - 1.0L + agi * 0.14L);
  const long double armorBonus = in.BonusAgi * 0.14L + in.BonusArmor;
  const double armorTotal = static_cast<double>(in.BonusAgi * 0.14L + armorBase + in.BonusArmor);
  const double magicResist = static_cast<double>(1 - (1 - in.ItemMagicResistPct / 100.0L) * 0.75L *
                                                         (1 - in.SkillMagicResistPct / 100.0L));
  const long long bonus =
      std::llrint(((min + max) * 0.5L + primaryBonus) * (in.BonusBaseDamagePct / 100.0L) +
                  in.BonusDamage + primaryBonus);
  const long double interval =
      in.BaseAttackInterval / ((in.BonusAgi + agi + in.BonusAttackSpeedPct) / 100.0L + 1);
  const long long moveSpeed =
      std::llrint((in.BonusMoveSpeedPct / 100.0L + 1) * (in.InitialMoveSpeed + in.BonusMoveSpeed));

  out.Line("%s", kSeparator);
  out.Line("%d等级时英雄", c.level);
  out.Line("力量:%d+%d", str, in.BonusStr);
  out.Line("敏捷:%d+%d", agi, in.BonusAgi);
  out.Line("智力:%d+%d", intel, in.BonusInt);
  out.Line("攻击力:%d～%d+%lld", min, max, bonus);
  out.Line("Hp:%d", 19 * str + in.BaseHp + 19 * in.BonusStr + in.BonusHp);
  out.Line("Mp:%d", 13 * intel + 13 * in.BonusInt + in.BonusMp);
  out.Line("护甲:%.15Lg+%.15Lg", static_cast<long double>(armorBase), armorBonus);
  out.Line("护甲减少伤害:%.1Lf%%", 6 * armorTotal / (0.06L * armorTotal + 1));
  out.Line("攻击速度:%.2Lf", interval);
  out.Line("移动速度:%lld", moveSpeed);
  out.Line("生命回复速度:%.15Lg", (in.BonusStr + str) * 0.03L + 0.25L + in.BonusHpRegen);
  out.Line(
      "魔法回复速度:%.15Lg",
      (in.BonusMpRegenPct / 100.0L + 1) * (intel + in.BonusInt) * 0.04L + 0.01L + in.BonusMpRegen);
  out.Line("魔法抗性:%.1Lf%%", magicResist * 100.0L);
}

void Report(benchmark::State& state, const Calculation& c) {
  ReusedLinesSink sink;
  LibraryReport(c, sink);
  if (sink.Count() != 15 || sink.Line(5) != c.expectedDamageLine) {
    state.SkipWithError("the C library report does not give the expected report");
    return;
  }
  for (auto _ : state) {
    sink.Clear();
    LibraryReport(c, sink);
    benchmark::DoNotOptimize(sink.Count());
  }
}

const bool kRegistered = [] {
  static const Calculation defaults = Defaults();
  static const Calculation fourth = FourthExample();
  benchmark::RegisterBenchmark(std::string(kLibraryReport.defaults).c_str(),
                               [](benchmark::State& s) { Report(s, defaults); });
  benchmark::RegisterBenchmark(std::string(kLibraryReport.fourthExample).c_str(),
                               [](benchmark::State& s) { Report(s, fourth); });
  return true;
}();

}  // namespace
}  // namespace dotacalc::bench
