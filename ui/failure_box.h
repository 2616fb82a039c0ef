// SPDX-License-Identifier: MIT
// The last guard of a window command: no failure may cross Qt's event loop.
#pragma once

#include <functional>

class QWidget;

// Runs `action`. A failure that leaves it is shown in a critical message box
// over `parent`, titled with the application's name and saying the failure's
// own message, and the command then ends normally. Example: an action that
// throws std::runtime_error("sink full") shows "sink full" and returns.
void RunShowingFailures(QWidget* parent, const std::function<void()>& action);
