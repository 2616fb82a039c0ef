// SPDX-License-Identifier: MIT
// Placing the main window by its outer rectangle, frame and title bar
// included, the way the form gives it. Qt places a window's frame but sizes
// only its inside, and the frame is known only once the window is shown.
#pragma once

#include <QMargins>

#include <optional>

class QRect;
class QWidget;
class QWindow;

// The frame a window manager will draw around `window` (created, not yet
// mapped), when the desktop can learn it beforehand; none otherwise.
using FrameBeforeMappingQuery = std::optional<QMargins> (*)(const QWindow& window);

// From now on PlaceWindowOuterRect asks `query` for a window's frame right
// before the window is mapped; with none (the default, or nullptr) the frame
// is first known once the window is shown. The desktop's start-up sets it.
// Example: UseFrameBeforeMappingQuery(AskFrameBeforeMapping) under Openbox
// maps the form at its final size (x11/window_manager_frame.h).
void UseFrameBeforeMappingQuery(FrameBeforeMappingQuery query);

// Moves `window`'s frame to `outer`'s top-left corner and sizes its inside to
// `outer`'s size; as soon as its frame is known (before the window is mapped,
// when the frame-before-mapping query gives it; else at the first
// exposure, before the first paint, when the window manager has framed the
// window by then, else at the first activation), shrinks the inside by the
// frame so that the outer size is `outer`'s.
// Example: PlaceWindowOuterRect(form, QRect(209, 126, 857, 507)) under a
// window manager with a 30-pixel title bar and 1-pixel borders leaves an
// inside of 855 × 476 whose frame spans 857 × 507 from 209, 126.
void PlaceWindowOuterRect(QWidget& window, const QRect& outer);
