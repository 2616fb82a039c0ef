// SPDX-License-Identifier: MIT
// The pane's append rule on a bare text pane, and the report sink that
// uses it: where each appended line lands after whatever the pane held.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "pane_append.h"
#include "pane_report_sink.h"

class PaneAppendTest : public QObject {
  Q_OBJECT

 private slots:
  void appendedLinesLandOnLinesOfTheirOwn_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("appended");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty pane") << "" << QStringList{"a"} << "a\n";
    QTest::newRow("empty text adds an empty line") << "" << QStringList{""} << "\n";
    QTest::newRow("after a line break") << "x\n" << QStringList{"a", "b"} << "x\na\nb\n";
    QTest::newRow("after an empty line") << "x\n\n" << QStringList{"a"} << "x\n\na\n";
    QTest::newRow("typed text without a break") << "x" << QStringList{"a"} << "x\na";
    QTest::newRow("then each line ends the one before")
        << "x" << QStringList{"a", "b"} << "x\na\nb";
    QTest::newRow("an empty text only ends the line")
        << "x" << QStringList{"a", "", "b"} << "x\na\nb\n";
    QTest::newRow("only spaces typed") << "  " << QStringList{"a"} << "  \na";
  }

  void appendedLinesLandOnLinesOfTheirOwn() {
    QFETCH(QString, before);
    QFETCH(QStringList, appended);
    QFETCH(QString, after);
    QPlainTextEdit pane;
    pane.setPlainText(before);
    {
      PaneAppender appender(pane);
      for (const QString& line : appended) {
        appender.AppendLine(line);
      }
    }
    QCOMPARE(pane.toPlainText(), after);
  }

  // The caret ends after the inserted text even when the user had put it
  // elsewhere, and the pane scrolls to show it.
  void theCaretEndsAfterTheInsertedTextInView() {
    QPlainTextEdit pane;
    pane.resize(200, 100);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    for (int i = 0; i < 200; ++i) {
      AppendPaneLine(pane, QString::number(i));
    }
    QTextCursor start = pane.textCursor();
    start.setPosition(0);
    pane.setTextCursor(start);
    QCOMPARE(pane.verticalScrollBar()->value(), 0);
    AppendPaneLine(pane, QStringLiteral("last"));
    QVERIFY(pane.textCursor().atEnd());
    QVERIFY(pane.viewport()->rect().contains(pane.cursorRect()));
    QVERIFY(pane.verticalScrollBar()->value() > 0);
  }

  // What the user typed can be undone; the appended lines cannot, and they
  // leave no undo history behind.
  void undoCoversOnlyWhatTheUserTyped() {
    QPlainTextEdit pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.setFocus();
    QTest::keyClicks(&pane, QStringLiteral("ab"));
    {
      PaneAppender appender(pane);
      for (int i = 0; i < 100; ++i) appender.AppendLine(QString::number(i));
    }
    const QString appended = pane.toPlainText();
    QCOMPARE(pane.document()->availableUndoSteps(), 0);
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane.toPlainText(), appended);
    QTest::keyClicks(&pane, QStringLiteral("cd"));
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane.toPlainText(), appended);
  }

  void theSinkAppendsUtf8LinesToThePane() {
    QPlainTextEdit pane;
    {
      PaneAppender appender(pane);
      PaneReportSink sink(appender);
      sink.AddLine("攻击力:44～56+0");
      sink.AddLine("Hp:435");
    }
    QCOMPARE(pane.toPlainText(), QStringLiteral("攻击力:44～56+0\nHp:435\n"));
  }
};

QTEST_MAIN(PaneAppendTest)
#include "pane_append_test.moc"
