// SPDX-License-Identifier: MIT
// The report's fixed texts are the characters the players know: each one
// converts to code page 936, with the full-width marks where they belong.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "core/report.h"

namespace dotacalc {
namespace {

// `utf8` in code page 936, or nullopt when a character has no such byte form.
std::optional<std::string> ToCodePage936(const std::string& utf8) {
  iconv_t converter = iconv_open("CP936", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size();
  size_t outLeft = out.size();
  const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

TEST(ReportTexts, LabelsAndErrorLineHaveTheirCodePage936Bytes) {
  struct Text {
    std::string utf8;
    size_t bytes;
  };
  const std::vector<Text> texts = {
      {std::string(ReportSeparator), 31},
      {std::string(ReportErrorMessage), 20},
      {"等级时英雄", 10},
      {"力量:", 5},
      {"敏捷:", 5},
      {"智力:", 5},
      {"攻击力:", 7},
      {"～", 2},
      {"护甲:", 5},
      {"护甲减少伤害:", 13},
      {"攻击速度:", 9},
      {"移动速度:", 9},
      {"生命回复速度:", 13},
      {"魔法回复速度:", 13},
      {"魔法抗性:", 9},
  };
  for (const Text& t : texts) {
    const auto converted = ToCodePage936(t.utf8);
    ASSERT_TRUE(converted.has_value()) << t.utf8;
    EXPECT_EQ(converted->size(), t.bytes) << t.utf8;
  }
}

TEST(ReportTexts, FullWidthMarksAreTheRightCharacters) {
  EXPECT_EQ(ToCodePage936("～"), std::optional<std::string>("\xA1\xAB"));  // range mark
  const auto error = ToCodePage936(std::string(ReportErrorMessage));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->substr(4, 2), "\xA3\xAC");  // the full-width comma after 出错
}

}  // namespace
}  // namespace dotacalc
