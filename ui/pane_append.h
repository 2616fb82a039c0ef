// Appending one line to the output pane, the way every report and the About
// text reach it.
#pragma once

class QPlainTextEdit;
class QString;

// Appends `text` as a line of its own at the end of `pane`. When the pane is
// empty or its text ends with a line break, `text` and a line break are
// inserted; otherwise (the user typed a line without ending it) a line break
// and then `text`. The caret ends after the inserted text, scrolled into view.
// The decision looks only at the last block, so it costs the same for ten
// lines or a million. Example: on a pane holding "ab" (no final break),
// AppendPaneLine(pane, "cd") leaves "ab\ncd"; appending "" then leaves
// "ab\ncd\n", and appending "ef" after that leaves "ab\ncd\nef\n".
void AppendPaneLine(QPlainTextEdit& pane, const QString& text);
