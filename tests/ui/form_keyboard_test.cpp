// SPDX-License-Identifier: MIT
// The window under the keyboard and the mouse, where Qt's own controls
// behave otherwise than the calculator's users expect: the tab order with
// only the checked radio button in it, radio buttons checked by the
// keyboard and firing once, the level scroll bar's one-level steps, Enter
// and Space on buttons, Tab and Enter in the pane, and edit boxes selected
// when Tab reaches them.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"
#include "primary_attribute_state.h"

namespace {

// The Tab cycle from Edit1, with the checked radio button at `radio`.
QStringList TabCycle(const QString& radio) {
  return {"Edit1",  "Edit2",  "Edit3",   "Edit4",  "Edit5",   "Edit6",  "ScrollBar1", "Edit10",
          "Edit11", "Edit12", "Edit13",  radio,    "Edit14",  "Edit15", "Edit16",     "Edit17",
          "Edit18", "Edit19", "Edit20",  "Edit21", "Edit22",  "Edit23", "Edit24",     "Edit25",
          "Edit26", "Edit27", "Edit9",   "Edit28", "Button1", "Memo1",  "Button2",    "Button3",
          "Edit7",  "Edit8",  "Button4", "Edit1"};
}

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Presses `key` on the focused control `count` times and names each control
// the focus reaches.
QStringList FocusTrail(Qt::Key key, int count) {
  QStringList trail{FocusName()};
  for (int i = 0; i < count; ++i) {
    QTest::keyClick(QApplication::focusWidget(), key);
    trail << FocusName();
  }
  return trail;
}

void FocusByTab(const char* name) {
  for (int i = 0; i < 40 && FocusName() != QLatin1String(name); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(FocusName(), QString::fromLatin1(name));
}

}  // namespace

class FormKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  void tabVisitsTheControlsInOrderAndShiftTabGoesBack_data() {
    QTest::addColumn<QString>("checkedRadio");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("at start") << "RadioButton3"
                              << "";
    QTest::newRow("intelligence clicked") << "RadioButton3"
                                          << "RadioButton3";
    QTest::newRow("strength clicked") << "RadioButton1"
                                      << "RadioButton1";
    QTest::newRow("agility clicked") << "RadioButton2"
                                     << "RadioButton2";
  }

  void tabVisitsTheControlsInOrderAndShiftTabGoesBack() {
    QFETCH(QString, checkedRadio);
    QFETCH(QString, clicked);
    StartedForm started;
    if (!clicked.isEmpty()) {
      started.click(clicked.toLatin1().constData());
    }
    started.control<QLineEdit>("Edit1")->setFocus(Qt::MouseFocusReason);
    const QStringList forward = TabCycle(checkedRadio);
    QCOMPARE(FocusTrail(Qt::Key_Tab, forward.size() - 1), forward);
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(FocusTrail(Qt::Key_Backtab, backward.size() - 1), backward);
  }

  void tabAndShiftTabSelectAnEditBoxsWholeText() {
    StartedForm started;
    QTest::keyClick(started.widget("Edit1"), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(started.control<QLineEdit>("Edit2")->selectedText(), QStringLiteral("17"));
    QTest::keyClick(started.widget("Edit2"), Qt::Key_Backtab);
    QCOMPARE(started.control<QLineEdit>("Edit1")->selectedText(), QStringLiteral("15"));
    QTest::keyClick(started.widget("Edit1"), Qt::Key_Backtab);
    QCOMPARE(FocusName(), QStringLiteral("Button4"));
    QTest::keyClick(started.widget("Button4"), Qt::Key_Backtab);
    QCOMPARE(started.control<QLineEdit>("Edit8")->selectedText(), QStringLiteral("1.50"));
  }

  // The arrow keys move through the radio buttons in their order, wrapping
  // at the ends, and check the one they reach; its handler runs once.
  void arrowKeysFollowTheButtonOrderAndWrap_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");  // from RadioButton3, the button checked at start
    QTest::addColumn<int>("attribute");
    QTest::newRow("Up") << int(Qt::Key_Up) << "RadioButton2" << 2;
    QTest::newRow("Left") << int(Qt::Key_Left) << "RadioButton2" << 2;
    QTest::newRow("Down wraps") << int(Qt::Key_Down) << "RadioButton1" << 1;
    QTest::newRow("Right wraps") << int(Qt::Key_Right) << "RadioButton1" << 1;
  }

  void arrowKeysFollowTheButtonOrderAndWrap() {
    QFETCH(int, key);
    QFETCH(QString, reached);
    QFETCH(int, attribute);
    StartedForm started;
    FocusByTab("RadioButton3");
    auto* target = started.control<QAbstractButton>(reached.toLatin1().constData());
    QSignalSpy fired(target, SIGNAL(becameChecked()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(FocusName(), reached);
    QVERIFY(target->isChecked());
    QCOMPARE(fired.count(), 1);
    QCOMPARE(int(CurrentPrimaryAttribute()), attribute);
  }

  // A press on an unchecked button released outside it gives the button the
  // focus without checking it; the keyboard moving the focus onto the next
  // unchecked button checks that one.
  void keyboardFocusOnAnUncheckedRadioButtonChecksIt() {
    StartedForm started;
    auto* strength = started.control<QAbstractButton>("RadioButton1");
    auto* agility = started.control<QAbstractButton>("RadioButton2");
    QTest::mousePress(strength, Qt::LeftButton, Qt::NoModifier, strength->rect().center());
    QTest::mouseRelease(strength, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QCOMPARE(FocusName(), QStringLiteral("RadioButton1"));
    QVERIFY(!strength->isChecked());
    QSignalSpy fired(agility, SIGNAL(becameChecked()));
    QTest::keyClick(strength, Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("RadioButton2"));
    QVERIFY(agility->isChecked());
    QCOMPARE(fired.count(), 1);
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Agility);
  }

  // Holding the focus does not make an unchecked button a Tab stop: Tab
  // moves on to the next stop, and Shift+Tab comes back to the checked one.
  void anUncheckedRadioButtonWithTheFocusIsNoTabStop() {
    StartedForm started;
    auto* strength = started.control<QAbstractButton>("RadioButton1");
    QTest::mousePress(strength, Qt::LeftButton, Qt::NoModifier, strength->rect().center());
    QTest::mouseRelease(strength, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QCOMPARE(FocusName(), QStringLiteral("RadioButton1"));
    QCOMPARE(FocusTrail(Qt::Key_Tab, 2), QStringList({"RadioButton1", "RadioButton3", "Edit14"}));
    QCOMPARE(FocusTrail(Qt::Key_Backtab, 2), QStringList({"Edit14", "RadioButton3", "Edit13"}));
    QVERIFY(!strength->isChecked());
  }

  // A click on an unfocused, unchecked button fires its handler once; a click
  // on the checked one fires nothing; becoming unchecked fires nothing.
  void radioButtonClicksFireOnlyOnBecomingChecked() {
    StartedForm started;
    QList<QSignalSpy*> spies;
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
      spies << new QSignalSpy(started.widget(name), SIGNAL(becameChecked()));
    }
    started.click("RadioButton3");
    QCOMPARE(spies[2]->count(), 0);
    started.click("RadioButton1");
    QCOMPARE(spies[0]->count(), 1);
    QCOMPARE(spies[2]->count(), 0);
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Strength);
    started.click("RadioButton1");
    QCOMPARE(spies[0]->count(), 1);
    started.click("RadioButton3");
    QCOMPARE(spies[2]->count(), 1);
    QCOMPARE(spies[0]->count(), 1);
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Intelligence);
    qDeleteAll(spies);
  }

  // Arrows and the track each move one level; at an end nothing happens.
  void scrollBarClicksMoveExactlyOneLevel_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("to");
    QTest::newRow("right arrow") << 10 << int(QStyle::SC_ScrollBarAddLine) << 11;
    QTest::newRow("left arrow") << 10 << int(QStyle::SC_ScrollBarSubLine) << 9;
    QTest::newRow("track right of the thumb") << 10 << int(QStyle::SC_ScrollBarAddPage) << 11;
    QTest::newRow("track left of the thumb") << 10 << int(QStyle::SC_ScrollBarSubPage) << 9;
    QTest::newRow("left arrow at 1") << 1 << int(QStyle::SC_ScrollBarSubLine) << 1;
    QTest::newRow("right arrow at 25") << 25 << int(QStyle::SC_ScrollBarAddLine) << 25;
    QTest::newRow("track at 1") << 1 << int(QStyle::SC_ScrollBarAddPage) << 2;
  }

  void scrollBarClicksMoveExactlyOneLevel() {
    QFETCH(int, from);
    QFETCH(int, part);
    QFETCH(int, to);
    StartedForm started;
    auto* bar = started.control<QScrollBar>("ScrollBar1");
    bar->setValue(from);
    QSignalSpy changes(bar, &QScrollBar::valueChanged);
    const QPoint where = ScrollBarPartCentre(*bar, QStyle::SubControl(part));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, where);
    QCOMPARE(bar->value(), to);
    QCOMPARE(changes.count(), from == to ? 0 : 1);
    QCOMPARE(started.control<QLabel>("Label12")->text(),
             QStringLiteral("当前等级") + QString::number(to));
  }

  // Dragging the thumb from 1 to 25 shows every level on the way, once.
  void draggingTheThumbShowsEveryLevel() {
    StartedForm started;
    auto* bar = started.control<QScrollBar>("ScrollBar1");
    auto* label = started.control<QLabel>("Label12");
    QStringList shown;
    connect(bar, &QScrollBar::valueChanged, label, [&] { shown << label->text(); });
    const QPoint start = ScrollBarPartCentre(*bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    for (int x = start.x(); x <= bar->width(); ++x) {
      QTest::mouseMove(bar, QPoint(x, start.y()));
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width(), start.y()));
    QStringList expected;
    for (int level = 2; level <= 25; ++level) {
      expected << QStringLiteral("当前等级") + QString::number(level);
    }
    QCOMPARE(shown, expected);
  }

  // With the focus on the scroll bar, the keys move the level as on every
  // classic desktop scroll bar.
  void scrollBarKeysMoveTheLevel_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Right") << int(Qt::Key_Right) << 11;
    QTest::newRow("Down") << int(Qt::Key_Down) << 11;
    QTest::newRow("Left") << int(Qt::Key_Left) << 9;
    QTest::newRow("Up") << int(Qt::Key_Up) << 9;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 11;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 9;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 25;
  }

  void scrollBarKeysMoveTheLevel() {
    QFETCH(int, key);
    QFETCH(int, to);
    StartedForm started;
    FocusByTab("ScrollBar1");
    auto* bar = started.control<QScrollBar>("ScrollBar1");
    bar->setValue(10);
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), to);
    QCOMPARE(started.control<QLabel>("Label12")->text(),
             QStringLiteral("当前等级") + QString::number(to));
  }

  // Qt would jump to the pointer on a middle click in the track.
  void aMiddleClickInTheTrackLeavesTheLevel() {
    StartedForm started;
    auto* bar = started.control<QScrollBar>("ScrollBar1");
    const QPoint track = ScrollBarPartCentre(*bar, QStyle::SC_ScrollBarAddPage);
    QTest::mouseClick(bar, Qt::MiddleButton, Qt::NoModifier, track);
    QCOMPARE(bar->value(), 1);
  }

  // Enter and Space press the focused button; Escape presses none.
  void keysOnAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
  }

  void keysOnAFocusedButton() {
    QFETCH(int, key);
    QFETCH(bool, presses);
    StartedForm started;
    FocusByTab("Button3");
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(started.widget("Button3"), Qt::Key(key), modifiers);
    QCOMPARE(started.paneText().count(u'\n'), presses ? 8 : 0);
  }

  // The window activated again gives the focus back to the box that had it,
  // with its whole text selected, even after a click had left only a caret.
  void reactivationSelectsTheFocusedBoxsWholeText() {
    StartedForm started;
    auto* box = started.control<QLineEdit>("Edit4");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->hasSelectedText());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    started.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&started.form()));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("2.5"));
  }

  // The scroll bar and the pane look different while they have the focus.
  void theScrollBarAndThePaneShowTheFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("scroll bar") << "ScrollBar1";
    QTest::newRow("pane") << "Memo1";
  }

  void theScrollBarAndThePaneShowTheFocus() {
    QFETCH(QString, name);
    StartedForm started;
    QWidget* control = started.widget(name.toLatin1().constData());
    const QImage unfocused = control->grab().toImage();
    FocusByTab(name.toLatin1().constData());
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(control->grab().toImage() != unfocused);
    FocusByTab("Edit1");
    QCOMPARE(control->grab().toImage(), unfocused);
  }

  // With no default button, Enter or Escape in an edit box presses nothing.
  void enterAndEscapeInAnEditBoxPressNoButton() {
    StartedForm started;
    QTest::keyClick(started.widget("Edit1"), Qt::Key_Return);
    QTest::keyClick(started.widget("Edit1"), Qt::Key_Escape);
    QVERIFY(started.paneText().isEmpty());
  }

  void tabLeavesThePaneAndEnterBreaksTheLine() {
    StartedForm started;
    FocusByTab("Memo1");
    QTest::keyClicks(started.pane(), QStringLiteral("ab"));
    QTest::keyClick(started.pane(), Qt::Key_Return);
    QTest::keyClicks(started.pane(), QStringLiteral("cd"));
    QCOMPARE(started.paneText(), QStringLiteral("ab\ncd"));
    QTest::keyClick(started.pane(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Button2"));
    QCOMPARE(started.paneText(), QStringLiteral("ab\ncd"));
  }
};

QTEST_MAIN(FormKeyboardTest)
#include "form_keyboard_test.moc"
