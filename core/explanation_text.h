// SPDX-License-Identifier: MIT
// An explanation as plain text for people, in Chinese: what the command-line
// tool prints after a report when asked to explain it.
#pragma once

#include <string>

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

}  // namespace dotacalc
