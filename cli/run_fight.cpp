// SPDX-License-Identifier: MIT
// The fight block of the tool's reports, from the build library's fighters
// and the core's figures; nothing here computes a number.
#include "cli/run_fight.h"

#include <string>

#include "builds/build_caption.h"
#include "builds/build_fight.h"
#include "builds/fight_text.h"
#include "cli/picked_boxes.h"

namespace dotacalc::cli {
namespace {

// The figures of `mine` against `other` (or the plain target), written.
void WriteFigures(const TCliRequest& request, const builds::TBuild& build,
                  const TFightFigures& figures, std::string_view targetName, std::ostream& out) {
  out << builds::FightBlockText(figures, targetName, builds::NamedFightEffects(build),
                                builds::BuildCost(build));
  if (request.explain) out << builds::FightExplanationText(figures);
}

// The duel's lines and, explained, the other side's figures on this one
// (whose time to kill the duel shows) and the margin's steps.
void WriteDuelOf(const TCliRequest& request, const TDuel& duel, std::ostream& out) {
  out << builds::DuelText(duel);
  if (!request.explain) return;
  out << "对方对本方:\n" << builds::FightExplanationText(duel.otherOnMine);
  out << builds::DuelExplanationText(duel);
}

}  // namespace

void WriteFightBlock(const TCliRequest& request, const builds::TBuild& build,
                     const TReportValues& values, std::string_view separator, std::ostream& out) {
  if (values.failed) {
    out << builds::ReportFailedFightText();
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
    out << builds::TargetFailedFightText(builds::FightBuildName(targetBuild));
    return;
  }
  const TDuel duel = DuelOf(mine, target.Fighter(), separator, request.explain);
  WriteFigures(request, build, duel.mineOnOther, builds::FightBuildName(targetBuild), out);
  WriteDuelOf(request, duel, out);
}

void WriteDuel(const TCliRequest& request, const builds::TBuild& build, const builds::TBuild& other,
               int32_t level, std::string_view separator, std::string_view otherSeparator,
               std::ostream& out) {
  const builds::TBuildFighter mine = builds::FighterAtLevel(build, separator, level);
  const builds::TBuildFighter opponent = builds::FighterAtLevel(other, otherSeparator, level);
  // The names say the level the two fight at.
  builds::TBuild named = build;
  builds::TBuild otherNamed = other;
  named.level = otherNamed.level = level;
  out << "对决: " << builds::FightBuildName(named) << " 对 " << builds::FightBuildName(otherNamed)
      << "\n";
  if (mine.Failed() || opponent.Failed()) {
    out << "出错: 报告未能算完, 没有战斗数据\n";
    return;
  }
  const TDuel duel = DuelOf(mine.Fighter(), opponent.Fighter(), separator, request.explain);
  WriteFigures(request, build, duel.mineOnOther, builds::FightBuildName(otherNamed), out);
  WriteFigures(request, other, duel.otherOnMine, builds::FightBuildName(named), out);
  WriteDuelOf(request, duel, out);
}

}  // namespace dotacalc::cli
