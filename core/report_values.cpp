// SPDX-License-Identifier: MIT
// Finding a report value by its key, and the change of separator in a value.
#include "report_values.h"

namespace dotacalc {

const ReportValueName* ReportValueNameOfKey(std::string_view key) {
  for (const ReportValueName& name : kReportValueNames) {
    if (name.key == key) return &name;
  }
  return nullptr;
}

std::string TReportValueText::WithSeparator(std::string_view separator) const {
  if (separatorAt == std::string::npos) return text;
  std::string changed = text.substr(0, separatorAt);
  changed.append(separator);
  changed.append(text, separatorAt + separatorSize);
  return changed;
}

}  // namespace dotacalc
