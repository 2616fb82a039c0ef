// SPDX-License-Identifier: MIT
// A comparison of two builds as JSON, for programs.
#pragma once

#include <string>
#include <vector>

#include "rows/comparison.h"

namespace dotacalc::rows {

// "[", one object a line, "]": {"level": 11, "value": "move_speed", "this":
// "285", "other": "314", "difference": "-29"}; the texts as strings so that
// every digit stays as printed, null for a failed value and its difference.
std::string ComparisonJson(const std::vector<TComparedValue>& values);

}  // namespace dotacalc::rows
