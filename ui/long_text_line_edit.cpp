// SPDX-License-Identifier: MIT
// The edit box that shows a long text through a window around the caret.
#include "long_text_line_edit.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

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

// One entry of a line edit's context menu as Qt shows it: Qt's own caption,
// which Qt's translations translate, the shortcut shown beside it, and the
// name Qt's icon themes give its role, which is also the entry's object name.
struct MenuEntry {
  const char* caption;
  QKeySequence::StandardKey shortcut;
  const char* role;
};

constexpr MenuEntry kUndoEntry{QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo,
                               "edit-undo"};
constexpr MenuEntry kRedoEntry{QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo,
                               "edit-redo"};
constexpr MenuEntry kCutEntry{QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut,
                              "edit-cut"};
constexpr MenuEntry kCopyEntry{QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy,
                               "edit-copy"};
constexpr MenuEntry kPasteEntry{QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste,
                                "edit-paste"};
constexpr MenuEntry kDeleteEntry{QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QKeySequence::UnknownKey,
                                 "edit-delete"};
constexpr MenuEntry kSelectAllEntry{QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
                                    QKeySequence::SelectAll, "edit-select-all"};

// Adds `entry` to `menu` as Qt's QLineEdit adds it: the translated caption,
// a tab and the shortcut unless the application hides shortcuts in context
// menus, and the theme's icon when the theme has one.
// Example: with Qt's Chinese texts installed, kCopyEntry adds
// "复制(&C)\tCtrl+C".
QAction* AddMenuEntry(QMenu& menu, const MenuEntry& entry, bool enabled) {
  QString caption = QCoreApplication::translate("QLineEdit", entry.caption);
  if (entry.shortcut != QKeySequence::UnknownKey &&
      !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
    caption += u'\t' + QKeySequence(entry.shortcut).toString(QKeySequence::NativeText);
  }
  QAction* action = menu.addAction(caption);
  const QString role = QString::fromLatin1(entry.role);
  action->setObjectName(role);
  const QIcon icon = QIcon::fromTheme(role);
  if (!icon.isNull()) action->setIcon(icon);
  action->setEnabled(enabled);
  return action;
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

void LongTextLineEdit::selectWholeText() { Show(whole_.size(), 0); }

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
      CutSelection();
      return;
    }
    if (DeletesSelection(*event)) {
      DeleteSelection();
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

// The menu Qt's QLineEdit shows, built here: Qt's own menu names none of
// its entries, and one found by its place would quietly go back to acting
// on the shown part the day Qt adds or moves an entry.
void LongTextLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Qt's entries, captions, states and order, each entry acting on the whole
// text; a read-only box keeps only Copy and Select All, as Qt's does. Paste
// is always the box's own, so a long clipboard text never goes through
// QLineEdit whole. Select All is offered while any of the whole text is left
// unselected, where Qt would look at the shown part only.
// Example: on "15" with "1" selected and nothing typed: 撤消 and 重做 greyed,
// a separator, 剪切, 复制, 粘贴 (if the clipboard has text), 删除, a
// separator, 全选.
QMenu* LongTextLineEdit::CreateContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const auto add = [this, menu](const MenuEntry& entry, bool enabled, auto shownEdit,
                                auto wholeEdit) {
    QAction* action = AddMenuEntry(*menu, entry, enabled);
    connect(action, &QAction::triggered, this,
            [this, shown = std::bind_front(shownEdit, this),
             whole = std::bind_front(wholeEdit, this)] { RunMenuEdit(shown, whole); });
  };
  const bool editable = !isReadOnly();
  const bool copyable = hasSelectedText() && echoMode() == QLineEdit::Normal;
  if (editable) {
    add(kUndoEntry, isUndoAvailable(), &QLineEdit::undo, &QLineEdit::undo);
    add(kRedoEntry, isRedoAvailable(), &QLineEdit::redo, &QLineEdit::redo);
    menu->addSeparator();
    add(kCutEntry, copyable, &QLineEdit::cut, &LongTextLineEdit::CutSelection);
  }
  add(kCopyEntry, copyable, &QLineEdit::copy, &LongTextLineEdit::CopySelection);
  if (editable) {
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    add(kPasteEntry, clipboardHasText, &LongTextLineEdit::Paste, &LongTextLineEdit::Paste);
    add(kDeleteEntry, !text().isEmpty() && hasSelectedText(), &QLineEdit::del,
        &LongTextLineEdit::DeleteSelection);
  }
  menu->addSeparator();
  const bool allSelected =
      std::min(Anchor(), Caret()) == 0 && std::max(Anchor(), Caret()) == whole_.size();
  add(kSelectAllEntry, !whole_.isEmpty() && !allSelected, &QLineEdit::selectAll,
      &LongTextLineEdit::selectWholeText);
  return menu;
}

// The entry runs as one of the box's own events: what it did to the shown
// text is merged into the whole text after it.
void LongTextLineEdit::RunMenuEdit(const std::function<void()>& shownEdit,
                                   const std::function<void()>& wholeEdit) {
  ++eventDepth_;
  if (IsWindowed() || SelectionLeavesWindow()) {
    wholeEdit();
  } else {
    shownEdit();
  }
  --eventDepth_;
  SyncWithShownText();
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
  const bool nearEnd =
      start_ + shownLength_ < whole_.size() && shownLength_ - local < kWindowMargin;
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
  const bool toEnd =
      event.matches(QKeySequence::MoveToEndOfLine) || event.matches(QKeySequence::MoveToEndOfBlock);
  const bool selectToEnd =
      event.matches(QKeySequence::SelectEndOfLine) || event.matches(QKeySequence::SelectEndOfBlock);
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

void LongTextLineEdit::CutSelection() {
  CopySelection();
  DeleteSelection();
}

void LongTextLineEdit::DeleteSelection() { ReplaceSelection(QString()); }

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
