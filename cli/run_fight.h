// SPDX-License-Identifier: MIT
// The tool's fight block after a report: the build's figures against
// --target's build or the plain target, the duel with a target, and their
// explanations with --explain.
#pragma once

#include <ostream>

#include "builds/build.h"
#include "cli/cli_request.h"
#include "core/report_values.h"

namespace dotacalc::cli {

// Writes the fight block of `build` (at the level of `values`' report) to
// `out`, reals with `separator`: its figures against request.target's build
// or the plain target, the duel with a target, each explained with
// --explain. A report that failed, this build's or the target's, gives the
// block's heading and the reason alone.
void WriteFightBlock(const TCliRequest& request, const builds::TBuild& build,
                     const TReportValues& values, std::string_view separator, std::ostream& out);

// The duel of `build` with `other` both at hero level `level`, after a
// comparison (each taken there as builds::FighterAtLevel takes it): each
// one's figures against the other, then who falls first; each build's
// boxes read with its own separator, the figures written with `separator`.
void WriteDuel(const TCliRequest& request, const builds::TBuild& build, const builds::TBuild& other,
               int32_t level, std::string_view separator, std::string_view otherSeparator,
               std::ostream& out);

}  // namespace dotacalc::cli
