// SPDX-License-Identifier: MIT
// Texts of millions of characters in the window: an edit box keeps the
// whole text and edits it whole while showing only a part, the calculation
// reads it whole, and a report ends a huge line in the pane as any other.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <string>

#include "form_fixture.h"
#include "long_text_line_edit.h"

namespace {

constexpr qsizetype kHugeLength = 10'000'000;

// Ten million characters with different ends, so that a cut-off start or
// end shows.
QString HugeText() { return u'a' + QString(kHugeLength, u'7') + u'z'; }

enum class Entry { kSetByCode, kPasted };

// Puts `text` into the box as code or as a user with the clipboard does.
void Enter(StartedForm& started, const char* name, const QString& text, Entry entry) {
  auto* box = started.control<LongTextLineEdit>(name);
  if (entry == Entry::kSetByCode) {
    box->setText(text);
    QCoreApplication::processEvents();
    return;
  }
  QGuiApplication::clipboard()->setText(text);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Puts a box into the state a test looks at.
using BoxSetup = void (*)(QLineEdit&);

// Opens `box`'s context menu as a right click in its middle does; null when
// no menu opened. The caller closes it.
QMenu* OpenContextMenu(QLineEdit& box) {
  const QPoint middle = box.rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, box.mapToGlobal(middle));
  QCoreApplication::sendEvent(&box, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The menu as a user reads it: each entry's caption with "(disabled)" after
// a greyed one, and "--" for a separator.
QStringList Entries(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      entries << QStringLiteral("--");
    } else {
      entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
  }
  return entries;
}

// The entry of `menu` whose object name is `role`, or null.
QAction* EntryOfRole(const QMenu& menu, const QString& role) {
  for (QAction* action : menu.actions()) {
    if (action->objectName() == role) return action;
  }
  return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(BoxSetup)

class LongTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  void theCalculationReadsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QStringList>("report");
    const QString zeros15 = QString(kHugeLength, u'0') + QStringLiteral("15");
    const QStringList error = {QStringLiteral("-------------------------------"),
                               QStringLiteral("出错，请检查输入数值")};
    QTest::newRow("digits that convert, set")
        << zeros15 << Entry::kSetByCode << DefaultLevel1Report();
    QTest::newRow("digits that convert, pasted")
        << zeros15 << Entry::kPasted << DefaultLevel1Report();
    QTest::newRow("no number, pasted") << HugeText() << Entry::kPasted << error;
  }

  void theCalculationReadsTheWholeText() {
    QFETCH(QString, text);
    QFETCH(Entry, entry);
    QFETCH(QStringList, report);
    StartedForm started;
    Enter(started, "Edit1", text, entry);
    auto* box = started.control<LongTextLineEdit>("Edit1");
    QCOMPARE(box->wholeText(), text);
    QVERIFY(box->text().size() <= LongTextLineEdit::kWholeShownLength);
    started.click("Button1");
    QCOMPARE(started.paneText(), Lines(report));
  }

  void editingKeysWorkOnTheWholeText_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");
    const QString huge = HugeText();
    const QString unchanged = QStringLiteral("clipboard");
    // Keys: H Home, E End, S Shift+Home, A Ctrl+A, C Ctrl+C, X Ctrl+X,
    // V Ctrl+V, B Backspace, D Delete, T Tab out and Shift+Tab back in,
    // < Left; any other character is typed.
    QTest::newRow("select all on focus, type") << "T5"
                                               << "5" << unchanged;
    QTest::newRow("Home, type") << "H1" << u'1' + huge << unchanged;
    QTest::newRow("End, Backspace") << "EB" << huge.chopped(1) << unchanged;
    QTest::newRow("Home, Delete") << "HD" << huge.mid(1) << unchanged;
    QTest::newRow("Shift+Home from the end, copy") << "ESC" << huge << huge;
    QTest::newRow("select all, cut, paste twice") << "AXVV" << huge + huge << huge;
    QTest::newRow("select all, Left, type") << "A<1" << huge.chopped(1) + u'1' + u'z' << unchanged;
  }

  void editingKeysWorkOnTheWholeText() {
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    StartedForm started;
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    auto* box = started.control<LongTextLineEdit>("Edit1");
    box->setWholeText(HugeText());
    QTest::mouseClick(box, Qt::LeftButton);
    for (const QChar key : keys) {
      switch (key.unicode()) {
        case 'H':
          QTest::keyClick(box, Qt::Key_Home);
          break;
        case 'E':
          QTest::keyClick(box, Qt::Key_End);
          break;
        case 'S':
          QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
          break;
        case 'A':
          QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
          break;
        case 'C':
          QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
          break;
        case 'X':
          QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
          break;
        case 'V':
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
          break;
        case 'B':
          QTest::keyClick(box, Qt::Key_Backspace);
          break;
        case 'D':
          QTest::keyClick(box, Qt::Key_Delete);
          break;
        case '<':
          QTest::keyClick(box, Qt::Key_Left);
          break;
        case 'T':
          QTest::keyClick(box, Qt::Key_Tab);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
          QCOMPARE(QApplication::focusWidget(), box);
          break;
        default:
          QTest::keyClicks(box, QString(key));
      }
    }
    QCOMPARE(box->wholeText().size(), after.size());
    QVERIFY(box->wholeText() == after);
    QVERIFY(QGuiApplication::clipboard()->text() == clipboard);
    QVERIFY(box->text().size() <= LongTextLineEdit::kWholeShownLength);
  }

  // The menu of an ordinary box is Qt's own: the same entries, captions,
  // shortcuts and states as QLineEdit's, whatever the box holds.
  void theContextMenuIsQtsOwn_data() {
    QTest::addColumn<BoxSetup>("setup");
    QTest::newRow("empty, nothing on the clipboard") << BoxSetup([](QLineEdit& box) {
      QGuiApplication::clipboard()->clear();
      box.clear();
    });
    QTest::newRow("nothing selected")
        << BoxSetup([](QLineEdit& box) { box.setText(QStringLiteral("15")); });
    QTest::newRow("part selected") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      box.setSelection(0, 1);
    });
    QTest::newRow("all selected") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      box.selectAll();
    });
    QTest::newRow("typed, so undo") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      QTest::keyClicks(&box, QStringLiteral("7"));
    });
    QTest::newRow("undone, so redo") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      QTest::keyClicks(&box, QStringLiteral("7"));
      box.undo();
    });
    QTest::newRow("read-only, part selected") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      box.setSelection(0, 1);
      box.setReadOnly(true);
    });
    QTest::newRow("password, part selected") << BoxSetup([](QLineEdit& box) {
      box.setText(QStringLiteral("15"));
      box.setSelection(0, 1);
      box.setEchoMode(QLineEdit::Password);
    });
  }

  void theContextMenuIsQtsOwn() {
    QFETCH(BoxSetup, setup);
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    LongTextLineEdit box;
    box.show();
    setup(box);
    const std::unique_ptr<QMenu> qts(box.createStandardContextMenu());
    QMenu* shown = OpenContextMenu(box);
    QVERIFY(shown != nullptr);
    QCOMPARE(Entries(*shown), Entries(*qts));
    shown->close();
  }

  // The entries, in Chinese, in the order users know them.
  void theContextMenuKeepsItsEntriesInOrder() {
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    LongTextLineEdit box;
    box.show();
    box.setText(QStringLiteral("15"));
    QTest::keyClicks(&box, QStringLiteral("7"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, QStringLiteral("8"));
    box.undo();
    box.setSelection(0, 1);
    QMenu* menu = OpenContextMenu(box);
    QVERIFY(menu != nullptr);
    QCOMPARE(Entries(*menu),
             QStringList({"撤消(&U)\tCtrl+Z", "重做(&R)\tCtrl+Y", "--", "剪切(&T)\tCtrl+X",
                          "复制(&C)\tCtrl+C", "粘贴(&P)\tCtrl+V", "删除", "--", "全选\tCtrl+A"}));
    menu->close();
  }

  // On a long text every entry acts on the whole text, and none hands
  // QLineEdit more than a window of it, not even for a moment. A step
  // chooses the menu entry of that role, or, after "key ", presses a key
  // sequence.
  void theContextMenuActsOnTheWholeText_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");
    const QString huge = HugeText();
    const QString unchanged = QStringLiteral("clipboard");
    QTest::newRow("select all, copy")
        << QStringList{"edit-select-all", "edit-copy"} << huge << huge;
    QTest::newRow("select all, cut, paste into the empty box twice")
        << QStringList{"edit-select-all", "edit-cut", "edit-paste", "edit-paste"} << huge + huge
        << huge;
    QTest::newRow("select all, delete")
        << QStringList{"edit-select-all", "edit-delete"} << QString() << unchanged;
    QTest::newRow("select all, paste over it")
        << QStringList{"edit-select-all", "edit-paste"} << unchanged << unchanged;
    QTest::newRow("paste at the end") << QStringList{"edit-paste"} << huge + unchanged << unchanged;
    QTest::newRow("type, undo") << QStringList{"key 5", "edit-undo"} << huge << unchanged;
    QTest::newRow("type, undo, redo")
        << QStringList{"key 5", "edit-undo", "edit-redo"} << huge + u'5' << unchanged;
    // The selection fills the window but leaves out the last character.
    QTest::newRow("all but the end selected, select all, copy")
        << QStringList{"key Left", "key Shift+Home", "edit-select-all", "edit-copy"} << huge
        << huge;
  }

  void theContextMenuActsOnTheWholeText() {
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    qsizetype longestShown = 0;  // outlives the box that reports to it
    StartedForm started;
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    auto* box = started.control<LongTextLineEdit>("Edit1");
    box->setWholeText(HugeText());
    connect(box, &QLineEdit::textChanged, box, [&longestShown](const QString& shown) {
      longestShown = std::max(longestShown, shown.size());
    });
    for (const QString& step : steps) {
      if (step.startsWith(QStringLiteral("key "))) {
        QTest::keySequence(box, QKeySequence(step.mid(4)));
      } else {
        QMenu* menu = OpenContextMenu(*box);
        QVERIFY(menu != nullptr);
        QAction* entry = EntryOfRole(*menu, step);
        QVERIFY2(entry != nullptr && entry->isEnabled(), qPrintable(step));
        entry->trigger();
        menu->close();
      }
      QVERIFY2(longestShown <= LongTextLineEdit::kWholeShownLength, qPrintable(step));
    }
    QCOMPARE(box->wholeText().size(), after.size());
    QVERIFY(box->wholeText() == after);
    QVERIFY(QGuiApplication::clipboard()->text() == clipboard);
  }

  // The copy the calculation reads is QString's own UTF-8, whatever lies
  // where the conversion cuts the text into pieces (a surrogate pair across
  // the cut, halves of pairs alone), and it follows every change, back to an
  // empty box too.
  void theUtf8CopyFollowsTheText_data() {
    QTest::addColumn<QString>("text");
    const QString pair = QStringLiteral("\U0001F600");
    const QString run(16383, u'a');
    QTest::newRow("a pair across the cut") << run + pair + QStringLiteral("é");
    QTest::newRow("a lone high half at the cut") << run + pair.front() + QStringLiteral("b");
    QTest::newRow("a lone high half at the end") << run + u'b' + pair.front();
    QTest::newRow("a lone low half after the cut") << run + u'b' + pair.back() + pair;
    QTest::newRow("long, every kind")
        << (pair + u'中' + QString(100'000, u'7')).repeated(3) + pair.front();
    QTest::newRow("empty") << QString();
  }

  void theUtf8CopyFollowsTheText() {
    QFETCH(QString, text);
    LongTextLineEdit box;
    std::string copy = "stale";
    box.setWholeText(text);
    box.updateUtf8(copy);
    QCOMPARE(copy, text.toStdString());
    box.setWholeText(text + u'1');
    box.updateUtf8(copy);
    QCOMPARE(copy, (text + u'1').toStdString());
    box.setWholeText(QString());
    box.updateUtf8(copy);
    QCOMPARE(copy, std::string());
  }

  // The user's long line without a final break: the report starts on the
  // next line, and the long line is still wrapped at the pane's width.
  void aReportEndsAHugeLineInThePane() {
    StartedForm started;
    const QString line(1'000'000, u'7');
    started.pane()->setPlainText(line);
    started.click("Button1");
    const QString text = started.paneText();
    QVERIFY(text.startsWith(line));
    // Each line is a break and the line: the pane ends without a break.
    QCOMPARE(text.mid(line.size()), u'\n' + Lines(DefaultLevel1Report()).chopped(1));
    const QTextBlock first = started.pane()->document()->firstBlock();
    QVERIFY(first.layout()->lineCount() > 1000);
  }
};

QTEST_MAIN(LongTextTest)
#include "long_text_test.moc"
