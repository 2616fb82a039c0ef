// SPDX-License-Identifier: MIT
// The About text that the "关于" button appends to the output pane.
#pragma once

#include <QStringList>

// The eight lines, in order: the report separator, the maker's line, four
// notes that start with a middle dot, an empty line and the signature.
// AboutLines().first() is "-------------------------------" and
// AboutLines().last() is "Tolvaris  10.6.15".
QStringList AboutLines();
