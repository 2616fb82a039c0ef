// SPDX-License-Identifier: MIT
// Writing a comparison as JSON with nlohmann-json.
#include "rows/comparison_json.h"

#include <nlohmann/json.hpp>

namespace dotacalc::rows {
namespace {

using json = nlohmann::ordered_json;

// A failed value is an empty text, and an absent difference arrives through value_or("") as one;
// both become JSON null.
json TextOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

}  // namespace

std::string ComparisonJson(const std::vector<TComparedValue>& values) {
  std::string text = "[\n";
  for (size_t i = 0; i < values.size(); ++i) {
    const TComparedValue& value = values[i];
    // The level is parsed with std::stoi so that it is written as a JSON number, and ordered_json
    // keeps the keys in this order.
    const json object = {{"level", std::stoi(value.level)},
                         {"value", std::string(value.key)},
                         {"this", TextOrNull(value.thisText)},
                         {"other", TextOrNull(value.otherText)},
                         {"difference", TextOrNull(value.difference.value_or(""))}};
    // Each object is dumped without indentation onto one line; invalid UTF-8 is replaced rather
    // than thrown.
    text += "  " + object.dump(-1, ' ', false, json::error_handler_t::replace);
    text += i + 1 < values.size() ? ",\n" : "\n";
  }
  return text + "]\n";
}

}  // namespace dotacalc::rows
