// SPDX-License-Identifier: MIT
// The calculations the report benchmarks time, and the sink they write
// into. Header-only, so that a copy of the report benchmark compiled
// against the other backend of Extended gets the same cases.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hero_inputs.h"
#include "core/report.h"

namespace dotacalc::bench {

// Copies each line into a buffer kept from the previous report, so after
// the first report no line allocates.
class ReusedLinesSink final : public TReportSink {
 public:
  void AddLine(std::string_view line) override {
    if (count_ == lines_.size()) lines_.emplace_back();
    // Clear and append: assign would first check whether `line` lies in
    // the buffer it replaces.
    std::string& kept = lines_[count_++];
    kept.clear();
    kept.append(line);
  }
  void Clear() { count_ = 0; }
  size_t Count() const { return count_; }
  const std::string& Line(size_t i) const { return lines_.at(i); }

 private:
  std::vector<std::string> lines_;
  size_t count_ = 0;
};

struct Calculation {
  THeroInputTexts texts;
  int32_t level;
  PrimaryAttribute primary;
  std::string expectedDamageLine;  // line 6, to prove the report is the right one
};

inline Calculation Defaults() {
  return {InitialHeroInputTexts(), 1, PrimaryAttribute::Intelligence, "攻击力:44～56+0"};
}

// Level 10, agility, with items and skills adding to every statistic.
inline Calculation FourthExample() {
  Calculation c{InitialHeroInputTexts(), 10, PrimaryAttribute::Agility, "攻击力:56～68+36"};
  const std::pair<int, const char*> bonuses[] = {
      {14, "6"},  {15, "10"},  {16, "6"},  {17, "100"}, {18, "50"}, {19, "20"},
      {20, "12"}, {21, "3.5"}, {22, "10"}, {23, "45"},  {24, "30"}, {25, "2"},
      {26, "50"}, {27, "0.6"}, {9, "15"},  {28, "20"},
  };
  for (const auto& [edit, text] : bonuses) c.texts.Edit(edit) = text;
  return c;
}

}  // namespace dotacalc::bench
