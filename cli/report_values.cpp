// Taking a report apart into its values, line by line.
#include "cli/report_values.h"

#include <stdexcept>
#include <string_view>

#include "cli/report_columns.h"
#include "core/report.h"

namespace dotacalc::cli {
namespace {

[[noreturn]] void NotOfItsShape(std::string_view line) {
  throw std::logic_error("report line not of its expected shape: " + std::string(line));
}

// The values of `line`, appended to `values`, "力量:15+0" giving "15" and "0".
// A value never holds a mark: the decimal separator is kept apart from them.
void AppendLineValues(std::string_view line, const TReportLineShape& shape,
                      std::vector<std::string>& values) {
  if (!line.starts_with(shape.label) || !line.ends_with(shape.suffix)) NotOfItsShape(line);
  std::string_view rest = line.substr(shape.label.size());
  rest.remove_suffix(shape.suffix.size());
  for (std::string_view mark : shape.marks) {
    const size_t at = rest.find(mark);
    if (at == std::string_view::npos) NotOfItsShape(line);
    values.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + mark.size());
  }
  values.emplace_back(rest);
}

bool EndsInErrorLines(const std::vector<std::string>& lines) {
  return lines.size() >= 2 && lines[lines.size() - 2] == ReportSeparator &&
         lines.back() == ReportErrorMessage;
}

}  // namespace

TLevelRow ValuesOfReport(const std::vector<std::string>& lines) {
  TLevelRow row;
  row.failed = EndsInErrorLines(lines);
  const size_t reportLines = lines.size() - (row.failed ? 2 : 0);
  const std::vector<TReportLineShape>& shapes = ReportLineShapes();
  if (reportLines > shapes.size() + 1) NotOfItsShape(lines.back());
  if (reportLines > 0 && lines.front() != ReportSeparator) NotOfItsShape(lines.front());
  // lines[0] is the separator that opens the report; lines[n] has shape n - 1.
  for (size_t n = 1; n < reportLines; ++n) AppendLineValues(lines[n], shapes[n - 1], row.values);
  if (!row.failed && reportLines != shapes.size() + 1) {
    throw std::logic_error("a report that ended without its error lines was cut short");
  }
  return row;
}

}  // namespace dotacalc::cli
