// SPDX-License-Identifier: MIT
// Fuzz target: RunCalculation over texts cut from the fuzzer's bytes.
// Byte 0 picks the level (1..25), byte 1 the primary attribute and the
// separator ("." or ","); the rest, split at each "\n", gives the texts of
// Edit1, Edit2, ... in box order, and a box with no piece keeps the text it
// has when the window opens (so most inputs reach the arithmetic).
// Checked on every input: the sink receives the fifteen report lines, or a
// prefix of them followed by exactly the two error lines and nothing after;
// every line is clean UTF-8; the floating-point settings are in place
// afterwards; a second run of the same input gives the same lines; and each
// value the record holds is the text its number writes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_separator.h"
#include "core/float_text.h"
#include "core/fp_environment.h"
#include "core/hero_inputs.h"
#include "core/int_text.h"
#include "core/report.h"
#include "core/report_values.h"
#include "fuzz_checks.h"

namespace {

using namespace dotacalc;

constexpr size_t kReportLines = 15;

// The text the registry's form gives a value's number, written anew:
// "1.38" for the default armour under ".".
std::string TextOfNumber(ReportValue value, const TReportNumber& number,
                         std::string_view separator) {
  switch (Statistic(value).form) {
    case TStatisticForm::Integer:
      return IntText(number.integer);
    case TStatisticForm::General:
      return GeneralFloatText(number.real, separator);
    case TStatisticForm::Fixed1:
      return FixedFloatText(number.real, 1, 2, separator);
    case TStatisticForm::Fixed2:
      break;
  }
  return FixedFloatText(number.real, 2, 2, separator);
}

// What each report line starts with, after the separator and the level line.
constexpr std::array<std::string_view, 13> kLabels = {
    "力量:",         "敏捷:",         "智力:",         "攻击力:",   "Hp:",
    "Mp:",           "护甲:",         "护甲减少伤害:", "攻击速度:", "移动速度:",
    "生命回复速度:", "魔法回复速度:", "魔法抗性:",
};

// Prefix lengths the report can stop at: a failed reading or attribute (0),
// an armour total too large for a double (9), a zero attack divisor (10).
bool IsKnownStoppingPoint(size_t lines) { return lines == 0 || lines == 9 || lines == 10; }

class CollectingSink final : public TReportSink {
 public:
  void AddLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

struct Calculation {
  THeroInputTexts texts = InitialHeroInputTexts();
  int32_t level = 1;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  std::string_view separator = ".";
};

Calculation Cut(const uint8_t* data, size_t size) {
  Calculation c;
  c.level = kMinLevel + data[0] % kMaxLevel;
  c.primary = static_cast<PrimaryAttribute>(1 + data[1] % 3);
  // data[1] / 3 below 64 keeps the corpus's "." and ","; above, the others.
  const int separatorChoice = data[1] / 3;
  c.separator = fuzz::SeparatorOfByte(
      static_cast<unsigned char>(separatorChoice < 64 ? separatorChoice
                                                      : 0x80 + separatorChoice - 64),
      true);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  size_t start = 0;
  for (int edit = 1; edit <= kHeroInputTextCount && start <= rest.size(); ++edit) {
    size_t end = rest.find('\n', start);
    if (end == std::string_view::npos) end = rest.size();
    c.texts.Edit(edit) = std::string(rest.substr(start, end - start));
    start = end + 1;
  }
  return c;
}

// Line i (0-based) of a report at `level` is the one it should be.
void CheckReportLine(const std::string& line, size_t i, int32_t level) {
  if (i == 0) {
    if (line != ReportSeparator) fuzz::Fail("the report does not open with the separator", line);
  } else if (i == 1) {
    if (line != IntText(level) + "等级时英雄") fuzz::Fail("line 2 is not the level line", line);
  } else if (line.rfind(kLabels[i - 2], 0) != 0) {
    fuzz::Fail("a report line lacks its label", line);
  }
}

void CheckLines(const std::vector<std::string>& lines, int32_t level) {
  for (size_t i = 0; i < lines.size(); ++i) fuzz::RequireCleanLine(lines[i], "report line");
  const bool failed = lines.size() >= 2 && lines.back() == ReportErrorMessage;
  if (!failed) {
    fuzz::Require(lines.size() == kReportLines, "neither fifteen lines nor an error report");
  } else {
    fuzz::Require(lines[lines.size() - 2] == ReportSeparator,
                  "the error message lacks its separator");
  }
  const size_t reportLines = failed ? lines.size() - 2 : lines.size();
  if (failed) {
    fuzz::Require(reportLines <= 10, "an error report after more than ten report lines");
    fuzz::Require(IsKnownStoppingPoint(reportLines),
                  "the report stopped at a line where no failure can occur");
  }
  for (size_t i = 0; i < reportLines; ++i) CheckReportLine(lines[i], i, level);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const Calculation c = Cut(data, size);
  CollectingSink first, second;
  TReportValues values;
  try {
    RunCalculation(c.texts, c.level, c.primary, c.separator, first);
    fuzz::Require(FloatingPointEnvironmentIsSet(), "the floating-point settings were left changed");
    // The second time from a reading of its own, as the rows compute levels.
    const THeroInputReading reading = ReadHeroInputs(c.texts, c.separator);
    fuzz::Require(FloatingPointEnvironmentIsSet(),
                  "reading left the floating-point settings changed");
    RunCalculation(reading, c.level, c.primary, c.separator, second, values);
  } catch (...) {
    fuzz::Require(false, "a failure left RunCalculation");
  }
  CheckLines(first.lines, c.level);
  fuzz::Require(first.lines == second.lines, "a reading of its own gave a different report");
  fuzz::Require(values.failed == (first.lines.back() == ReportErrorMessage),
                "the values record and the lines disagree on a fault");
  for (int i = 0; i < kReportValueCount; ++i) {
    const TReportValueText& value = values.values[i];
    fuzz::Require(value.text.empty() == (i >= values.written), "a value written beyond the count");
    fuzz::Require(value.computed == (i < values.written), "a value computed beyond the count");
    if (value.computed &&
        TextOfNumber(static_cast<ReportValue>(i), value.number, c.separator) != value.text) {
      fuzz::Fail("a value's text is not written from its number", value.text);
    }
    if (i < values.written &&
        first.lines[kReportValueNames[i].line - 1].find(value.text) == std::string::npos) {
      fuzz::Fail("a value's text is not in its line", value.text);
    }
  }
  return 0;
}
