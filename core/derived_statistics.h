// SPDX-License-Identifier: MIT
// The derived statistics: values computed from the report's statistics
// that no report line shows, each declared here once, its entry in
// DOTACALC_DERIVED_STATISTICS (its ReportValue, key, names, kind, form,
// whether it is held as a double, which way it is better, its heading with
// a unit) and its formula, TFormula<value>, written with the step helpers.
// The registry (core/statistics.h) takes its ReportValue, its entry and the
// count from the list; the calculation (core/report.cpp) computes it when
// the values record asks for it, after a report without a fault. From the
// registry it reaches the table, CSV, JSON, the comparison, the
// explanation and --statistics by its key, and the default output of every
// format stays as it is.
//
// Read in two parts: the list by core/statistics.h; the formulas by
// core/report_formulas.h alone, which defines
// DOTACALC_DERIVED_STATISTICS_FORMULAS first, so that they are compiled in
// the report's one translation unit with the step helpers, the names of
// the steps and the hero's statistics in scope.

#ifndef DOTACALC_CORE_DERIVED_STATISTICS_LIST
#define DOTACALC_CORE_DERIVED_STATISTICS_LIST

// X(value, key, heading, name, kind, form, heldAsDouble, better,
//   headingWithUnit), one for each derived statistic in registry order:
// the fields of TStatistic, with kind a TStatisticKind, form a
// TStatisticForm and better a TBetterWhen; no line shows it and no format
// writes it unless asked.
// clang-format off
#define DOTACALC_DERIVED_STATISTICS(X) \
  X(ArmorTotal, "armor_total", "总护甲", "总护甲", Real, General, true, Higher, "")
// clang-format on

#endif  // DOTACALC_CORE_DERIVED_STATISTICS_LIST

#if defined(DOTACALC_DERIVED_STATISTICS_FORMULAS) && !defined(DOTACALC_CORE_DERIVED_FORMULAS)
#define DOTACALC_CORE_DERIVED_FORMULAS

namespace dotacalc {
namespace {

// A derived statistic's formula says which statistics it takes (kTakes) and
// computes, from the finished report's statistics, the number it writes
// (Compute), with the step helpers so that it explains itself.

// The total armour that the damage reduction is computed from, held as a
// double (ArmorTotal): 1.37999999999999989342 at level 1 of the default
// hero, written "1.38".
template <>
struct TFormula<V::ArmorTotal> : TDerived {
  static constexpr TTakes kTakes{{V::ArmorBase}, 1};
  template <typename Steps>
  static TReportNumber Compute(Steps& steps, const THeroInputs& in, const THeroStats& st) {
    return RealOf(X(ArmorTotal(steps, in, st)));
  }
};

}  // namespace
}  // namespace dotacalc

#endif  // DOTACALC_DERIVED_STATISTICS_FORMULAS
