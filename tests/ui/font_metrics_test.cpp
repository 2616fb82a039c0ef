// SPDX-License-Identifier: MIT
// The window's text as it is drawn, measured on the pixels: the text of an
// edit box centred in it, each label on the baseline of the box it names,
// the pane's lines 15 to 17 pixels apart, and no CJK or Latin glyph cut off.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

#include "form_fixture.h"

namespace {

// The first and last rows of `image` holding ink (a pixel darker than mid
// grey) between columns `left` and `right`, excluded; none if blank.
struct InkRows {
  int top;
  int bottom;
};

std::optional<InkRows> FindInk(const QImage& image, int left, int right) {
  std::optional<InkRows> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = left + 1; x < right; ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        ink = InkRows{ink ? ink->top : y, y};
        break;
      }
    }
  }
  return ink;
}

// The ink of `widget` as drawn, in its own rows, over its inside columns
// (an edit box's frame left out).
std::optional<InkRows> InkOf(QWidget& widget, int frameColumns) {
  return FindInk(widget.grab().toImage(), frameColumns, widget.width() - frameColumns - 1);
}

// The frame of an edit box as drawn: the dark outline and its shade.
constexpr int kBoxFrame = 3;

}  // namespace

class FontMetricsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  // Digits stand as far from the box's top as from its bottom, give or take
  // the odd pixel.
  void editBoxTextIsCentred_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Edit1") << "Edit1";
    QTest::newRow("Edit28") << "Edit28";
  }

  void editBoxTextIsCentred() {
    QFETCH(QString, box);
    StartedForm started(StartFocus::OnButton1);
    auto* edit = started.control<QLineEdit>(box);
    edit->setText(QStringLiteral("1580"));
    const auto ink = InkOf(*edit, kBoxFrame);
    QVERIFY(ink.has_value());
    const int above = ink->top;
    const int below = edit->height() - 1 - ink->bottom;
    QVERIFY2(qAbs(above - below) <= 1,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
  }

  // The same digits in a label and in the box beside it end on the same row.
  void eachLabelStandsOnItsBoxsBaseline_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("初始力量") << "Label2"
                              << "Edit1";
    QTest::newRow("额外Hp") << "Label20"
                            << "Edit17";
    QTest::newRow("%") << "Label27"
                       << "Edit22";
    QTest::newRow("Label29") << "Label29"
                             << "Edit25";
    QTest::newRow("Label10") << "Label10"
                             << "Edit28";
  }

  void eachLabelStandsOnItsBoxsBaseline() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    StartedForm started(StartFocus::OnButton1);
    auto* caption = started.control<QLabel>(label);
    auto* edit = started.control<QLineEdit>(box);
    QCOMPARE(caption->y(), edit->y());
    caption->setText(QStringLiteral("15"));
    edit->setText(QStringLiteral("15"));
    const auto labelInk = InkOf(*caption, 0);
    const auto boxInk = InkOf(*edit, kBoxFrame);
    QVERIFY(labelInk && boxInk);
    QCOMPARE(caption->y() + labelInk->bottom, edit->y() + boxInk->bottom);
  }

  // Ideographs, descenders and brackets show as tall in a label or a box
  // as in a label with room to spare, and clear of a box's frame.
  void glyphsAreNotCut_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("label of a box") << "Label2";
    QTest::newRow("label of one line") << "Label15";
    QTest::newRow("edit box") << "Edit1";
  }

  void glyphsAreNotCut() {
    QFETCH(QString, name);
    StartedForm started(StartFocus::OnButton1);
    QWidget* widget = started.widget(name);
    const QString text = QStringLiteral("初(gj)");
    QLabel roomy(text);
    roomy.setFont(widget->font());
    roomy.resize(200, 60);
    const auto whole = InkOf(roomy, 0);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    const int frame = qobject_cast<QLineEdit*>(widget) ? kBoxFrame : 0;
    const auto ink = InkOf(*widget, frame);
    QVERIFY(whole && ink);
    QCOMPARE(ink->bottom - ink->top, whole->bottom - whole->top);
    QVERIFY(ink->top >= frame && ink->bottom <= widget->height() - 1 - frame);
  }

  void paneLinesAreFifteenToSeventeenPixelsApart() {
    StartedForm started;
    started.click("Button1");
    QPlainTextEdit* pane = started.pane();
    // A report's lines share one block of the pane.
    const QTextBlock report = pane->document()->firstBlock();
    pane->document()->documentLayout()->blockBoundingRect(report);  // lays the block out
    const qreal apart = report.layout()->lineAt(1).y() - report.layout()->lineAt(0).y();
    QVERIFY2(apart >= 15 && apart <= 17, qPrintable(QString::number(apart)));
  }
};

QTEST_MAIN(FontMetricsTest)
#include "font_metrics_test.moc"
