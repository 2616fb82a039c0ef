// SPDX-License-Identifier: MIT
// An explanation as plain text for people, in Chinese: what the command-line
// tool prints after a report when asked to explain it.
#pragma once

#include <string>
#include <string_view>

#include "explanation.h"

namespace dotacalc {

// One block per explained value, in report order: a heading with the
// value's name, its key and its text, then its steps numbered from 1, one a
// line, two spaces in. A step of two operands shows its formula by names and
// then by numbers; a conversion shows its operand, its result and the
// rounding it applies; a 32-bit step that wrapped says so; the last step is
// the value's text. Reals are written by ExactDecimalText (always with "."),
// a double's followed by "(double)". Then, for a report that stopped, the
// fault: its kind and message, the value it stopped and that value's steps,
// the last one marked as the fault. Every line ends in "\n".
// Agility at level 6 of the default hero (two long lines cut after "..."):
//   敏捷(agi) = 23
//     1. 已升级数: 等级 − 1 = 6 − 1 = 5
//     2. 成长所得: 已升级数 × 敏捷成长 = 5 × 1.39999999999999991118(double) ...
//        = 6.99999999999999955591
//     3. 加初始值: 成长所得 + 初始敏捷 = 6.99999999999999955591 + 17 ...
//        = 23.9999999999999995559
//     4. 截断取整: 加初始值 = 23.9999999999999995559 → 23 [截断为整数]
//     5. 取低32位: 截断取整 = 23 → 23 [回绕为32位]
//     6. 写成整数: 敏捷 = 23 → "23"
std::string ExplanationText(const TExplanation& explanation);

// One step as ExplanationText writes it, in its three parts: the step's
// name, its formula by names and by numbers down to what it gives, and the
// rounding it applies ("" for none). The value's text is `text` (for the
// last step); `fault` is the fault a step without result stopped at, or
// null. Step 4 of agility at level 6: {"截断取整", "加初始值 =
// 23.9999999999999995559 → 23", "截断为整数"}; its line is
// "  4. 截断取整: 加初始值 = 23.9999999999999995559 → 23 [截断为整数]".
struct TStepTexts {
  std::string name;
  std::string formula;
  std::string rounding;
};
TStepTexts StepTexts(const TExplainedStep& step, std::string_view text,
                     const TExplainedFault* fault);

// The lines ExplanationText ends with for a report that stopped at `fault`:
// "出错: 除以零 (division by zero)", then the box that did not convert or the
// value that did not compute with its steps, every line ending in "\n".
std::string FaultText(const TExplainedFault& fault);

}  // namespace dotacalc
