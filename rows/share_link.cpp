// SPDX-License-Identifier: MIT
// Reading a share link's fragment part by part, with the readers the tool's
// options use for the level, the primary attribute and the separator;
// writing one as the page writes it; and the notice of what was not used.
#include "rows/share_link.h"

#include <unordered_set>

#include "core/decimal_separator.h"
#include "core/int_text.h"
#include "core/utf8.h"
#include "rows/level_and_primary.h"

namespace dotacalc::rows {
namespace {

constexpr std::string_view kLevel = "level";
constexpr std::string_view kPrimary = "primary";
constexpr std::string_view kSeparator = "decimal-separator";
constexpr std::string_view kHero = "hero";
constexpr std::string_view kItem = "item";
constexpr std::string_view kSkill = "skill";
constexpr std::string_view kBaseline = "vs";

// -1 for any other character, which PercentDecoded takes as a bad escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%E6%95%8F" as the bytes it escapes; nothing for a "%" not followed by
// two hexadecimal digits, or bytes that are not UTF-8 (as the browser's
// decodeURIComponent refuses them).
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += text[at];
      continue;
    }
    // Fewer than two characters after the "%": "a%4" has size 3, and at 1 gives 3 >= 3, so it is
    // refused.
    if (at + 2 >= text.size()) return {};
    const int high = HexValue(text[at + 1]);
    const int low = HexValue(text[at + 2]);
    if (high < 0 || low < 0) return {};
    // "%2C" gives 2 * 16 + 12 = 44, the byte of ",".
    bytes += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's ++at moves past the last one.
    at += 2;
  }
  // Checked once all escapes are joined, since one character may span several escapes
  // ("%E6%95%8F").
  if (!IsWellFormedUtf8(bytes)) return {};
  return bytes;
}

// The box whose option name is `name`, or 0.
int BoxOfOption(std::string_view name) {
  // The first field with the name wins. This relies on no field's box being 0, which here means
  // "none".
  for (const HeroInputField& field : kHeroInputFields) {
    if (name == field.option) return field.edit;
  }
  return 0;
}

// Reads one named value into `link`; why it cannot, or nothing.
std::optional<TMessage> ReadPart(const std::string& name, const std::string& value,
                                 const TLinkPart& part, TLinkSide side, TShareLink& link) {
  if (name == kLevel) {
    // On a level that does not read, link.level is left empty, not holding an old value.
    link.level = LevelFromText(value);
    if (!link.level) return TMessage::LinkBadLevel;
  } else if (name == kPrimary) {
    link.primary = PrimaryFromText(value);
    if (!link.primary) return TMessage::LinkBadPrimary;
  } else if (name == kSeparator) {
    if (!IsSingleUtf8Character(value) || !IsUsableDecimalSeparator(value)) {
      return TMessage::LinkBadSeparator;
    }
    link.separator = value;
  } else if (name == kHero) {
    link.hero = value;
    link.heroPart = part;
  } else if (name == kBaseline) {
    // A baseline's link cannot carry a baseline of its own.
    if (side == TLinkSide::Baseline) return TMessage::LinkBaselineInBaseline;
    link.baseline = value;
  } else if (const int box = BoxOfOption(name); box != 0) {
    link.texts.emplace_back(box, value);
  } else {
    return TMessage::LinkUnknownName;
  }
  return {};
}

// True for the bytes encodeURIComponent leaves as they are, and ":".
bool KeptInLink(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
      (byte >= '0' && byte <= '9')) {
    return true;
  }
  // ":" is kept as well, so choices such as "power_treads:agi" stay as written.
  return std::string_view("-_.!~*'():").find(static_cast<char>(byte)) != std::string_view::npos;
}

// `text` percent-encoded for a link: "1,5" is "1%2C5", "护腕" "%E6%8A%A4%E8%85%95".
std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptInLink(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      // High half then low half of the byte: "," (0x2C) becomes "%2C".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

// Appends "&name=value" (no "&" first) to `fragment`.
void AppendPart(std::string_view name, std::string_view value, std::string& fragment) {
  if (!fragment.empty()) fragment += '&';
  fragment += PercentEncoded(name);
  fragment += '=';
  fragment += PercentEncoded(value);
}

// The first `limit` characters of `text` and "..." when it has more.
std::string CutText(std::string_view text, size_t limit) {
  size_t length = 0;
  // Counts characters, not bytes, by decoding UTF-8 as it goes.
  for (size_t characters = 0; length < text.size() && characters < limit; ++characters) {
    const size_t size = DecodeUtf8Character(text.substr(length)).length;
    // A byte that decodes to nothing still counts as one character, so the loop always moves on.
    length += size == 0 ? 1 : size;
  }
  // A text that fits gets no "...". With limit 40, a 45-character text gives its first 40 and
  // "...".
  if (length == text.size()) return std::string(text);
  return std::string(text.substr(0, length)) + "...";
}

// The names a reason offers, each quoted in English.
std::vector<std::string> OfferedNames(const TIgnoredLinkPart& ignored, TLanguage language) {
  // In Chinese the names are left bare; only English quotes them.
  if (language == TLanguage::Chinese) return ignored.names;
  std::vector<std::string> quoted;
  for (const std::string& name : ignored.names) quoted.push_back("\"" + name + "\"");
  return quoted;
}

}  // namespace

std::string ReasonText(const TIgnoredLinkPart& ignored, TLanguage language) {
  const std::vector<std::string> names = OfferedNames(ignored, language);
  switch (ignored.reason) {
    case TMessage::UnknownHero:
    case TMessage::UnknownItem:
      return Message(ignored.reason, language, {DidYouMean(language, names)});
    case TMessage::HeroNameOfSeveral:
      return Message(ignored.reason, language, {ListOf(language, names)});
    case TMessage::TooManyItems:
    case TMessage::SkillRuleBroken:
      // Only the first name is used, or "" when the part offers none.
      return Message(ignored.reason, language, {ignored.names.empty() ? "" : ignored.names[0]});
    default:
      return Message(ignored.reason, language);
  }
}

TShareLink ReadShareLink(std::string_view link, TLinkSide side) {
  // Everything up to and including the first "#" goes.
  if (const size_t hash = link.find('#'); hash != std::string_view::npos) {
    link.remove_prefix(hash + 1);
  }
  TShareLink result;
  std::unordered_set<std::string> seen;
  size_t position = 0;
  while (!link.empty()) {
    const size_t amp = link.find('&');
    const std::string_view text = link.substr(0, amp);
    // With no "&" left, the rest of the link is this part, and the link ends.
    link.remove_prefix(amp == std::string_view::npos ? link.size() : amp + 1);
    // Empty parts ("a=1&&b=2", a trailing "&") are skipped without taking a position, so positions
    // count only non-empty parts.
    if (text.empty()) continue;
    const TLinkPart part{std::string(text), position++};
    const auto ignore = [&result, &part](TMessage reason) {
      result.ignored.push_back({part.text, reason, {}, part.position});
    };
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
      ignore(TMessage::LinkNoEquals);
      continue;
    }
    // Only the first "=" splits: "a=b=c" has the value "b=c".
    const std::optional<std::string> name = PercentDecoded(text.substr(0, equals));
    const std::optional<std::string> value = PercentDecoded(text.substr(equals + 1));
    if (!name || !value) {
      ignore(TMessage::LinkBadEscape);
    } else if (*name == kItem) {
      result.items.push_back(*value);
      result.itemParts.push_back(part);
    } else if (*name == kSkill) {
      result.skills.push_back(*value);
      result.skillParts.push_back(part);
    } else if (seen.contains(*name)) {
      ignore(TMessage::LinkNameGivenTwice);
    } else if (const std::optional<TMessage> reason = ReadPart(*name, *value, part, side, result)) {
      ignore(*reason);
    }
    // A name counts as seen once it decodes, whether its part was used or not.
    if (name) seen.insert(*name);
  }
  return result;
}

std::string ShareLinkFragment(const TLinkBuild& build) {
  std::string fragment;
  AppendPart(kLevel, IntText(build.level), fragment);
  constexpr std::string_view kPrimaryNames[] = {"str", "agi", "int"};
  // This relies on Strength, Agility and Intelligence being 1, 2 and 3, in that order.
  AppendPart(kPrimary, kPrimaryNames[static_cast<int>(build.primary) - 1], fragment);
  if (build.hero) AppendPart(kHero, *build.hero, fragment);
  for (const std::string& choice : build.items) AppendPart(kItem, choice, fragment);
  for (const std::string& skill : build.skills) AppendPart(kSkill, skill, fragment);
  bool anyReal = false;
  for (const HeroInputField& field : kHeroInputFields) {
    const std::string& text = build.texts.Edit(field.edit);
    // Boxes still holding what the hero and items give them are left out of the link.
    if (text == build.given.Edit(field.edit)) continue;
    AppendPart(field.option, text, fragment);
    // A real box among those written makes the separator needed for reading them back.
    anyReal = anyReal || field.realField != nullptr;
  }
  // Without a real box, no separator is written.
  if (anyReal) AppendPart(kSeparator, build.separator, fragment);
  // An empty baseline is left out, the same as none.
  if (build.baseline && !build.baseline->empty()) AppendPart(kBaseline, *build.baseline, fragment);
  return fragment;
}

std::string LinkNotice(const TShareLink& link, const TShareLink* baseline, TLanguage language) {
  const size_t ownCount = link.ignored.size();
  // The link's own parts come first, then the baseline's.
  const size_t count = ownCount + (baseline == nullptr ? 0 : baseline->ignored.size());
  if (count == 0) return {};
  std::vector<std::string> named;
  for (size_t i = 0; i < count && i < kNoticeParts; ++i) {
    const bool own = i < ownCount;
    // Indices past ownCount go to the baseline's list, shifted back by ownCount.
    const TIgnoredLinkPart& ignored = own ? link.ignored[i] : baseline->ignored[i - ownCount];
    const std::string part = (own ? "" : "vs: ") + CutText(ignored.part, kNoticePartCharacters);
    named.push_back(
        Message(TMessage::LinkNoticePart, language, {part, ReasonText(ignored, language)}));
  }
  std::string notice = Message(TMessage::LinkNotice, language, {ListOf(language, named)});
  // 13 ignored parts with 10 named add the count of the other 3.
  if (count > named.size()) {
    notice += Message(TMessage::LinkNoticeMore, language, {GroupedCount(count - named.size())});
  }
  return notice;
}

}  // namespace dotacalc::rows
