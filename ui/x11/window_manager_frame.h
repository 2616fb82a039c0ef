// SPDX-License-Identifier: MIT
// The frame a window manager will put around a window, asked before the
// window is mapped, so that the window can be mapped at its final size.
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWindow;

// Asks the window manager, by the freedesktop.org _NET_REQUEST_FRAME_EXTENTS
// message, for the frame it will draw around `window` (created, not yet
// mapped) and waits for the answer, at most about 200 ms. None when the
// program does not run on X11, when no window manager there says it
// answers such requests, or when none came in time.
// Example: under Openbox with a 20-pixel title bar and borders of 1 and a
// bottom handle, the margins left 1, top 20, right 1, bottom 5.
std::optional<QMargins> AskFrameBeforeMapping(const QWindow& window);

// The same, waiting at most `wait` for the answer: a test under a window
// manager that a busy machine may keep from answering within the program's
// 200 ms waits for it as long as only a fault would take.
// Example: AskFrameBeforeMapping(window, std::chrono::seconds(20)).
std::optional<QMargins> AskFrameBeforeMapping(const QWindow& window,
                                              std::chrono::milliseconds wait);
