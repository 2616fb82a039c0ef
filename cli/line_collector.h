// A report sink that keeps the lines of one calculation in memory, to be
// taken apart into values afterwards.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"

namespace dotacalc::cli {

class TLineCollector : public TReportSink {
 public:
  // Keeps `line`; AddLine("Hp:435") makes "Hp:435" the last of Lines().
  void AddLine(const std::string& line) override { lines_.push_back(line); }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace dotacalc::cli
