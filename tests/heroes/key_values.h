// SPDX-License-Identifier: MIT
// A small reader of Valve's KeyValues text for the tests, apart from the
// import script's, so that the tables are checked against the game's file
// by a second reading of it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dotacalc::heroes::testing {

// One block: its string values by key and its nested blocks in order.
struct KeyValuesBlock {
  std::map<std::string, std::string> values;
  std::vector<std::pair<std::string, std::unique_ptr<KeyValuesBlock>>> blocks;
};

// The root block of KeyValues `text`: quoted or bare strings, "{", "}",
// "//" comments. Throws std::runtime_error on text that is not KeyValues.
// ReadKeyValues("\"a\" { \"b\" \"1\" }").blocks[0].second->values["b"] is "1".
KeyValuesBlock ReadKeyValues(const std::string& text);

}  // namespace dotacalc::heroes::testing
