// SPDX-License-Identifier: MIT
// Reading a share link's fragment part by part, with the readers the tool's
// options use for the level, the primary attribute and the separator.
#include "rows/share_link.h"

#include <algorithm>

#include "core/decimal_separator.h"
#include "core/utf8.h"
#include "rows/level_and_primary.h"

namespace dotacalc::rows {
namespace {

constexpr std::string_view kLevel = "level";
constexpr std::string_view kPrimary = "primary";
constexpr std::string_view kSeparator = "decimal-separator";
constexpr std::string_view kHero = "hero";
constexpr std::string_view kItem = "item";
constexpr std::string_view kBaseline = "vs";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%E6%95%8F" as the bytes it escapes; nothing for a "%" not followed by
// two hexadecimal digits, or bytes that are not UTF-8 (as the page's
// decodeURIComponent refuses them).
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += text[at];
      continue;
    }
    if (at + 2 >= text.size()) return {};
    const int high = HexValue(text[at + 1]);
    const int low = HexValue(text[at + 2]);
    if (high < 0 || low < 0) return {};
    bytes += static_cast<char>(high * 16 + low);
    at += 2;
  }
  if (!IsWellFormedUtf8(bytes)) return {};
  return bytes;
}

// The box whose option name is `name`, or 0.
int BoxOfOption(std::string_view name) {
  for (const HeroInputField& field : kHeroInputFields) {
    if (name == field.option) return field.edit;
  }
  return 0;
}

// Reads one named value into `link`; the reason it cannot, or "".
std::string ReadPart(const std::string& name, const std::string& value, TShareLink& link) {
  if (name == kLevel) {
    link.level = LevelFromText(value);
    return link.level ? "" : "the level must be a whole number from 1 to 25";
  }
  if (name == kPrimary) {
    link.primary = PrimaryFromText(value);
    return link.primary ? "" : "the primary attribute must be str, agi or int";
  }
  if (name == kSeparator) {
    const bool usable = IsSingleUtf8Character(value) && IsUsableDecimalSeparator(value);
    if (usable) link.separator = value;
    return usable ? "" : "the decimal separator must be one visible character";
  }
  if (name == kHero) {
    link.hero = value;
    return "";
  }
  if (name == kBaseline) {
    link.baseline = value;
    return "";
  }
  if (const int box = BoxOfOption(name); box != 0) {
    link.texts.emplace_back(box, value);
    return "";
  }
  return "not a name the link knows";
}

}  // namespace

TShareLink ReadShareLink(std::string_view link) {
  if (const size_t hash = link.find('#'); hash != std::string_view::npos) {
    link.remove_prefix(hash + 1);
  }
  TShareLink result;
  std::vector<std::string> seen;
  const auto ignore = [&result](std::string_view part, std::string reason) {
    result.ignored.push_back({std::string(part), std::move(reason)});
  };
  while (!link.empty()) {
    const size_t amp = link.find('&');
    const std::string_view part = link.substr(0, amp);
    link.remove_prefix(amp == std::string_view::npos ? link.size() : amp + 1);
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos) {
      ignore(part, "no \"=\"");
      continue;
    }
    const std::optional<std::string> name = PercentDecoded(part.substr(0, equals));
    const std::optional<std::string> value = PercentDecoded(part.substr(equals + 1));
    if (!name || !value) {
      ignore(part, "a bad percent escape");
    } else if (*name == kItem) {
      result.items.push_back(*value);
    } else if (std::find(seen.begin(), seen.end(), *name) != seen.end()) {
      ignore(part, "a name given twice");
    } else if (const std::string reason = ReadPart(*name, *value, result); !reason.empty()) {
      ignore(part, reason);
    }
    if (name) seen.push_back(*name);
  }
  return result;
}

}  // namespace dotacalc::rows
