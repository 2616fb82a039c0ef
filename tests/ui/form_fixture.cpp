// SPDX-License-Identifier: MIT
// The window tests' shared ground.
#include "form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWidget>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "primary_attribute_state.h"

// Sets up the floating-point environment, then prepares the application; qApp is dereferenced, so
// a QApplication must already exist, as QTEST_MAIN makes sure before initTestCase().
void PrepareTestApplication() {
  dotacalc::InitFloatingPointEnvironment();
  PrepareApplication(*qApp);
}

StartedForm::StartedForm(StartFocus focus) {
  // Reset before the window is built, so every test starts with Intelligence, the attribute that
  // the checked RadioButton3 shows.
  SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Intelligence);
  form_ = std::make_unique<TForm1>();
  form_->show();
  form_->activateWindow();  // a bare X server has no window manager to do it
  // qFatal stops the whole run rather than one test, because the keyboard tests depend on the
  // focus that activation gives.
  if (!QTest::qWaitForWindowActive(form_.get())) {
    qFatal("the window did not become active");
  }
  // Set after activation so that it overrides the Edit1 focus the window takes when it becomes
  // active.
  if (focus == StartFocus::OnButton1) widget("Button1")->setFocus();
}

StartedForm::~StartedForm() = default;

QPlainTextEdit* StartedForm::pane() const { return control<QPlainTextEdit>("Memo1"); }

QString StartedForm::paneText() const { return pane()->toPlainText(); }

void StartedForm::click(const char* name, QPoint position) const {
  QWidget* target = widget(name);
  // A null QPoint, meaning (0,0), stands for the centre, so the top-left pixel itself can never be
  // asked for.
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                    position.isNull() ? target->rect().center() : position);
}

void StartedForm::retype(const char* editName, const QString& text) const {
  QLineEdit* edit = control<QLineEdit>(editName);
  QTest::mouseClick(edit, Qt::LeftButton);
  // Select-all makes the typed text replace the old text; for empty text, Delete clears the
  // selection instead.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

QPoint ScrollBarPartCentre(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = false;
  // The rectangle is in the bar's own coordinates, which is what QTest::mouseClick on the bar
  // expects.
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

QString Lines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    // Every line gets its own break: {"a","b"} gives "a\nb\n", and an empty list gives an empty
    // string.
    text += line + u'\n';
  }
  return text;
}

QStringList DefaultLevel1Report() {
  // The level-1 report for the form's untouched boxes with Intelligence checked.
  return {
      QStringLiteral("-------------------------------"),
      QStringLiteral("1等级时英雄"),
      QStringLiteral("力量:15+0"),
      QStringLiteral("敏捷:17+0"),
      QStringLiteral("智力:22+0"),
      QStringLiteral("攻击力:44～56+0"),
      QStringLiteral("Hp:435"),
      QStringLiteral("Mp:286"),
      QStringLiteral("护甲:1.38+0"),
      QStringLiteral("护甲减少伤害:7.6%"),
      QStringLiteral("攻击速度:1.28"),
      QStringLiteral("移动速度:295"),
      QStringLiteral("生命回复速度:0.7"),
      QStringLiteral("魔法回复速度:0.89"),
      QStringLiteral("魔法抗性:25.0%"),
  };
}
