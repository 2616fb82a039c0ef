// SPDX-License-Identifier: MIT
// The page's share link read in C++: the build a link describes, under the
// command-line tool's option names, as the page itself reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hero_inputs.h"

namespace dotacalc::rows {

// A part of a link that could not be used, and why (in English):
// {"level=30", "the level must be a whole number from 1 to 25"}.
struct TIgnoredLinkPart {
  std::string part;
  std::string reason;
};

// What a link sets; each optional is empty when the link does not set it.
// The hero's and items' names are kept as written: the heroes library reads
// them.
struct TShareLink {
  std::optional<int32_t> level;
  std::optional<PrimaryAttribute> primary;
  std::optional<std::string> separator;
  std::optional<std::string> hero;
  std::vector<std::string> items;                  // in link order
  std::vector<std::pair<int, std::string>> texts;  // {box number, text}, in link order
  // vs=: the fragment of the build the page compares this one with, decoded
  // ("level=11&hero=pudge").
  std::optional<std::string> baseline;
  std::vector<TIgnoredLinkPart> ignored;
};

// Reads a share link ("https://.../dotacalc.html#level=6&hero=pudge") or its
// fragment alone ("level=6&hero=pudge", with or without "#"): everything up
// to the first "#" is dropped when there is one. The parts between "&" are
// "name=value", both percent-decoded (a "+" stays a "+"); level=,
// primary=, decimal-separator=, hero= and vs= are read once each, item= as
// often as given, a box by its option name ("bonus-str=5"). A part without "=",
// with a bad escape, a name given twice, an unknown name or a level, primary
// attribute or separator that does not read is ignored with its reason, as
// the page ignores it. "level=30&bonus-str=5&foo=1&item=bracer" sets box 14
// to "5" and the items to {"bracer"}, and ignores "level=30" and "foo=1".
TShareLink ReadShareLink(std::string_view link);

}  // namespace dotacalc::rows
