// The report's lines as columns. The labels and marks are the texts the
// calculation writes; a line that does not match its shape is a fault of
// this table, caught by the end-to-end tests.
#include "cli/report_columns.h"

namespace dotacalc::cli {

const std::vector<TReportLineShape>& ReportLineShapes() {
  static const std::vector<TReportLineShape> shapes = {
      {"", {}, "等级时英雄", {{"level", "等级"}}},
      {"力量:", {"+"}, "", {{"str", "力量"}, {"bonus_str", "额外力量"}}},
      {"敏捷:", {"+"}, "", {{"agi", "敏捷"}, {"bonus_agi", "额外敏捷"}}},
      {"智力:", {"+"}, "", {{"int", "智力"}, {"bonus_int", "额外智力"}}},
      {"攻击力:", {"～", "+"}, "",
       {{"damage_min", "攻击力"}, {"damage_max", "～"}, {"damage_bonus", "额外攻击力"}}},
      {"Hp:", {}, "", {{"hp", "Hp"}}},
      {"Mp:", {}, "", {{"mp", "Mp"}}},
      {"护甲:", {"+"}, "", {{"armor", "护甲"}, {"armor_bonus", "额外护甲"}}},
      {"护甲减少伤害:", {}, "%", {{"armor_reduction_pct", "护甲减少伤害%"}}},
      {"攻击速度:", {}, "", {{"attack_interval", "攻击速度"}}},
      {"移动速度:", {}, "", {{"move_speed", "移动速度"}}},
      {"生命回复速度:", {}, "", {{"hp_regen", "生命回复速度"}}},
      {"魔法回复速度:", {}, "", {{"mp_regen", "魔法回复速度"}}},
      {"魔法抗性:", {}, "%", {{"magic_resist_pct", "魔法抗性%"}}},
  };
  return shapes;
}

const std::vector<TReportColumn>& ReportColumns() {
  static const std::vector<TReportColumn> columns = [] {
    std::vector<TReportColumn> all;
    for (const TReportLineShape& shape : ReportLineShapes()) {
      all.insert(all.end(), shape.columns.begin(), shape.columns.end());
    }
    return all;
  }();
  return columns;
}

}  // namespace dotacalc::cli
