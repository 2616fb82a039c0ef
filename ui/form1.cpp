// SPDX-License-Identifier: MIT
// The window's handlers and the glue around the form.
#include "form1.h"

#include <QRect>
#include <QString>

#include <array>
#include <string>

#include "about_text.h"
#include "caption_sized_labels.h"
#include "core/int_text.h"
#include "core/report.h"
#include "failure_box.h"
#include "hero_items_dialog.h"
#include "label_baselines.h"
#include "long_text_line_edit.h"
#include "outer_geometry.h"
#include "pane_append.h"
#include "pane_document_layout.h"
#include "pane_report_sink.h"
#include "primary_attribute_state.h"
#include "select_on_focus.h"
#include "system_decimal_separator.h"
#include "window_fonts.h"

namespace {

// Where the window opens, frame and title bar included.
const QRect kOuterGeometry(209, 126, 857, 507);

}  // namespace

// setupUi makes the controls that every later step works on, and the window's and pane's fonts are
// set before the labels are fitted and aligned.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  setFont(WindowFont());
  UsePaneDocumentLayout(*Memo1);
  Memo1->setFont(PaneFont());
  FitCaptionSizedLabels(*this);
  AlignLabelsWithTheirBoxes(*this);
  PlaceWindowOuterRect(*this, kOuterGeometry);
  SelectWholeTextOnFocus(*this);
  // The first activation puts the focus here, with the text selected.
  Edit1->setFocus();
}

void TForm1::Button1Click() {
  // The appender and the sink live only for this one calculation, and the report reaches Memo1
  // through them; a failure of RunCalculation is shown in a box and leaves the window as it is.
  RunShowingFailures(this, [this] {
    PaneAppender appender(*Memo1);
    PaneReportSink sink(appender);
    // InputTexts refreshes inputTexts_ from the boxes before the calculation reads them.
    dotacalc::RunCalculation(InputTexts(), ScrollBar1->value(), CurrentPrimaryAttribute(),
                             DecimalSeparator(), sink);
  });
}

void TForm1::ScrollBar1Change() {
  // IntText gives the level's digits; at level 7 the label reads "当前等级7".
  Label12->setText(QStringLiteral("当前等级") +
                   QString::fromStdString(dotacalc::IntText(ScrollBar1->value())));
}

void TForm1::RadioButton1Click() {
  if (RadioButton1->isChecked()) {
    SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Strength);
  }
}

void TForm1::RadioButton2Click() {
  if (RadioButton2->isChecked()) {
    SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Agility);
  }
}

void TForm1::RadioButton3Click() {
  if (RadioButton3->isChecked()) {
    SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute::Intelligence);
  }
}

void TForm1::Button2Click() { Memo1->clear(); }

void TForm1::Button3Click() {
  PaneAppender appender(*Memo1);
  for (const QString& line : AboutLines()) {
    appender.AppendLine(line);
  }
}

void TForm1::Button4Click() {
  // The dialog's parent is the window and it is deleted once closed; open() returns at once, so
  // the result arrives only through accepted.
  auto* dialog = new HeroItemsDialog(picks_, CurrentPrimaryAttribute(), ScrollBar1->value(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The picks are read from the dialog while accepted is emitted.
  connect(dialog, &QDialog::accepted, this, [this, dialog] { UsePicks(dialog->picks()); });
  dialog->open();
}

std::array<LongTextLineEdit*, dotacalc::kHeroInputTextCount> TForm1::Boxes() const {
  return {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,  Edit9,  Edit10,
          Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20,
          Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27, Edit28};
}

// Box n's whole text, as UTF-8, is element n.
const dotacalc::THeroInputTexts& TForm1::InputTexts() {
  const std::array<LongTextLineEdit*, dotacalc::kHeroInputTextCount> boxes = Boxes();
  // n counts from 1 because Edit(n) and the box numbers are 1-based; box n is boxes[n - 1].
  for (int n = 1; n <= dotacalc::kHeroInputTextCount; ++n) {
    boxes[n - 1]->updateUtf8(inputTexts_.Edit(n));
  }
  return inputTexts_;
}

void TForm1::UsePicks(const HeroItemsPicks& picks) {
  RunShowingFailures(this, [this, &picks] {
    const std::array<LongTextLineEdit*, dotacalc::kHeroInputTextCount> boxes = Boxes();
    // box.edit is the 1-based box number, hence the - 1.
    for (const dotacalc::heroes::BoxText& box : PickedBoxTexts(
             picks, CurrentPrimaryAttribute(), DecimalSeparator(), ScrollBar1->value())) {
      boxes[box.edit - 1]->setWholeText(QString::fromStdString(box.text));
    }
    // A failure before this line leaves picks_ and the primary attribute as they were.
    picks_ = picks;
    // Without a hero the radio buttons stay; click() goes through the button's handler, which sets
    // the primary attribute.
    if (picks.hero != nullptr) RadioButtonOf(picks.hero->primary)->click();
  });
}

// Intelligence, and any value not among the three, gives RadioButton3.
QAbstractButton* TForm1::RadioButtonOf(dotacalc::PrimaryAttribute attribute) const {
  switch (attribute) {
    case dotacalc::PrimaryAttribute::Strength:
      return RadioButton1;
    case dotacalc::PrimaryAttribute::Agility:
      return RadioButton2;
    case dotacalc::PrimaryAttribute::Intelligence:
      break;
  }
  return RadioButton3;
}
