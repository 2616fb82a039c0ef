// SPDX-License-Identifier: MIT
// The window's edit boxes: single-line boxes that take texts of any length
// and stay quick with them. QLineEdit lays out and shapes its whole text on
// every change, and a 10 MB text costs seconds a key press; this box keeps
// the whole text itself and hands QLineEdit only a window of it around the
// caret, so a key press, a click or a paint costs the same for ten
// characters or ten million.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QContextMenuEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWidget;

// Used in the form as a promoted QLineEdit. A text of at most
// kWholeShownLength characters is QLineEdit's own, so an ordinary box behaves
// exactly as a QLineEdit; a longer one is shown through a window of about
// kWindowLength characters around the caret, which moves along with the
// caret. wholeText() is the box's text, whatever its length; QLineEdit's
// text() is the part shown. Editing works on the whole text: typing, Delete
// and Backspace, Home and End, select all (Ctrl+A, the context menu, the
// focus), copy, cut and paste (Ctrl+V, the context menu, the middle button).
// The undo history restarts when the window moves. A long text dropped
// into the box goes through QLineEdit whole once, slowly, and is then shown
// through a window too.
// Example: after setWholeText of ten million "7"s and selectWholeText(),
// typing "5" leaves wholeText() == "5".
class LongTextLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Texts up to this length are shown whole.
  static constexpr qsizetype kWholeShownLength = 16384;
  // The length of the window a longer text is shown through.
  static constexpr qsizetype kWindowLength = 8192;

  explicit LongTextLineEdit(QWidget* parent = nullptr);

  // The box's whole text.
  const QString& wholeText() const { return whole_; }
  // Brings `utf8`, the caller's UTF-8 copy of the whole text, up to date:
  // it is converted again only when the text changed since the last call,
  // in place, so a string kept between calls reuses its memory. The caller
  // passes the same string every time.
  // Example: after setWholeText("15"), updateUtf8(copy) sets copy to "15";
  // a second call, the text unchanged, leaves copy untouched.
  void updateUtf8(std::string& utf8) const;
  // Replaces the whole text; the caret goes to its end, as with setText.
  void setWholeText(const QString& text);
  // Selects the whole text, the caret at its end.
  void selectWholeText();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool IsWindowed() const { return shownLength_ != whole_.size(); }
  qsizetype Caret() const { return start_ + cursorPosition(); }
  qsizetype Anchor() const;
  bool SelectionLeavesWindow() const { return outerAnchor_.has_value(); }
  QString SelectedWholeText() const;

  void AdoptShownText();
  void SyncWithShownText();
  void KeepOuterAnchorIfStillSelected();
  void RecentreIfCaretNearEdge();
  void Show(qsizetype caret, qsizetype anchor);

  // The context menu of Qt's QLineEdit, its entries acting on the whole
  // text; each entry's object name is its role ("edit-copy", ...).
  QMenu* CreateContextMenu();
  // Runs a chosen entry's edit: `shownEdit`, QLineEdit's own, while QLineEdit
  // holds the whole text, `wholeEdit` while it shows a window of it.
  // Example: Copy with a window shown copies the whole selection.
  void RunMenuEdit(const std::function<void()>& shownEdit, const std::function<void()>& wholeEdit);

  bool MovesCaretToEnd(const QKeyEvent& event, qsizetype& caret, bool& select) const;
  void ReplaceSelection(const QString& text);
  void CopySelection();
  void CutSelection();
  void DeleteSelection();
  bool TooLongForQLineEdit(const QString& inserted) const;
  void Paste();

  QString whole_;
  qsizetype start_ = 0;        // where the shown window starts in whole_
  qsizetype shownLength_ = 0;  // how much of whole_ QLineEdit was given
  // The selection's anchor, in whole_, when it lies outside the window; the
  // shown selection then runs from the window's edge to the caret.
  std::optional<qsizetype> outerAnchor_;
  // The text updateUtf8() last converted, which shares whole_'s characters
  // for as long as whole_ is unchanged.
  mutable QString utf8Source_;
  mutable bool utf8Converted_ = false;
  bool showing_ = false;  // while this box itself gives QLineEdit a text
  int eventDepth_ = 0;    // > 0 while an event of the box is being handled
};
