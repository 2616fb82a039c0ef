// SPDX-License-Identifier: MIT
// The names of the output formats on the command line.
#include "cli/output_format.h"

namespace dotacalc::cli {

std::optional<TOutputFormat> FormatFromText(std::string_view text) {
  if (text == "report") return TOutputFormat::Report;
  if (text == "table") return TOutputFormat::Table;
  if (text == "csv") return TOutputFormat::Csv;
  if (text == "json") return TOutputFormat::Json;
  return std::nullopt;
}

}  // namespace dotacalc::cli
