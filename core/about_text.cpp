// SPDX-License-Identifier: MIT
// The About lines. The full-width commas and exclamation marks, the middle
// dots and the ASCII tildes and spaces are exactly the ones users have always
// seen; a test measures each line in code page 936 to keep them so.
#include "about_text.h"

#include "report.h"

namespace dotacalc {

const std::array<std::string_view, kAboutLineCount>& AboutLines() {
  static constexpr std::array<std::string_view, kAboutLineCount> kLines = {
      ReportSeparator,
      "Tolvaris制作 欢迎访问百度Tolvaris贴吧和Dota玩家贴吧",
      "·程序未对任何输入数值进行范围判断，所以输入时请自觉输入合理数值，"
      "当数值为空时请保证输入框内是0",
      "·程序默认的数值为67C风行者数据，注意多数英雄的基础攻击间隔是1.7",
      "·初始防护值不是初始护甲值，请注意",
      "·可能在四舍五入等地方有少许误差，仅仅作为参考！！若有疑问，欢迎讨论~~",
      "",
      "Tolvaris  10.6.15",
  };
  return kLines;
}

}  // namespace dotacalc
