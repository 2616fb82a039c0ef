// SPDX-License-Identifier: MIT
// The window as it opens: every control under its name, kind and parent with
// its caption or initial text, the initial level, attribute and pane, the
// first focus, the window's own geometry and the scrolling client area, its
// pictures read without image-format plugins, and screenshots saved into the
// build tree (tests/ui/form1.png and tests/ui/form1-report.png).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <link.h>

#include <limits>
#include <optional>
#include <vector>

#include "form_fixture.h"
#include "outer_geometry.h"
#include "png_resource.h"
#include "primary_attribute_state.h"

namespace {

// The image-format plugins (GIF, JPEG, ...) loaded into this process so far.
QStringList LoadedImageFormatPlugins() {
  QStringList plugins;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const QString name = QString::fromLocal8Bit(info->dlpi_name);
        if (name.contains(QStringLiteral("/imageformats/"))) {
          static_cast<QStringList*>(found)->append(name);
        }
        return 0;
      },
      &plugins);
  return plugins;
}

struct ControlRow {
  const char* name;
  const char* kind;
  const char* parent;
  const char16_t* text;  // caption or initial text
};

// Every control of the window, in the form's tab order within each parent.
const ControlRow kControls[] = {
    {"GroupBox1", "QGroupBox", "ClientArea", u"英雄静态属性设定"},
    {"GroupBox2", "QGroupBox", "ClientArea", u"物品提供的属性和附加属性"},
    {"Button1", "QPushButton", "ClientArea", u"开始计算"},
    {"Memo1", "QPlainTextEdit", "ClientArea", u""},
    {"Button2", "QPushButton", "ClientArea", u"清屏"},
    {"Button3", "QPushButton", "ClientArea", u"关于"},
    {"GroupBox3", "QGroupBox", "ClientArea", u"参数设置"},
    {"Label2", "QLabel", "GroupBox1", u"初始力量"},
    {"Edit1", "QLineEdit", "GroupBox1", u"15"},
    {"Label5", "QLabel", "GroupBox1", u"力量成长"},
    {"Edit4", "QLineEdit", "GroupBox1", u"2.5"},
    {"Label3", "QLabel", "GroupBox1", u"初始敏捷"},
    {"Edit2", "QLineEdit", "GroupBox1", u"17"},
    {"Label6", "QLabel", "GroupBox1", u"敏捷成长"},
    {"Edit5", "QLineEdit", "GroupBox1", u"1.4"},
    {"Label4", "QLabel", "GroupBox1", u"初始智力"},
    {"Edit3", "QLineEdit", "GroupBox1", u"22"},
    {"Label7", "QLabel", "GroupBox1", u"智力成长"},
    {"Edit6", "QLineEdit", "GroupBox1", u"2.6"},
    {"Label11", "QLabel", "GroupBox1", u"英雄等级"},
    {"ScrollBar1", "QScrollBar", "GroupBox1", u""},
    {"Label12", "QLabel", "GroupBox1", u"当前等级1"},
    {"Label13", "QLabel", "GroupBox1", u"初始攻击力"},
    {"Edit10", "QLineEdit", "GroupBox1", u"44"},
    {"Label14", "QLabel", "GroupBox1", u"～"},
    {"Edit11", "QLineEdit", "GroupBox1", u"56"},
    {"Label15", "QLabel", "GroupBox1", u"初始防护(Def)"},
    {"Edit12", "QLineEdit", "GroupBox1", u"0"},
    {"Label16", "QLabel", "GroupBox1", u"初始移速"},
    {"Edit13", "QLineEdit", "GroupBox1", u"295"},
    {"RadioGroup1", "QGroupBox", "GroupBox1", u"英雄属性"},
    {"RadioButton1", "QRadioButton", "GroupBox1", u"力量"},
    {"RadioButton2", "QRadioButton", "GroupBox1", u"敏捷"},
    {"RadioButton3", "QRadioButton", "GroupBox1", u"智力"},
    {"Label17", "QLabel", "GroupBox2", u"额外力量"},
    {"Edit14", "QLineEdit", "GroupBox2", u"0"},
    {"Label20", "QLabel", "GroupBox2", u"额外Hp"},
    {"Edit17", "QLineEdit", "GroupBox2", u"0"},
    {"Label26", "QLabel", "GroupBox2", u"额外移动速度"},
    {"Edit22", "QLineEdit", "GroupBox2", u"0"},
    {"Label27", "QLabel", "GroupBox2", u"%"},
    {"Edit23", "QLineEdit", "GroupBox2", u"0"},
    {"Label18", "QLabel", "GroupBox2", u"额外敏捷"},
    {"Edit15", "QLineEdit", "GroupBox2", u"0"},
    {"Label21", "QLabel", "GroupBox2", u"额外Mp"},
    {"Edit18", "QLineEdit", "GroupBox2", u"0"},
    {"Label19", "QLabel", "GroupBox2", u"额外智力"},
    {"Edit16", "QLineEdit", "GroupBox2", u"0"},
    {"Label28", "QLabel", "GroupBox2", u"额外攻击速度"},
    {"Edit24", "QLineEdit", "GroupBox2", u"0"},
    {"Label22", "QLabel", "GroupBox2", u"额外基础攻击力"},
    {"Edit19", "QLineEdit", "GroupBox2", u"0"},
    {"Label24", "QLabel", "GroupBox2", u"%"},
    {"Label30", "QLabel", "GroupBox2", u"额外回魔速度"},
    {"Edit26", "QLineEdit", "GroupBox2", u"0"},
    {"Label31", "QLabel", "GroupBox2", u"%"},
    {"Label23", "QLabel", "GroupBox2", u"额外攻击力"},
    {"Edit20", "QLineEdit", "GroupBox2", u"0"},
    {"Edit27", "QLineEdit", "GroupBox2", u"0"},
    {"Label25", "QLabel", "GroupBox2", u"额外护甲"},
    {"Edit21", "QLineEdit", "GroupBox2", u"0"},
    {"Label29", "QLabel", "GroupBox2", u"额外回血速度"},
    {"Edit25", "QLineEdit", "GroupBox2", u"0"},
    {"Label9", "QLabel", "GroupBox2", u"物品提供魔抗"},
    {"Edit9", "QLineEdit", "GroupBox2", u"0"},
    {"Label10", "QLabel", "GroupBox2", u"技能提供魔抗"},
    {"Edit28", "QLineEdit", "GroupBox2", u"0"},
    {"Label1", "QLabel", "GroupBox3", u"附加血量"},
    {"Edit7", "QLineEdit", "GroupBox3", u"150"},
    {"Label8", "QLabel", "GroupBox3", u"基础攻击间隔"},
    {"Edit8", "QLineEdit", "GroupBox3", u"1.50"},
    {"Button4", "QPushButton", "GroupBox3", u"英雄与物品…"},
};

QString ShownText(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (auto* box = qobject_cast<const QGroupBox*>(&control)) return box->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* pane = qobject_cast<const QPlainTextEdit*>(&control)) return pane->toPlainText();
  return QString();
}

// A desktop that tells each window's frame before the window is mapped:
// a 20-pixel title bar, borders of 1 and a bottom handle of 5, as Openbox
// gives; it remembers which windows it was asked about.
std::vector<const QWindow*> gFrameAskedFor;

std::optional<QMargins> OpenboxLikeFrame(const QWindow& window) {
  gFrameAskedFor.push_back(&window);
  return QMargins(1, 20, 1, 5);
}

// The sizes the window's inside takes, in order, while it is watched.
class ResizeRecorder final : public QObject {
 public:
  explicit ResizeRecorder(QWidget& window) : window_(window) { window_.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Resize) sizes.push_back(window_.size());
    return false;
  }

  QString Text() const {
    QStringList texts;
    for (const QSize& size : sizes)
      texts << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return texts.join(u' ');
  }

  QList<QSize> sizes;

 private:
  QWidget& window_;
};

}  // namespace

class FormStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  // Comes first: any picture read the ordinary way loads the plugins. The
  // window's pictures are PNGs that Qt's own reader reads; building and
  // painting the window loads no image-format plugin, which would cost
  // start-up time, and the pictures are those read the ordinary way.
  void windowIsPaintedWithoutImageFormatPlugins() {
    {
      StartedForm started;
      started.form().grab();  // every group box frame drawn
      QCOMPARE(started.form().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
    QCOMPARE(LoadedImageFormatPlugins(), QStringList());
    const QString pictures[] = {
        QStringLiteral(":/icons/dotacalc.png"),
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")};
    for (const QString& path : pictures) {
      QCOMPARE(PngResource(path).toImage(), QPixmap(path).toImage());
    }
  }

  void everyControlHasItsNameKindParentAndText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    for (const ControlRow& row : kControls) {
      QTest::newRow(row.name) << QString::fromLatin1(row.kind) << QString::fromLatin1(row.parent)
                              << QString::fromUtf16(row.text);
    }
  }

  void everyControlHasItsNameKindParentAndText() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    StartedForm started;
    QWidget* control = started.widget(QTest::currentDataTag());
    QVERIFY(control->inherits(kind.toLatin1().constData()));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(ShownText(*control), text);
    QVERIFY(control->isVisible());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());  // no length limit
    }
  }

  void theFormHoldsExactlyTheseControls() {
    StartedForm started;
    int named = 0;
    for (QWidget* child : started.widget("ClientArea")->findChildren<QWidget*>()) {
      const QString name = child->objectName();
      for (const ControlRow& row : kControls) {
        named += name == QLatin1String(row.name);
      }
    }
    QCOMPARE(named, int(std::size(kControls)));
    QCOMPARE(int(std::size(kControls)), 72);
  }

  void levelAttributeAndPaneStartAsDocumented() {
    StartedForm started;
    auto* level = started.control<QScrollBar>("ScrollBar1");
    QCOMPARE(level->orientation(), Qt::Horizontal);
    QCOMPARE(level->minimum(), 1);
    QCOMPARE(level->maximum(), 25);
    QCOMPARE(level->value(), 1);
    QCOMPARE(started.control<QLabel>("Label12")->text(), QStringLiteral("当前等级1"));
    QVERIFY(!started.control<QAbstractButton>("RadioButton1")->isChecked());
    QVERIFY(!started.control<QAbstractButton>("RadioButton2")->isChecked());
    QVERIFY(started.control<QAbstractButton>("RadioButton3")->isChecked());
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Intelligence);
    QVERIFY(started.paneText().isEmpty());
  }

  // The form checks RadioButton3 before it connects the radio handlers: a
  // handler run while building would set the attribute back to intelligence.
  void buildingTheWindowRunsNoHandler() {
    SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Strength);
    TForm1 form;
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Strength);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label12"))->text(),
             QStringLiteral("当前等级1"));
    SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Intelligence);
  }

  void firstActivationFocusesEdit1WithItsTextSelected() {
    StartedForm started;
    QCOMPARE(QApplication::focusWidget(), started.widget("Edit1"));
    QCOMPARE(started.control<QLineEdit>("Edit1")->selectedText(), QStringLiteral("15"));
  }

  // The inside takes the size made for the frame told before mapping; the
  // frame the platform then draws (2 pixels on each side offscreen, not the
  // one told) still sets it right once the window is exposed.
  void aFrameToldBeforeMappingSizesTheInsideBeforeTheWindowShows() {
    gFrameAskedFor.clear();
    UseFrameBeforeMappingQuery(OpenboxLikeFrame);
    TForm1 form;
    ResizeRecorder resizes(form);
    form.show();
    UseFrameBeforeMappingQuery(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(gFrameAskedFor, std::vector<const QWindow*>{form.windowHandle()});
    QVERIFY2(resizes.sizes.contains(QSize(855, 482)), qPrintable(resizes.Text()));
    QTRY_COMPARE(form.frameGeometry(), QRect(209, 126, 857, 507));
  }

  void windowHasItsCaptionPlaceSizeAndIcon() {
    StartedForm started;
    TForm1& form = started.form();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("TolvaDota计算器V1.2"));
    QCOMPARE(form.frameGeometry(), QRect(209, 126, 857, 507));
    QCOMPARE(form.windowIcon().pixmap(48, 48).size(), QSize(48, 48));
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tolvaris"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("dotacalc"));
  }

  void fontsAreTheCjkWindowFontAndTheFixedPitchPaneFont() {
    StartedForm started;
    const QFont window = started.widget("Label2")->font();
    QCOMPARE(QFontInfo(window).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(window.pixelSize(), 11);
    QCOMPARE(QFontMetrics(window).height(), 13);
    const QFont pane = started.pane()->font();
    QCOMPARE(QFontInfo(pane).family(), QStringLiteral("AR PL UMing CN"));
    QCOMPARE(pane.pixelSize(), 16);
    const QFontMetrics metrics(pane);
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QVERIFY(qAbs(2 * metrics.horizontalAdvance(u'0') - metrics.horizontalAdvance(u'中')) <= 1);
    QCOMPARE(started.pane()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(started.pane()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!started.pane()->isReadOnly());
  }

  // Smaller than the controls' extent: scroll bars; larger: empty space.
  // Either way no control moves or changes size.
  void clientAreaScrollsAndNeverMovesTheControls_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("smaller") << QSize(500, 300) << true;
    QTest::newRow("larger") << QSize(1100, 700) << false;
  }

  void clientAreaScrollsAndNeverMovesTheControls() {
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    StartedForm started;
    auto* scrollArea = started.control<QScrollArea>("ClientScrollArea");
    const QRect memo = started.widget("Memo1")->geometry();
    started.form().resize(size);
    QTRY_COMPARE(started.form().size(), size);
    QCOMPARE(started.widget("ClientArea")->size(), QSize(840, 473));
    QCOMPARE(started.widget("Memo1")->geometry(), memo);
    QTRY_COMPARE(scrollArea->horizontalScrollBar()->isVisible(), scrolls);
    QTRY_COMPARE(scrollArea->verticalScrollBar()->isVisible(), scrolls);
  }

  // The radio buttons belong to GroupBox1 and lie in front of the frame, so
  // a click on the frame beside them changes nothing.
  void radioButtonsLieInFrontOfTheirFrame() {
    StartedForm started;
    auto* group = started.widget("GroupBox1");
    auto* frame = started.widget("RadioGroup1");
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
      QWidget* radio = started.widget(name);
      QCOMPARE(radio->parentWidget(), group);
      QVERIFY(frame->geometry().contains(radio->geometry()));
      QCOMPARE(group->childAt(radio->geometry().center()), radio);
    }
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() - 6, 30));
    QVERIFY(started.control<QAbstractButton>("RadioButton3")->isChecked());
    QCOMPARE(CurrentPrimaryAttribute(), dotacalc::PrimaryAttribute::Intelligence);
  }

  // The marks sized to their captions keep their place and are not clipped;
  // each "%" starts on the last pixel column of the box it marks.
  void captionSizedLabelsShowTheirWholeCaption() {
    StartedForm started;
    for (const char* name : {"Label14", "Label22", "Label24", "Label27", "Label31"}) {
      auto* label = started.control<QLabel>(name);
      QCOMPARE(label->width(), label->sizeHint().width());
    }
    QCOMPARE(started.widget("Label24")->x(), started.widget("Edit19")->geometry().right());
    QCOMPARE(started.widget("Label27")->x(), started.widget("Edit22")->geometry().right());
    QCOMPARE(started.widget("Label31")->x(), started.widget("Edit26")->geometry().right());
  }

  void screenshotOfTheStartedWindowIsSaved() {
    StartedForm started;
    const QPixmap shot = started.form().grab();
    QCOMPARE(shot.size(), started.form().size());
    const QString path = QStringLiteral(DOTACALC_SCREENSHOT_DIR "/form1.png");
    QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
  }

  // The same window with the About text and a report in the pane, to see the
  // pane's font and wrapping.
  void screenshotWithTextInThePaneIsSaved() {
    StartedForm started;
    started.click("Button3");
    started.click("Button1");
    const QString path = QStringLiteral(DOTACALC_SCREENSHOT_DIR "/form1-report.png");
    QVERIFY2(started.form().grab().save(path, "PNG"), qPrintable(path));
  }
};

QTEST_MAIN(FormStartupTest)
#include "form_startup_test.moc"
