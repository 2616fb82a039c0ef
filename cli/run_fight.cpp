// SPDX-License-Identifier: MIT
// The fight block of the tool's reports, from the build library's fighters
// and the core's figures; nothing here computes a number.
#include "cli/run_fight.h"

#include <string>

#include "builds/build_fight.h"
#include "cli/fight_text.h"
#include "cli/picked_boxes.h"
#include "core/int_text.h"

namespace dotacalc::cli {
namespace {

// How the block names a build: its hero's Chinese name (or "自定义"), its
// level and its items: "幻影刺客 16级 蝴蝶".
std::string BuildName(const builds::TBuild& build) {
  std::string name = build.hero != nullptr ? std::string(build.hero->nameZh) : "自定义";
  name += " " + IntText(build.level) + "级";
  for (const heroes::ItemChoice& choice : build.items) {
    name += " " + std::string(choice.item->nameZh);
  }
  return name;
}

// The figures of `mine` against `other` (or the plain target), written.
void WriteFigures(const TCliRequest& request, const builds::TBuild& build,
                  const TFightFigures& figures, std::string_view targetName, std::ostream& out) {
  out << FightBlockText(figures, targetName, builds::NamedFightEffects(build));
  if (request.explain) out << FightExplanationText(figures);
}

// The duel's lines and, explained, the other side's figures on this one
// (whose time to kill the duel shows) and the margin's steps.
void WriteDuelOf(const TCliRequest& request, const TDuel& duel, std::ostream& out) {
  out << DuelText(duel);
  if (!request.explain) return;
  out << "对方对本方:\n" << FightExplanationText(duel.otherOnMine);
  out << DuelExplanationText(duel);
}

}  // namespace

void WriteFightBlock(const TCliRequest& request, const builds::TBuild& build,
                     const TReportValues& values, std::string_view separator, std::ostream& out) {
  if (values.failed) {
    out << "战斗:\n出错: 报告未能算完, 没有战斗数据\n";
    return;
  }
  const TFighter mine{&values, builds::FightEffectsOf(build)};
  if (request.target == nullptr) {
    WriteFigures(request, build, ComputeFightFigures(mine, nullptr, separator, request.explain), {},
                 out);
    return;
  }
  const builds::TBuild targetBuild = BuildOfRequest(*request.target);
  const builds::TBuildFighter target = builds::FighterOf(
      targetBuild, request.target->decimalSeparator.value_or(std::string(separator)));
  if (target.Failed()) {
    out << "战斗:\n目标:" << BuildName(targetBuild) << "\n出错: 目标的报告未能算完, 没有战斗数据\n";
    return;
  }
  const TDuel duel = DuelOf(mine, target.Fighter(), separator, request.explain);
  WriteFigures(request, build, duel.mineOnOther, BuildName(targetBuild), out);
  WriteDuelOf(request, duel, out);
}

void WriteDuel(const TCliRequest& request, const builds::TBuild& build, const builds::TBuild& other,
               std::string_view separator, std::string_view otherSeparator, std::ostream& out) {
  const builds::TBuildFighter mine = builds::FighterOf(build, separator);
  const builds::TBuildFighter opponent = builds::FighterOf(other, otherSeparator);
  out << "对决: " << BuildName(build) << " 对 " << BuildName(other) << "\n";
  if (mine.Failed() || opponent.Failed()) {
    out << "出错: 报告未能算完, 没有战斗数据\n";
    return;
  }
  const TDuel duel = DuelOf(mine.Fighter(), opponent.Fighter(), separator, request.explain);
  WriteFigures(request, build, duel.mineOnOther, BuildName(other), out);
  WriteFigures(request, other, duel.otherOnMine, BuildName(build), out);
  WriteDuelOf(request, duel, out);
}

}  // namespace dotacalc::cli
