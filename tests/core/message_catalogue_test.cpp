// SPDX-License-Identifier: MIT
// The catalogue of messages: each message worded in both languages, its
// placeholders filled in order, and the lists and questions built alike
// for every surface.
#include "core/message_catalogue.h"

#include <gtest/gtest.h>

namespace dotacalc {
namespace {

// The loop takes LinkNoticeMore as the last message. Four fills are passed to every message, so a
// brace left in either wording means a placeholder that no fill reached.
TEST(MessageCatalogueTest, EveryMessageHasBothWordings) {
  for (int i = 0; i <= static_cast<int>(TMessage::LinkNoticeMore); ++i) {
    const auto message = static_cast<TMessage>(i);
    const std::string english = Message(message, TLanguage::English, {"A", "B", "C", "D"});
    const std::string chinese = Message(message, TLanguage::Chinese, {"A", "B", "C", "D"});
    EXPECT_FALSE(english.empty()) << i;
    EXPECT_FALSE(chinese.empty()) << i;
    // The two wordings must differ, so a Chinese entry that copies the English text fails here.
    EXPECT_NE(english, chinese) << i;
    EXPECT_EQ(english.find('{'), std::string::npos) << english;
    EXPECT_EQ(chinese.find('{'), std::string::npos) << chinese;
  }
}

TEST(MessageCatalogueTest, FillsEachLanguagesPlaceholdersInOrder) {
  struct TFillCase {
    TMessage message;
    TLanguage language;
    std::initializer_list<std::string_view> fills;
    const char* text;
  };
  // The NoItemNamed fills show a suggestion handed in as a ready-made fill: an empty fill adds
  // nothing to the English text. AttributeNotTaken is given four fills, but its Chinese wording
  // shows only the first.
  const TFillCase cases[] = {
      {TMessage::TooManyItems, TLanguage::Chinese, {"6"}, "最多6件物品"},
      {TMessage::NoItemNamed,
       TLanguage::Chinese,
       {"yasa", "，您是不是要找：yasha？"},
       "找不到物品“yasa”，您是不是要找：yasha？"},
      {TMessage::NoItemNamed, TLanguage::English, {"\"yasa\"", ""}, "no item is named \"yasa\""},
      {TMessage::ItemsOfOneName,
       TLanguage::English,
       {"\"boots\"", "2", " (did you mean ...)"},
       "\"boots\" names 2 items (did you mean ...)"},
      {TMessage::AttributeNotTaken,
       TLanguage::Chinese,
       {"bracer:agi", "Bracer", "x", ""},
       "“bracer:agi”：这件物品不能设定属性"},
      {TMessage::LinkNoticePart,
       TLanguage::Chinese,
       {"foo=1", "未知的名称"},
       "“foo=1”（未知的名称）"},
      {TMessage::LinkNoticeMore, TLanguage::Chinese, {"210,996"}, "；另有 210,996 处未用"},
      // A fill is inserted as it is, braces and all.
      {TMessage::LinkNotice, TLanguage::English, {"{1}"}, "parts of the link not used: {1}"},
  };
  // The texts must match exactly, including the Chinese punctuation and the spaces around each
  // fill.
  for (const TFillCase& c : cases) {
    EXPECT_EQ(Message(c.message, c.language, c.fills), c.text);
  }
}

// English lists join with ", " and put " or " before the last item, while Chinese joins every item
// with "、". DidYouMean gives an empty string for no names in both languages, so its result can be
// passed as a fill without a check, as the English NoItemNamed case does.
TEST(MessageCatalogueTest, ListsAndQuestionsAreWordedOnceForEverySurface) {
  EXPECT_EQ(ListOf(TLanguage::English, {"\"a\""}), "\"a\"");
  EXPECT_EQ(ListOf(TLanguage::English, {"\"a\"", "\"b\"", "\"c\""}), "\"a\", \"b\" or \"c\"");
  EXPECT_EQ(ListOf(TLanguage::Chinese, {"a", "b", "c"}), "a、b、c");
  EXPECT_EQ(DidYouMean(TLanguage::English, {"\"pudge\""}), " (did you mean \"pudge\"?)");
  EXPECT_EQ(DidYouMean(TLanguage::Chinese, {"pudge", "puck"}), "，您是不是要找：pudge、puck？");
  EXPECT_EQ(DidYouMean(TLanguage::Chinese, {}), "");
  EXPECT_EQ(DidYouMean(TLanguage::English, {}), "");
}

// A comma goes before each group of three digits counted from the right, so 210996 becomes
// "210,996", the fill that LinkNoticeMore takes above. Counts below 1000 get no comma.
TEST(MessageCatalogueTest, GroupsCountsByThousands) {
  const std::pair<size_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {210996, "210,996"}, {1234567, "1,234,567"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(GroupedCount(count), text);
}

}  // namespace
}  // namespace dotacalc
