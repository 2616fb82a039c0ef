// SPDX-License-Identifier: MIT
// Edit boxes that select their whole text whenever the focus comes to them
// by any way but the mouse, as classic desktop edit boxes do. Qt's line edit
// selects only for Tab, Shift+Tab and shortcuts; a window activated again
// would give the focus back with the old selection, or none.
#pragma once

class QWidget;

// Makes every QLineEdit under `root` select its whole text when it gets the
// focus for any reason but a mouse press or a closing pop-up menu (which
// returns the focus to the box as the user left it). Example: Edit1 holds
// "15" with the caret after "1"; the window is deactivated and activated
// again; Edit1 then has "15" selected.
void SelectWholeTextOnFocus(QWidget& root);
