// SPDX-License-Identifier: MIT
// The catalogue's table: one row per message, its English and its Chinese
// wording side by side.
#include "core/message_catalogue.h"

#include <array>
#include <cassert>

namespace dotacalc {
namespace {

// One row of the table; Message finds a row by using the enum value as its index into kMessages,
// so `message` must equal the row's position.
struct TMessageRow {
  TMessage message;
  std::string_view english;
  std::string_view chinese;
};

// The rows in the order of TMessage.
constexpr std::array kMessages = {
    TMessageRow{TMessage::LinkNoEquals, "no \"=\"", "缺少“=”"},
    TMessageRow{TMessage::LinkBadEscape, "a bad percent escape", "编码有误"},
    TMessageRow{TMessage::LinkNameGivenTwice, "a name given twice", "重复的名称"},
    TMessageRow{TMessage::LinkUnknownName, "not a name the link knows", "未知的名称"},
    TMessageRow{TMessage::LinkBadLevel, "the level must be a whole number from 1 to 25",
                "等级须为1到25的整数"},
    TMessageRow{TMessage::LinkBadPrimary, "the primary attribute must be str, agi or int",
                "主属性须为str、agi或int"},
    TMessageRow{TMessage::LinkBadSeparator, "the decimal separator must be one visible character",
                "小数点须为一个字符"},
    TMessageRow{TMessage::LinkBaselineInBaseline, "a baseline cannot hold a baseline",
                "基准中不能再有基准"},
    TMessageRow{TMessage::UnknownHero, "not a hero of the game data{1}", "未知的英雄{1}"},
    TMessageRow{TMessage::HeroNameOfSeveral, "the name of several heroes: {1}",
                "有多位英雄叫这个名字：{1}"},
    TMessageRow{TMessage::UnknownItem, "not an item of the game data{1}", "未知的物品{1}"},
    TMessageRow{TMessage::ItemTakesNoAttribute, "the item takes no attribute",
                "该物品没有可选的属性"},
    TMessageRow{TMessage::TooManyItems, "a hero carries at most {1} items", "最多{1}件物品"},
    TMessageRow{TMessage::UnknownSkill, "not a skill of the hero, or a value that does not read",
                "英雄没有此技能，或数值有误"},
    TMessageRow{TMessage::SkillRuleBroken, "against the skill-point rules: {1}",
                "不合技能加点规则：{1}"},
    TMessageRow{TMessage::NoHeroNamed, "no hero is named {1}{2}", "找不到英雄“{1}”{2}"},
    TMessageRow{TMessage::NoItemNamed, "no item is named {1}{2}", "找不到物品“{1}”{2}"},
    TMessageRow{TMessage::HeroesOfOneName, "{1} names {2} heroes{3}", "“{1}”可指多位英雄：{2}"},
    TMessageRow{TMessage::ItemsOfOneName, "{1} names {2} items{3}", "“{1}”可指多件物品：{2}"},
    TMessageRow{TMessage::AttributeNotTaken, "{1}: {2} takes no attribute, only {3} does{4}",
                "“{1}”：这件物品不能设定属性"},
    TMessageRow{TMessage::LinkNotice, "parts of the link not used: {1}", "链接中未能采用：{1}"},
    TMessageRow{TMessage::LinkNoticePart, "\"{1}\" ({2})", "“{1}”（{2}）"},
    TMessageRow{TMessage::LinkNoticeMore, "; {1} more not used", "；另有 {1} 处未用"},
};

// True only when each row's message equals its position. It runs at compile time, so a row moved
// out of order fails the build instead of making Message pick another message's wording.
constexpr bool RowsFollowTheMessages() {
  for (size_t i = 0; i < kMessages.size(); ++i) {
    if (static_cast<size_t>(kMessages[i].message) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheMessages(), "kMessages must list every TMessage in order");

}  // namespace

std::string Message(TMessage message, TLanguage language,
                    std::initializer_list<std::string_view> fills) {
  // No bounds check: the index relies on the rows following TMessage, as the static_assert above
  // requires.
  const TMessageRow& row = kMessages[static_cast<size_t>(message)];
  const std::string_view wording = language == TLanguage::English ? row.english : row.chinese;
  std::string text;
  for (size_t at = 0; at < wording.size(); ++at) {
    // A placeholder is exactly "{", one digit from 1 to 9, then "}", so at most nine fills can be
    // used; "{0}", "{10}" or a lone "{" are copied as text. The at + 2 test keeps wording[at + 2]
    // in range. UTF-8 bytes of the Chinese wording are never '{', so they are copied byte by byte.
    const bool placeholder = wording[at] == '{' && at + 2 < wording.size() &&
                             wording[at + 1] >= '1' && wording[at + 1] <= '9' &&
                             wording[at + 2] == '}';
    if (!placeholder) {
      text += wording[at];
      continue;
    }
    // "{1}" picks fills[0] and "{3}" picks fills[2].
    const size_t fill = static_cast<size_t>(wording[at + 1] - '1');
    assert(fill < fills.size());
    // With assertions off, a placeholder whose fill was not given is dropped from the text.
    if (fill < fills.size()) text += fills.begin()[fill];
    // Steps past the digit and the "}"; the loop's ++at moves beyond them.
    at += 2;
  }
  return text;
}

std::string ListOf(TLanguage language, const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // Chinese puts 、 between every two names. English puts ", " between names and " or " before
    // the last: {"a", "b", "c"} gives "a, b or c". One name is returned as it is, and no names
    // give "".
    if (i > 0 && language == TLanguage::Chinese) {
      text += "、";
    } else if (i > 0) {
      text += i + 1 == names.size() ? " or " : ", ";
    }
    text += names[i];
  }
  return text;
}

std::string DidYouMean(TLanguage language, const std::vector<std::string>& names) {
  // The empty result lets a caller pass it as a fill unconditionally, as UnknownHero's {1}.
  if (names.empty()) return {};
  if (language == TLanguage::English) return " (did you mean " + ListOf(language, names) + "?)";
  return "，您是不是要找：" + ListOf(language, names) + "？";
}

std::string GroupedCount(size_t count) {
  std::string digits = std::to_string(count);
  // Commas are inserted from the right, so positions still to visit are not shifted. 1234567 (size
  // 7) takes one at 4, giving "1234,567", then one at 1, giving "1,234,567". The at > 3 test keeps
  // a comma off the front of a leading group of three digits.
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace dotacalc
