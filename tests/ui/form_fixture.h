// SPDX-License-Identifier: MIT
// Shared ground for the window tests: the window started as the program
// starts it, its controls found by their names, and the pane read back.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>

#include <memory>

#include "form1.h"

class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QWidget;

// Prepares the test application as main() prepares the program's, the
// portable part alone (the Linux desktop's frame query is the program's X11
// start-up's, x11/x11_start_up.h); call from initTestCase().
void PrepareTestApplication();

// Where the keyboard focus stands once the window is up: where the program
// puts it (Edit1, its text selected), or on Button1, so that no box shows a
// caret or a selection (for tests that look at the pixels of the boxes).
enum class StartFocus { AsTheProgramPutsIt, OnButton1 };

// One started window. The primary attribute belongs to the program, not to a
// window, so each start sets it back to what the program starts with.
class StartedForm {
 public:
  explicit StartedForm(StartFocus focus = StartFocus::AsTheProgramPutsIt);
  ~StartedForm();

  TForm1& form() { return *form_; }

  // The control named `name`; fails the test when there is none of type T.
  template <typename T>
  T* control(const char* name) const {
    T* found = form_->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
      qFatal("no control %s of the expected kind", name);
    }
    return found;
  }

  template <typename T>
  T* control(const QString& name) const {
    return control<T>(name.toLatin1().constData());
  }

  QWidget* widget(const char* name) const { return control<QWidget>(name); }
  QWidget* widget(const QString& name) const { return control<QWidget>(name); }
  QPlainTextEdit* pane() const;
  QString paneText() const;

  // Clicks `name` with the left button at its centre (or at `position`).
  void click(const char* name, QPoint position = QPoint()) const;
  // Replaces an edit box's text the way a user does: click, select all, type.
  void retype(const char* editName, const QString& text) const;

 private:
  std::unique_ptr<TForm1> form_;
};

// The centre of one part of a horizontal scroll bar (an arrow, the track on
// either side of the thumb, or the thumb), where a user would click it.
QPoint ScrollBarPartCentre(const QScrollBar& bar, QStyle::SubControl part);

// `lines` joined by line breaks, each one ended by a line break.
QString Lines(const QStringList& lines);

// The fifteen lines that Start calculation appends for the untouched inputs.
QStringList DefaultLevel1Report();
