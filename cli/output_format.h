// SPDX-License-Identifier: MIT
// The forms dotacalc-cli writes its results in: the window's reports, an
// aligned table for the terminal, and CSV and JSON for other programs.
#pragma once

#include <optional>
#include <string_view>

namespace dotacalc::cli {

enum class TOutputFormat { Report, Table, Csv, Json };

// The format a --format text names: "report", "table", "csv" or "json",
// exactly; nothing otherwise. FormatFromText("csv") is Csv; ("CSV") is empty.
std::optional<TOutputFormat> FormatFromText(std::string_view text);

}  // namespace dotacalc::cli
