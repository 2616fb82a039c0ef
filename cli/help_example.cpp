// The help's table example: three levels of the default hero.
#include "cli/help_example.h"

#include "cli/level_rows.h"
#include "cli/table_output.h"
#include "core/decimal_separator.h"

namespace dotacalc::cli {

std::string TableExampleText() {
  SetDecimalSeparator(".");
  const TLevelRange levels{1, 3};
  return "$ dotacalc-cli --levels=1-3 --format=table\n" +
         TableText(CalculateLevelRows(InitialHeroInputTexts(), levels,
                                      PrimaryAttribute::Intelligence, TRowSeparator::AsReported));
}

}  // namespace dotacalc::cli
