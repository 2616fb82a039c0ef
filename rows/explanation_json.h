// SPDX-License-Identifier: MIT
// An explanation as JSON, for programs: each explained value's steps with
// English keys, and the fault that stopped the report. The tool puts it into
// each level's object of its JSON output when asked to explain.
#pragma once

#include <string>

#include "core/explanation.h"

namespace dotacalc::rows {

// One JSON object on one line: "values", an array with one object per
// explained value in report order ({"value": key, "text": its text,
// "steps": [...]}), and "fault", null or {"kind", "message", "box", "value",
// "steps"}. A step is {"step": name key, "operation": operation key,
// "operands": [{"name": key, "kind": number kind key, "number": text}],
// "result": {"kind", "number"}, "rounding": rounding key or null,
// "changed": bool}; numbers are strings written by NumberText, so that
// 23.9999999999999995559 keeps every digit. The WriteText step's result is
// {"kind": "text", "number": the value's text}. For agility at level 6 of
// the default hero the fourth step is {"step": "truncated", "operation":
// "truncate_to_integer", ..., "result": {"kind": "integer", "number": "23"},
// "rounding": "truncated_to_integer", "changed": true}.
std::string ExplanationJson(const TExplanation& explanation);

}  // namespace dotacalc::rows
