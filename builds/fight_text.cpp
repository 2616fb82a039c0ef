// SPDX-License-Identifier: MIT
// The fight block's lines, in Chinese, from the figures the core computed;
// nothing here computes a number.
#include "builds/fight_text.h"

#include <algorithm>

#include "builds/build_caption.h"
#include "core/int_text.h"

namespace dotacalc::builds {
namespace {

// What the plain target is, as the block says it.
constexpr std::string_view kPlainTarget =
    "普通目标(0护甲, 0闪避, 无格挡, 25%魔法抗性, 无回血, 无Hp)";

// The Chinese name of an effect the figures name and do not count.
std::string_view NamedEffectText(std::string_view key) {
  // Keys without a translation fall through and show as the raw key.
  if (key == "bash") return "重击";
  if (key == "cleave") return "分裂攻击";
  if (key == "slow") return "减速";
  if (key == "armor_reduction") return "减甲";
  if (key == "spell_damage") return "法术伤害";
  if (key == "mana_burn") return "法力损毁";
  if (key == "stun_outside_bash") return "不与重击同组的击晕";
  return key;
}

// What a figure's line shows: its text, or why it has none.
std::string ShownText(const TFigureResult& result) {
  // Precedence: the computed text, then the fault, then the figure it depends on. With none of
  // these, the part after the colon is empty.
  if (result.computed) return result.text;
  if (result.fault) return "出错(" + std::string(FaultKindName(*result.fault)) + ")";
  if (result.takes) return "未算出(取决于" + std::string(FigureInfo(*result.takes).label) + ")";
  return {};
}

// By how much the first falls sooner: "早24.95秒", or that `survivor`
// never falls.
std::string Sooner(const TFigureResult& margin, std::string_view survivor) {
  // An infinite margin means the survivor never falls, so no seconds are shown: Sooner(margin,
  // "对方") gives "对方不会倒下".
  if (margin.infinite) return std::string(survivor) + "不会倒下";
  return "早" + margin.text + "秒";
}

}  // namespace

std::string FightBuildName(const TBuild& build) {
  // A build without a hero is named "自定义". Its items follow in build order, each after a space.
  std::string name = build.hero != nullptr ? std::string(build.hero->nameZh) : "自定义";
  name += " " + IntText(build.level) + "级";
  for (const heroes::ItemChoice& choice : build.items) {
    name += " " + std::string(choice.item->nameZh);
  }
  return name;
}

std::string FightBlockText(const TFightFigures& figures, std::string_view targetName,
                           const std::vector<std::string_view>& named, int64_t buildCost) {
  std::string out = "战斗:\n目标:";
  // plainTarget wins, so a name passed alongside the plain target is ignored.
  out += figures.plainTarget ? kPlainTarget : targetName;
  out += '\n';
  for (int i = 0; i < kFightFigureCount; ++i) {
    const TFigureResult& result = figures.figures[static_cast<size_t>(i)];
    // Figures marked noTarget get no line. FightLinesOf makes the same skip when it maps lines to
    // keys, so the two loops must stay in step.
    if (result.noTarget) continue;
    out +=
        std::string(FigureInfo(static_cast<FightFigure>(i)).label) + ":" + ShownText(result) + "\n";
  }
  // The cost line is always written, after the figures and before any named effects.
  out += std::string(kBuildCostLabel) + ":" + IntText(buildCost) + "\n";
  if (!named.empty()) {
    out += "未计入:";
    for (size_t i = 0; i < named.size(); ++i) {
      if (i > 0) out += ", ";
      out += NamedEffectText(named[i]);
    }
    out += '\n';
  }
  return out;
}

std::string DuelText(const TDuel& duel) {
  const TFigureResult& mine = duel.mineOnOther.Of(FightFigure::TimeToKill);
  const TFigureResult& other = duel.otherOnMine.Of(FightFigure::TimeToKill);
  std::string out = "对决:\n";
  out += "本方击杀对方所需时间:" + ShownText(mine) + "\n";
  out += "对方击杀本方所需时间:" + ShownText(other) + "\n";
  // Without an outcome only the "未算出" line follows the two times.
  if (!duel.outcome) return out + "先倒下:未算出\n";
  switch (*duel.outcome) {
    case TDuelOutcome::MineFallsFirst:
      return out + "先倒下:本方, " + Sooner(duel.margin, "对方") + "\n";
    case TDuelOutcome::OtherFallsFirst:
      return out + "先倒下:对方, " + Sooner(duel.margin, "本方") + "\n";
    case TDuelOutcome::Together:
      return out + "先倒下:同时倒下\n";
    // Neither leaves the switch and ends in the final line.
    case TDuelOutcome::Neither:
      break;
  }
  return out + "先倒下:都不倒下(双方伤害都不超过对方回血)\n";
}

std::string ReportFailedFightText() { return "战斗:\n出错: 报告未能算完, 没有战斗数据\n"; }

std::string TargetFailedFightText(std::string_view targetName) {
  return "战斗:\n目标:" + std::string(targetName) + "\n出错: 目标的报告未能算完, 没有战斗数据\n";
}

std::string FightLinesText(const TBuild& build, std::string_view separator, const TBuild* target,
                           std::string_view targetSeparator) {
  // Built without explanations; only the text is kept.
  return FightLinesOf(build, separator, target, targetSeparator, false).text;
}

TFightLines FightLinesOf(const TBuild& build, std::string_view separator, const TBuild* target,
                         std::string_view targetSeparator, bool explain) {
  TFightLines lines;
  const TBuildFighter mine = FighterOf(build, separator);
  // When this build's report fails, the text is the failure block, and figures and figureKeys stay
  // empty.
  if (mine.Failed()) {
    lines.text = ReportFailedFightText();
    return lines;
  }
  const std::vector<std::string_view> named = NamedFightEffects(build);
  std::optional<TDuel> duel;
  // Without a target the figures are against the plain target and no duel lines follow.
  if (target == nullptr) {
    lines.figures = ComputeFightFigures(mine.Fighter(), nullptr, separator, explain);
    lines.text = FightBlockText(*lines.figures, {}, named, BuildCost(build));
  } else {
    const std::string targetName = FightBuildName(*target);
    const TBuildFighter opponent = FighterOf(*target, targetSeparator);
    // When the target's report fails, figures stay empty even though this build's report
    // succeeded.
    if (opponent.Failed()) {
      lines.text = TargetFailedFightText(targetName);
      return lines;
    }
    duel = DuelOf(mine.Fighter(), opponent.Fighter(), separator, explain);
    // The block shows this build's side of the duel, mineOnOther, and DuelText is appended after
    // it.
    lines.figures = duel->mineOnOther;
    lines.text =
        FightBlockText(*lines.figures, targetName, named, BuildCost(build)) + DuelText(*duel);
  }
  // The block's layout: the heading, the target, then one line a figure shown.
  lines.figureKeys.assign(
      static_cast<size_t>(std::count(lines.text.begin(), lines.text.end(), '\n')),
      std::string_view());
  size_t line = 2;
  for (int i = 0; i < kFightFigureCount; ++i) {
    if (lines.figures->figures[static_cast<size_t>(i)].noTarget) continue;
    lines.figureKeys[line++] = FigureInfo(static_cast<FightFigure>(i)).key;
  }
  return lines;
}

std::string FightExplanationText(const TFightFigures& figures) {
  std::string out;
  for (int i = 0; i < kFightFigureCount; ++i) {
    const TFigureResult& result = figures.figures[static_cast<size_t>(i)];
    if (result.noTarget) continue;
    out += FigureExplanationText(FigureInfo(static_cast<FightFigure>(i)), result);
  }
  return out;
}

std::string DuelExplanationText(const TDuel& duel) {
  // No explanation is written for a margin that is not computed or has no end.
  if (!duel.margin.computed || duel.margin.infinite) return {};
  // A figure description made for the margin alone: it reuses TimeToKill as its figure and is
  // printed with two decimals.
  static constexpr TFigureInfo kMargin{FightFigure::TimeToKill, "duel_margin", "先倒下早的秒数",
                                       TStatisticForm::Fixed2,  true,          ""};
  return FigureExplanationText(kMargin, duel.margin);
}

}  // namespace dotacalc::builds
