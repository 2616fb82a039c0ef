// SPDX-License-Identifier: MIT
// The window's commands as a user gives them: Start calculation, Clear and
// About, the level scroll bar and the attribute buttons changing the next
// report, and the pane's append rule after text the user typed.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"
#include "primary_attribute_state.h"

namespace {

const QString kSeparator = QStringLiteral("-------------------------------");
const QString kErrorLine = QStringLiteral("出错，请检查输入数值");

QStringList AboutText() {
  return {kSeparator,
          QStringLiteral("Tolvaris制作 欢迎访问百度Tolvaris贴吧和Dota玩家贴吧"),
          QStringLiteral("·程序未对任何输入数值进行范围判断，所以输入时请自觉输入合理数值，"
                         "当数值为空时请保证输入框内是0"),
          QStringLiteral("·程序默认的数值为67C风行者数据，注意多数英雄的基础攻击间隔是1.7"),
          QStringLiteral("·初始防护值不是初始护甲值，请注意"),
          QStringLiteral("·可能在四舍五入等地方有少许误差，仅仅作为参考！！若有疑问，欢迎讨论~~"),
          QString(),
          QStringLiteral("Tolvaris  10.6.15")};
}

// Raises the level by clicking the scroll bar's right arrow.
void RaiseLevelTo(const StartedForm& started, int level) {
  auto* bar = started.control<QScrollBar>("ScrollBar1");
  const QPoint arrow = ScrollBarPartCentre(*bar, QStyle::SC_ScrollBarAddLine);
  while (bar->value() < level) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
  }
}

// Types into the pane at its end, as a user does after clicking in it.
void TypeIntoPane(const StartedForm& started, const QString& text) {
  QPlainTextEdit* pane = started.pane();
  QTest::mouseClick(pane->viewport(), Qt::LeftButton);
  QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(pane, text);
}

}  // namespace

class FormCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  void startCalculationWithTheDefaultsAppendsTheLevel1Report() {
    StartedForm started;
    started.click("Button1");
    QCOMPARE(started.paneText(), Lines(DefaultLevel1Report()));
    started.click("Button1");
    QCOMPARE(started.paneText(), Lines(DefaultLevel1Report() + DefaultLevel1Report()));
  }

  // Whatever box holds what: the report stops with the two error lines below
  // what the pane already held, and the window stays usable.
  void aBadBoxAppendsOnlyTheTwoErrorLines_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters in an integer box") << "Edit1"
                                               << "abc";
    QTest::newRow("empty real box") << "Edit4"
                                    << "";
    QTest::newRow("last box read") << "Edit8"
                                   << "1,5x";
  }

  void aBadBoxAppendsOnlyTheTwoErrorLines() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    StartedForm started;
    started.click("Button3");
    const QString before = started.paneText();
    started.retype(edit.toLatin1().constData(), text);
    started.click("Button1");
    QCOMPARE(started.paneText(), before + Lines({kSeparator, kErrorLine}));
  }

  void levelAndAttributeChangeTheNextReport_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("levelLine");
    QTest::addColumn<QString>("attackLine");
    QTest::newRow("strength 6") << "RadioButton1" << 6 << "6等级时英雄"
                                << "攻击力:56～68+0";
    QTest::newRow("agility 6") << "RadioButton2" << 6 << "6等级时英雄"
                               << "攻击力:50～62+0";
    QTest::newRow("intelligence 1") << "RadioButton3" << 1 << "1等级时英雄"
                                    << "攻击力:44～56+0";
  }

  void levelAndAttributeChangeTheNextReport() {
    QFETCH(QString, radio);
    QFETCH(int, level);
    QFETCH(QString, levelLine);
    QFETCH(QString, attackLine);
    StartedForm started;
    started.click(radio.toLatin1().constData());
    RaiseLevelTo(started, level);
    QCOMPARE(started.control<QLabel>("Label12")->text(),
             QStringLiteral("当前等级") + QString::number(level));
    started.click("Button1");
    const QStringList lines = started.paneText().split(u'\n');
    QCOMPARE(lines.size(), 16);  // fifteen lines and the empty rest after the last break
    QCOMPARE(lines[1], levelLine);
    QCOMPARE(lines[5], attackLine);
  }

  void aboutOnAnEmptyPaneAppendsTheEightLines() {
    StartedForm started;
    started.click("Button3");
    QCOMPARE(started.paneText(), Lines(AboutText()));
  }

  void aboutTwiceThenAReportStackUp() {
    StartedForm started;
    started.click("Button3");
    started.click("Button3");
    started.click("Button1");
    QCOMPARE(started.paneText(), Lines(AboutText() + AboutText() + DefaultLevel1Report()));
  }

  void clearEmptiesThePaneWhateverItHolds() {
    StartedForm started;
    started.click("Button2");
    QVERIFY(started.paneText().isEmpty());
    started.click("Button1");
    TypeIntoPane(started, QStringLiteral("my notes"));
    started.click("Button2");
    QVERIFY(started.paneText().isEmpty());
    QCOMPARE(started.control<QLabel>("Label12")->text(), QStringLiteral("当前等级1"));
    started.click("Button1");
    QCOMPARE(started.paneText(), Lines(DefaultLevel1Report()));
  }

  // Typed text without a final line break: the next line still starts on a
  // line of its own, and the About text's empty line only ends the line
  // before it.
  void appendingAfterTypedTextKeepsLinesApart() {
    StartedForm started;
    TypeIntoPane(started, QStringLiteral("abc"));
    started.click("Button3");
    QStringList about = AboutText();
    about.removeAt(6);
    QCOMPARE(started.paneText(), QStringLiteral("abc\n") + Lines(about));
    TypeIntoPane(started, QStringLiteral("def"));
    started.click("Button1");
    QCOMPARE(started.paneText(), QStringLiteral("abc\n") + Lines(about) + QStringLiteral("def\n") +
                                     DefaultLevel1Report().join(u'\n'));
  }

  // Ctrl+Z after a calculation leaves the report whole: only what the user
  // typed is undoable, and the command ended that history.
  void undoAfterAReportLeavesItWhole() {
    StartedForm started;
    TypeIntoPane(started, QStringLiteral("abc"));
    QTest::keyClick(started.pane(), Qt::Key_Return);
    started.click("Button1");
    const QString shown = started.paneText();
    QTest::keyClick(started.pane(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(started.paneText(), shown);
    QCOMPARE(started.pane()->document()->availableUndoSteps(), 0);
  }

  // A full pane scrolls once for the fifteen lines of a report, not once a
  // line.
  void aReportScrollsAFullPaneOnce() {
    StartedForm started;
    for (int i = 0; i < 10; ++i) started.click("Button3");
    QPlainTextEdit* pane = started.pane();
    int scrolls = 0;
    connect(pane, &QPlainTextEdit::updateRequest,
            [&](const QRect&, int dy) { scrolls += dy != 0; });
    started.click("Button1");
    QCOMPARE(scrolls, 1);
    QVERIFY(pane->viewport()->rect().contains(pane->cursorRect()));
  }

  // Copying the pane gives its lines with line breaks, whatever the pane
  // holds them with.
  void copiedReportLinesEndWithLineBreaks() {
    StartedForm started;
    started.click("Button1");
    started.pane()->selectAll();
    started.pane()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), Lines(DefaultLevel1Report()));
  }

  void theCaretFollowsTheAppendedText() {
    StartedForm started;
    started.click("Button3");
    QTextCursor caret = started.pane()->textCursor();
    QVERIFY(caret.atEnd());
    QVERIFY(!caret.hasSelection());
  }
};

QTEST_MAIN(FormCommandsTest)
#include "form_commands_test.moc"
