// The separator in value texts. The report's reals are written with the
// user's separator, which is also the one the boxes are read with; CSV and
// JSON get "." by replacing it in the finished texts, so the boxes are still
// read as the user wrote them.
#include "cli/separator_in_values.h"

#include <array>

namespace dotacalc::cli {

bool SeparatorClashesWithReportMarks(std::string_view separator) {
  static constexpr std::array<std::string_view, 20> kTaken = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
      "-", "E", "I", "N", "F", "A", "+", "～", "%", ""};
  for (std::string_view taken : kTaken) {
    if (separator == taken) return true;
  }
  return false;
}

TLevelRow WithFullStop(const TLevelRow& row, std::string_view separator) {
  TLevelRow converted = row;
  if (separator == ".") return converted;
  for (std::string& value : converted.values) {
    const size_t at = value.find(separator);
    if (at == std::string::npos) continue;
    // Built anew: GCC 12 warns falsely (-Wrestrict) on replace() with a literal.
    value = value.substr(0, at) + '.' + value.substr(at + separator.size());
  }
  return converted;
}

}  // namespace dotacalc::cli
