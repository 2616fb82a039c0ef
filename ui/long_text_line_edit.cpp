// SPDX-License-Identifier: MIT
// The edit box that shows a long text through a window around the caret.
#include "long_text_line_edit.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QStringView>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <string>
#include <functional>
#include <utility>

namespace {

// The window moves when the caret comes this close to one of its inner
// edges, so the caret and what is visible around it always lie inside.
constexpr qsizetype kWindowMargin = LongTextLineEdit::kWindowLength / 8;

bool ModifiedByCommandKey(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// The keys with which QLineEdit deletes the selection when there is one.
bool DeletesSelection(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete ||
         event.matches(QKeySequence::DeleteStartOfWord) ||
         event.matches(QKeySequence::DeleteEndOfWord) ||
         event.matches(QKeySequence::DeleteEndOfLine);
}

// The length of the pieces AssignUtf8 converts one at a time.
constexpr qsizetype kUtf8PieceLength = 16384;

// Sets `utf8` to `text` in UTF-8, byte for byte what QString::toStdString
// gives, but piece by piece into `utf8`'s own memory: a whole conversion
// would take three bytes a character of new memory and a copy, and on a
// large text fresh pages cost far more than the conversion. A piece never
// ends between the two halves of a surrogate pair.
// Example: ten million "7"s reuse the ten million bytes `utf8` held.
void AssignUtf8(QStringView text, std::string& utf8) {
  utf8.clear();
  utf8.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype from = 0; from < text.size();) {
    qsizetype length = std::min(kUtf8PieceLength, text.size() - from);
    if (from + length < text.size() && text[from + length - 1].isHighSurrogate()) --length;
    const QByteArray piece = text.mid(from, length).toUtf8();
    utf8.append(piece.constData(), static_cast<std::size_t>(piece.size()));
    from += length;
  }
}

}  // namespace

LongTextLineEdit::LongTextLineEdit(QWidget* parent) : QLineEdit(parent) {
  // A text set by code (the form's initial text, a test) replaces the whole
  // text; edits made while handling the box's own events are merged into
  // the whole text after each event instead.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!showing_ && eventDepth_ == 0) AdoptShownText();
  });
}

void LongTextLineEdit::setWholeText(const QString& text) {
  whole_ = text;
  outerAnchor_.reset();
  Show(whole_.size(), whole_.size());
}

// A change of whole_ detaches it from utf8Source_, which holds on to the old
// characters, so the same characters at the same place mean the same text.
void LongTextLineEdit::updateUtf8(std::string& utf8) const {
  if (!utf8Converted_ || utf8Source_.constData() != whole_.constData() ||
      utf8Source_.size() != whole_.size()) {
    AssignUtf8(whole_, utf8);
    utf8Source_ = whole_;
    utf8Converted_ = true;
  }
}

void LongTextLineEdit::selectWholeText() {
  Show(whole_.size(), 0);
}

// Every event may have edited the shown text or moved the caret; merging
// after it keeps the whole text and the window right at all times. Paints
// never change either, and the window must not move while painting.
bool LongTextLineEdit::event(QEvent* event) {
  ++eventDepth_;
  const bool handled = QLineEdit::event(event);
  --eventDepth_;
  if (eventDepth_ == 0 && event->type() != QEvent::Paint) SyncWithShownText();
  return handled;
}

void LongTextLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste();
    return;
  }
  if (!IsWindowed() && !SelectionLeavesWindow()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectWholeText();
    return;
  }
  qsizetype caret = 0;
  bool select = false;
  if (MovesCaretToEnd(*event, caret, select)) {
    Show(caret, select ? Anchor() : caret);
    return;
  }
  if (SelectionLeavesWindow()) {
    if (event->matches(QKeySequence::Copy)) {
      CopySelection();
      return;
    }
    if (event->matches(QKeySequence::Cut)) {
      CopySelection();
      ReplaceSelection(QString());
      return;
    }
    if (DeletesSelection(*event)) {
      ReplaceSelection(QString());
      return;
    }
    // A typed character replaces the selection: the part beyond the window
    // goes here, QLineEdit then types over the rest.
    if (!event->text().isEmpty() && event->text().front().isPrint() &&
        !ModifiedByCommandKey(*event)) {
      ReplaceSelection(QString());
    }
  }
  QLineEdit::keyPressEvent(event);
}

// An input method replaces the selection with what it composes.
void LongTextLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (SelectionLeavesWindow() &&
      (!event->commitString().isEmpty() || !event->preeditString().isEmpty())) {
    ReplaceSelection(QString());
  }
  QLineEdit::inputMethodEvent(event);
}

// The middle button pastes the X11 selection at the caret, which the press
// has put where the button went down.
void LongTextLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    const QString selection = clipboard->text(QClipboard::Selection);
    if (TooLongForQLineEdit(selection)) {
      Show(Caret(), Caret());
      if (!selection.isEmpty()) ReplaceSelection(selection);
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, in the application's language; the entries that act on
// the selection or the whole text are pointed at the whole text when the
// box shows a window, and Paste always, since a long clipboard text must
// not go through QLineEdit whole. The menu's layout is Qt's: undo, redo,
// separator, cut, copy, paste, delete, separator, select all.
void LongTextLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  const QList<QAction*> actions = menu->actions();
  if (actions.size() == 9 && actions[2]->isSeparator() && actions[7]->isSeparator()) {
    const auto point = [this](QAction* action, std::function<void()> job) {
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this, job = std::move(job)] {
        ++eventDepth_;
        job();
        --eventDepth_;
        SyncWithShownText();
      });
    };
    point(actions[5], [this] { Paste(); });
    if (IsWindowed() || SelectionLeavesWindow()) {
      point(actions[0], [this] { undo(); });
      point(actions[1], [this] { redo(); });
      point(actions[3], [this] {
        CopySelection();
        ReplaceSelection(QString());
      });
      point(actions[4], [this] { CopySelection(); });
      point(actions[6], [this] { ReplaceSelection(QString()); });
      point(actions[8], [this] { selectWholeText(); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

qsizetype LongTextLineEdit::Anchor() const {
  if (outerAnchor_) return *outerAnchor_;
  if (!hasSelectedText()) return Caret();
  return start_ + (selectionStart() == cursorPosition() ? selectionEnd() : selectionStart());
}

QString LongTextLineEdit::SelectedWholeText() const {
  const qsizetype from = std::min(Anchor(), Caret());
  const qsizetype to = std::max(Anchor(), Caret());
  return whole_.mid(from, to - from);
}

// QLineEdit was given a text by code: that is now the whole text. A long
// one is put behind a window once the code that set it has returned.
void LongTextLineEdit::AdoptShownText() {
  whole_ = QLineEdit::text();
  start_ = 0;
  shownLength_ = whole_.size();
  outerAnchor_.reset();
  if (whole_.size() > kWholeShownLength) {
    QTimer::singleShot(0, this, [this] { RecentreIfCaretNearEdge(); });
  }
}

// Merges what QLineEdit did to the shown text into the whole text, then
// checks the selection and the window.
void LongTextLineEdit::SyncWithShownText() {
  if (showing_) return;
  const QString shown = QLineEdit::text();
  if (QStringView(shown) != QStringView(whole_).mid(start_, shownLength_)) {
    whole_.replace(start_, shownLength_, shown);
    shownLength_ = shown.size();
    outerAnchor_.reset();
  }
  KeepOuterAnchorIfStillSelected();
  RecentreIfCaretNearEdge();
}

// An anchor beyond the window holds while QLineEdit's selection still runs
// from the window's edge on that side to the caret; a click or an unshifted
// move ends it.
void LongTextLineEdit::KeepOuterAnchorIfStillSelected() {
  if (!outerAnchor_) return;
  const qsizetype edge = *outerAnchor_ < start_ ? 0 : shownLength_;
  const bool stillSelected =
      hasSelectedText() && (edge == 0 ? selectionStart() == 0 && cursorPosition() != 0
                                      : selectionEnd() == edge && cursorPosition() != edge);
  if (!stillSelected) outerAnchor_.reset();
}

void LongTextLineEdit::RecentreIfCaretNearEdge() {
  if (whole_.size() <= kWholeShownLength) {
    if (IsWindowed()) Show(Caret(), Anchor());
    return;
  }
  const qsizetype local = cursorPosition();
  const bool nearStart = start_ > 0 && local < kWindowMargin;
  const bool nearEnd = start_ + shownLength_ < whole_.size() && shownLength_ - local < kWindowMargin;
  if (nearStart || nearEnd || shownLength_ > kWholeShownLength) Show(Caret(), Anchor());
}

// Gives QLineEdit the whole text, or the window around `caret`, with the
// caret and the selection from `anchor` in place. A window never splits a
// surrogate pair.
void LongTextLineEdit::Show(qsizetype caret, qsizetype anchor) {
  qsizetype start = 0;
  qsizetype end = whole_.size();
  if (whole_.size() > kWholeShownLength) {
    start = std::clamp(caret - kWindowLength / 2, qsizetype{0}, whole_.size() - kWindowLength);
    if (start > 0 && whole_.at(start).isLowSurrogate()) --start;
    end = std::min(whole_.size(), start + kWindowLength);
    if (end < whole_.size() && whole_.at(end).isLowSurrogate()) ++end;
  }
  showing_ = true;
  const QStringView wanted = QStringView(whole_).mid(start, end - start);
  if (QStringView(QLineEdit::text()) != wanted) setText(wanted.toString());
  start_ = start;
  shownLength_ = end - start;
  const auto local = [start](qsizetype position) { return static_cast<int>(position - start); };
  if (anchor >= start && anchor <= end) {
    outerAnchor_.reset();
    if (anchor == caret) {
      setCursorPosition(local(caret));
    } else {
      setSelection(local(anchor), static_cast<int>(caret - anchor));
    }
  } else {
    outerAnchor_ = anchor;
    const int edge = anchor < start ? 0 : static_cast<int>(shownLength_);
    setSelection(edge, local(caret) - edge);
  }
  showing_ = false;
}

// Home and End, with or without Shift, as QLineEdit takes them.
bool LongTextLineEdit::MovesCaretToEnd(const QKeyEvent& event, qsizetype& caret,
                                       bool& select) const {
  const bool toStart = event.matches(QKeySequence::MoveToStartOfLine) ||
                       event.matches(QKeySequence::MoveToStartOfBlock);
  const bool selectToStart = event.matches(QKeySequence::SelectStartOfLine) ||
                             event.matches(QKeySequence::SelectStartOfBlock);
  const bool toEnd = event.matches(QKeySequence::MoveToEndOfLine) ||
                     event.matches(QKeySequence::MoveToEndOfBlock);
  const bool selectToEnd = event.matches(QKeySequence::SelectEndOfLine) ||
                           event.matches(QKeySequence::SelectEndOfBlock);
  if (!(toStart || selectToStart || toEnd || selectToEnd)) return false;
  caret = (toStart || selectToStart) ? 0 : whole_.size();
  select = selectToStart || selectToEnd;
  return true;
}

void LongTextLineEdit::ReplaceSelection(const QString& text) {
  const qsizetype from = std::min(Anchor(), Caret());
  const qsizetype to = std::max(Anchor(), Caret());
  whole_.replace(from, to - from, text);
  Show(from + text.size(), from + text.size());
}

void LongTextLineEdit::CopySelection() {
  const QString selected = SelectedWholeText();
  if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
}

// Whether inserting `inserted` is this box's job rather than QLineEdit's.
bool LongTextLineEdit::TooLongForQLineEdit(const QString& inserted) const {
  return IsWindowed() || SelectionLeavesWindow() ||
         whole_.size() + inserted.size() > kWholeShownLength;
}

// QLineEdit pastes nothing when the clipboard is empty and nothing is
// selected; so does this.
void LongTextLineEdit::Paste() {
  const QString clip = QGuiApplication::clipboard()->text();
  if (!TooLongForQLineEdit(clip)) {
    QLineEdit::paste();
    return;
  }
  if (clip.isEmpty() && Anchor() == Caret()) return;
  ReplaceSelection(clip);
}
