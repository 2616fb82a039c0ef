// SPDX-License-Identifier: MIT
// The window's "英雄与物品…" button and its dialog, driven as a player does:
// the button's place and tab stop, the hero list and its search, the item
// slots and their completions, the skill rows and their limits, the notes,
// 确定 writing the boxes and the radio buttons as the heroes library says
// (the report then equals the core's and the tool's for the same texts),
// 取消 changing nothing; the slots' reading on its own; a screenshot of the
// window with the dialog open.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "build_table.h"
#include "builds/build_caption.h"
#include "core/report.h"
#include "form_fixture.h"
#include "hero_items_dialog.h"
#include "hero_items_picks.h"
#include "heroes/box_texts.h"
#include "heroes/default_game_data.h"
#include "heroes/game_data.h"
#include "heroes/name_search.h"
#include "long_text_line_edit.h"
#include "primary_attribute_state.h"
#include "system_decimal_separator.h"
#include "tests/heroes/name_table.h"

namespace heroes = dotacalc::heroes;
using dotacalc::PrimaryAttribute;

namespace {

// Every line of a report, kept.
class LineCollector final : public dotacalc::TReportSink {
 public:
  void AddLine(std::string_view line) override {
    lines << QString::fromUtf8(line.data(), qsizetype(line.size()));
  }
  QStringList lines;
};

// The window's 28 boxes' whole texts, box n as element n.
dotacalc::THeroInputTexts WindowTexts(const StartedForm& started) {
  dotacalc::THeroInputTexts texts;
  for (int n = 1; n <= dotacalc::kHeroInputTextCount; ++n) {
    texts.Edit(n) = started.control<LongTextLineEdit>(QStringLiteral("Edit%1").arg(n))
                        ->wholeText()
                        .toStdString();
  }
  return texts;
}

// `texts` with what the heroes library says `hero` and `items` put in the
// boxes, reals with `separator`: what 确定 should leave in the window.
dotacalc::THeroInputTexts WithPicks(dotacalc::THeroInputTexts texts, const heroes::Hero& hero,
                                    std::span<const heroes::ItemChoice> items,
                                    std::string_view separator) {
  heroes::WriteBoxTexts(heroes::HeroBoxTexts(hero, separator), texts);
  heroes::WriteBoxTexts(
      heroes::SumItemBonuses(heroes::DefaultGameData(), items, hero.primary, separator).boxes,
      texts);
  return texts;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString BoxText(const StartedForm& started, int edit) {
  return started.control<LongTextLineEdit>(QStringLiteral("Edit%1").arg(edit))->wholeText();
}

// What Power Treads adds to the attribute it is set to.
QString TreadsBonus() {
  return FromUtf8(heroes::DefaultGameData().ItemByKey("power_treads")->chosenAttributeBonus);
}

// Raises the level by clicking the scroll bar's right arrow.
void RaiseLevelTo(const StartedForm& started, int level) {
  auto* bar = started.control<QScrollBar>("ScrollBar1");
  const QPoint arrow = ScrollBarPartCentre(*bar, QStyle::SC_ScrollBarAddLine);
  while (bar->value() < level) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
  }
}

// The checked radio button's name.
QString CheckedRadio(const StartedForm& started) {
  for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
    if (started.control<QAbstractButton>(name)->isChecked()) return QString::fromLatin1(name);
  }
  return QString();
}

// The name of the control that has the focus, or of the named control that
// holds it (an editable combo box for its line edit).
QString FocusName() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_")) return w->objectName();
  }
  return QStringLiteral("(none)");
}

// Sets the window's separator for one test and puts the previous one back.
class SeparatorInForce {
 public:
  explicit SeparatorInForce(std::string_view separator) : before_(DecimalSeparator()) {
    UseDecimalSeparator(separator);
  }
  ~SeparatorInForce() { UseDecimalSeparator(before_); }

 private:
  std::string before_;
};

// Types `text` into `edit` as a player does: ASCII key by key, anything else
// as an input method commits it (QTest types ASCII only).
void Type(QWidget* edit, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(edit, QString(c));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(edit, &commit);
    }
  }
}

// The dialog the window's button opened, driven by the keyboard and the mouse.
class OpenedDialog {
 public:
  explicit OpenedDialog(StartedForm& started) {
    started.click("Button4");
    for (HeroItemsDialog* found : started.form().findChildren<HeroItemsDialog*>()) {
      if (found->isVisible()) dialog_ = found;
    }
    if (dialog_ == nullptr) qFatal("the button opened no dialog");
    dialog_->activateWindow();  // no window manager does it on a bare display
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog_; })) {
      qFatal("the dialog did not become active");
    }
  }

  HeroItemsDialog& dialog() const { return *dialog_; }

  template <typename T>
  T* control(const char* name) const {
    T* found = dialog_->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no dialog control %s of the expected kind", name);
    return found;
  }

  QComboBox* slot(int n) const {
    return control<QComboBox>(QStringLiteral("ItemSlot%1").arg(n).toLatin1().constData());
  }

  // Types `text` into the hero search as it stands.
  void search(const QString& text) const {
    auto* field = control<QLineEdit>("HeroSearch");
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      Type(field, text);
    }
    QApplication::processEvents();  // the skill rows of a new hero shown, as the event loop does
  }

  // Replaces slot n's text by typing, then leaves the slot with Tab, which
  // closes its completions.
  void type(int n, const QString& text) const {
    QLineEdit* edit = slot(n)->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      Type(edit, text);
    }
    QAbstractItemView* popup = slot(n)->completer()->popup();
    if (popup->isVisible()) QTest::keyClick(popup, Qt::Key_Escape);
  }

  // The stepper, switch or stacks of the ability `key`: skill("SkillLevel_",
  // "dragon_knight_dragon_blood").
  template <typename T = QSpinBox>
  T* skill(const char* what, const QString& key) const {
    return control<T>((QString::fromLatin1(what) + key).toLatin1().constData());
  }

  // Presses Up `times` in a stepper, as a player steps it.
  void stepUp(QSpinBox* stepper, int times) const {
    stepper->setFocus();
    for (int n = 0; n < times; ++n) QTest::keyClick(stepper, Qt::Key_Up);
  }

  QString notes() const { return control<QPlainTextEdit>("NotesView")->toPlainText(); }
  bool okEnabled() const { return control<QPushButton>("OkButton")->isEnabled(); }

  void ok() const { QTest::mouseClick(control<QPushButton>("OkButton"), Qt::LeftButton); }
  void cancel() const { QTest::mouseClick(control<QPushButton>("CancelButton"), Qt::LeftButton); }

 private:
  HeroItemsDialog* dialog_ = nullptr;
};

// The ability of the shipped table with `key`.
const heroes::Skill& SkillOf(std::string_view key) {
  for (const heroes::Skill& skill : heroes::DefaultGameData().Skills()) {
    if (skill.key == key) return skill;
  }
  qFatal("no ability %s", std::string(key).c_str());
}

// The row of `hero` in the list.
QTreeWidgetItem* RowOf(const QTreeWidget& list, const heroes::Hero& hero) {
  for (QTreeWidgetItem* row : list.findItems(FromUtf8(HeroEnglishCaption(hero)),
                                             Qt::MatchExactly | Qt::MatchRecursive, 1)) {
    return row;
  }
  return nullptr;
}

}  // namespace

class HeroItemsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }

  // ---- The button in the window ----

  // In 参数设置's free space, right of the attack interval box and on its
  // row, inside the group, its whole caption shown.
  void theButtonSitsRightOfTheAttackIntervalBox() {
    StartedForm started;
    QWidget* button = started.widget("Button4");
    QWidget* group = started.widget("GroupBox3");
    const QRect interval = started.widget("Edit8")->geometry();
    QCOMPARE(button->parentWidget(), group);
    QVERIFY(button->isVisible());
    QVERIFY(button->geometry().left() > interval.right());
    QCOMPARE(button->geometry().center().y(), interval.center().y());
    QVERIFY(group->rect().contains(button->geometry()));
    for (QWidget* sibling : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (sibling != button) QVERIFY(!sibling->geometry().intersects(button->geometry()));
    }
    QVERIFY(button->sizeHint().width() <= button->width());
  }

  void theButtonOpensTheDialogOverTheWindow() {
    StartedForm started;
    OpenedDialog opened(started);
    QCOMPARE(opened.dialog().windowTitle(), QStringLiteral("英雄与物品"));
    QCOMPARE(opened.dialog().windowModality(), Qt::WindowModal);
    QCOMPARE(opened.control<QPushButton>("OkButton")->text(), QStringLiteral("确定"));
    QCOMPARE(opened.control<QPushButton>("CancelButton")->text(), QStringLiteral("取消"));
    QCOMPARE(FocusName(), QStringLiteral("HeroSearch"));
    QVERIFY(opened.control<QLabel>("DataSourceLabel")->text().contains(u"Dota 2 6.78"));
  }

  // ---- The hero list and its search ----

  // Three groups by primary attribute, each hero once under its own, with
  // both Chinese names and the English one.
  void theHeroesAreGroupedByPrimaryAttribute() {
    StartedForm started;
    OpenedDialog opened(started);
    auto* list = opened.control<QTreeWidget>("HeroList");
    QCOMPARE(list->topLevelItemCount(), 3);
    int listed = 0;
    for (int g = 0; g < 3; ++g) {
      const PrimaryAttribute attribute = PrimaryAttribute(g + 1);
      QTreeWidgetItem* group = list->topLevelItem(g);
      QCOMPARE(group->text(0), FromUtf8(dotacalc::builds::AttributeName(attribute)));
      QVERIFY(!(group->flags() & Qt::ItemIsSelectable));
      for (int c = 0; c < group->childCount(); ++c) {
        QTreeWidgetItem* row = group->child(c);
        const heroes::Hero* hero = nullptr;
        for (const heroes::Hero& h : heroes::DefaultGameData().Heroes()) {
          if (FromUtf8(h.nameEn) == row->text(1)) {
            hero = &h;
          }
        }
        QVERIFY2(hero != nullptr, qPrintable(row->text(1)));
        QCOMPARE(hero->primary, attribute);
        ++listed;
      }
    }
    QCOMPARE(listed, int(heroes::DefaultGameData().Heroes().size()));
    QTreeWidgetItem* pudge = RowOf(*list, *heroes::DefaultGameData().HeroByKey("pudge"));
    QCOMPARE(pudge->text(0), QStringLiteral("帕吉（屠夫）"));
    QCOMPARE(pudge->parent()->text(0), QStringLiteral("力量"));
  }

  // The search takes every name a player types; the list shows what it
  // finds (the closest heroes when nothing matches, all heroes of an
  // ambiguous name); only a name of one hero alone chooses it.
  void theSearchShowsWhatItFindsAndChoosesAHeroNamedAlone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // empty: no hero chosen
    QTest::newRow("key") << "pudge"
                         << "pudge";
    QTest::newRow("classic Chinese name") << "屠夫"
                                          << "pudge";
    QTest::newRow("Chinese name") << "帕吉"
                                  << "pudge";
    QTest::newRow("English name in another case") << "shadow fiend"
                                                  << "nevermore";
    QTest::newRow("English name with a hyphen") << "Anti-Mage"
                                                << "antimage";
    QTest::newRow("pinyin") << "jiansheng"
                            << "juggernaut";
    QTest::newRow("pinyin initials") << "tf"
                                     << "pudge";
    QTest::newRow("alias of two heroes") << "BM"
                                         << "";
    QTest::newRow("a beginning") << "wind"
                                 << "";
    QTest::newRow("a typo") << "剑胜"
                            << "";
  }

  void theSearchShowsWhatItFindsAndChoosesAHeroNamedAlone() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(typed);
    QCOMPARE(opened.dialog().picks().hero,
             heroes::DefaultGameData().HeroByKey(chosen.toStdString()));
    auto* list = opened.control<QTreeWidget>("HeroList");
    const std::vector<const heroes::Hero*> found =
        heroes::SearchHeroNames(heroes::DefaultGameData(), typed.toStdString()).entries;
    QVERIFY(!found.empty());
    for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes()) {
      const bool wanted = std::find(found.begin(), found.end(), &hero) != found.end();
      QCOMPARE(!RowOf(*list, hero)->isHidden(), wanted);
    }
  }

  // A search that matches nothing, a misspelt one and an ambiguous one
  // keep the hero chosen before; emptied again, every hero is shown and
  // the chosen one selected; 确定 writes that hero.
  void aSearchKeepsTheChosenHero_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    QTest::newRow("nothing close") << "qqqzz"
                                   << "找不到英雄“qqqzz”";
    QTest::newRow("a typo") << "剑胜"
                            << "找不到英雄“剑胜”，您是不是要找：剑圣？";
    QTest::newRow("two heroes") << "BM"
                                << "“BM”可指多位英雄：主宰（剑圣）、兽王";
  }

  void aSearchKeepsTheChosenHero() {
    QFETCH(QString, typed);
    QFETCH(QString, note);
    StartedForm started;
    OpenedDialog opened(started);
    const heroes::Hero* pudge = heroes::DefaultGameData().HeroByKey("pudge");
    opened.search(QStringLiteral("pudge"));
    opened.search(typed);
    auto* list = opened.control<QTreeWidget>("HeroList");
    QCOMPARE(opened.dialog().picks().hero, pudge);
    QVERIFY2(opened.notes().contains(note), qPrintable(opened.notes()));
    QVERIFY(opened.notes().contains(u"所选英雄不变：帕吉（屠夫） Pudge"));
    QVERIFY(!opened.notes().contains(u"未选英雄"));
    opened.search(QString());
    for (const heroes::Hero& hero : heroes::DefaultGameData().Heroes())
      QVERIFY(!RowOf(*list, hero)->isHidden());
    QCOMPARE(list->currentItem(), RowOf(*list, *pudge));
    opened.ok();
    QCOMPARE(BoxText(started, 1), FromUtf8(pudge->boxes[1 - 1]));
  }

  // Enter on an ambiguous name chooses neither hero; Enter on a search that
  // lists one hero alone chooses it.
  void enterChoosesOnlyAHeroFoundAlone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("two heroes") << "BM"
                                << "";
    QTest::newRow("a typo") << "剑胜"
                            << "";
    QTest::newRow("one hero listed") << "wind"
                                     << "windrunner";
  }

  void enterChoosesOnlyAHeroFoundAlone() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(typed);
    QTest::keyClick(opened.control<QLineEdit>("HeroSearch"), Qt::Key_Return);
    QCOMPARE(opened.dialog().picks().hero,
             heroes::DefaultGameData().HeroByKey(chosen.toStdString()));
  }

  // The shared table of names, each given to the search at once (as pasted)
  // or to a slot: a name of one hero or item chooses it; an ambiguous name
  // lists every one of them and chooses none; a typo lists what the table
  // offers and says "did you mean"; an unknown name lists nothing; those
  // three keep the hero chosen before.
  void eachNameOfTheTableFindsWhatItSays() {
    StartedForm started;
    OpenedDialog opened(started);
    const heroes::Hero* chosenBefore = nullptr;
    auto* field = opened.control<QLineEdit>("HeroSearch");
    auto* list = opened.control<QTreeWidget>("HeroList");
    for (const dotacalc::name_table::TNameCase& row :
         dotacalc::name_table::ReadNameTable(DOTACALC_NAME_TABLE)) {
      const QString where =
          QStringLiteral("name_table.tsv:%1 ").arg(row.line) + FromUtf8(row.typed);
      const heroes::TGameData& data = heroes::DefaultGameData();
      if (row.item) {
        const ItemSlotReading reading = ReadItemSlot(row.typed);
        const std::vector<std::string> offered = ItemSlotTextsFor(row.typed);
        QVERIFY2(reading.choice.has_value() == (row.keys.size() == 1), qPrintable(where));
        if (reading.choice) QCOMPARE(reading.choice->item, data.ItemByKey(row.keys.front()));
        for (const std::string& key : row.keys) {
          const std::string text = ItemSlotText({data.ItemByKey(key), std::nullopt});
          QVERIFY2(std::find(offered.begin(), offered.end(), text) != offered.end(),
                   qPrintable(where));
          if (row.keys.size() > 1)
            QVERIFY2(reading.problem.find(text) != std::string::npos, qPrintable(where));
        }
        if (row.keys.empty()) {
          QVERIFY2(offered.empty() == row.offered.empty(), qPrintable(where));
          QVERIFY2(reading.problem.find(row.offered) != std::string::npos, qPrintable(where));
        }
        continue;
      }
      opened.search(QString());
      field->setText(FromUtf8(row.typed));
      const heroes::Hero* expected =
          row.keys.size() == 1 ? data.HeroByKey(row.keys.front()) : chosenBefore;
      QVERIFY2(opened.dialog().picks().hero == expected, qPrintable(where));
      chosenBefore = expected;
      for (const std::string& key : row.keys) {
        QVERIFY2(!RowOf(*list, *data.HeroByKey(key))->isHidden(), qPrintable(where));
      }
      if (row.keys.size() > 1)
        QVERIFY2(opened.notes().contains(u"可指多位英雄"), qPrintable(where));
      if (row.keys.empty()) {
        QVERIFY2(opened.notes().contains(FromUtf8("找不到英雄“" + row.typed + "”")),
                 qPrintable(where));
        QVERIFY2(opened.notes().contains(u"您是不是要找") == !row.offered.empty(),
                 qPrintable(where));
        for (const heroes::Hero* hero : heroes::FindHeroes(data, row.offered)) {
          QVERIFY2(!RowOf(*list, *hero)->isHidden(), qPrintable(where));
        }
      }
    }
  }

  void aClickOnARowPicksThatHero() {
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(QStringLiteral("li"));
    auto* list = opened.control<QTreeWidget>("HeroList");
    const heroes::Hero& lina = *heroes::DefaultGameData().HeroByKey("lina");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(RowOf(*list, lina)).center());
    QCOMPARE(opened.dialog().picks().hero, &lina);
  }

  // ---- The item slots ----

  // What the player types is offered as the slot's completions, best first;
  // choosing one puts its text in the slot.
  void aSlotCompletesWhatIsTypedAndTakesTheChosenItem() {
    StartedForm started;
    OpenedDialog opened(started);
    QComboBox* slot = opened.slot(2);
    QTest::mouseClick(slot->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(slot->lineEdit(), QStringLiteral("yas"));
    QCompleter* completer = slot->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->model()->index(0, 0).data().toString(), QStringLiteral("夜叉 Yasha"));
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(slot->currentText(), QStringLiteral("夜叉 Yasha"));
    QVERIFY(opened.dialog().picks().itemSlots[1] ==
            (heroes::ItemChoice{heroes::DefaultGameData().ItemByKey("yasha"), std::nullopt}));
  }

  // A text that names no item, or gives an attribute to an item that takes
  // none, is said in the notes with the closest names, and holds 确定 back
  // until it is put right.
  void aSlotThatDoesNotReadHoldsOkBack_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("misspelt") << "yasa"
                              << "找不到物品“yasa”，您是不是要找：yasha";
    QTest::newRow("attribute not taken") << "bracer:agi"
                                         << "“bracer:agi”：这件物品不能设定属性";
  }

  void aSlotThatDoesNotReadHoldsOkBack() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    StartedForm started;
    OpenedDialog opened(started);
    opened.type(3, typed);
    QVERIFY(!opened.okEnabled());
    QVERIFY2(opened.notes().contains(QStringLiteral("物品3：") + said), qPrintable(opened.notes()));
    opened.type(3, QStringLiteral("yasha"));
    QVERIFY(opened.okEnabled());
    QVERIFY(!opened.notes().contains(u"物品3"));
  }

  // The items' gold beside the slots, following each slot as it changes;
  // a slot that does not read counts nothing.
  void theCostOfTheItemsFollowsTheSlots_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no items") << QStringList{} << "物品总价：0金";
    QTest::newRow("Bracer and Yasha") << QStringList{"bracer", "yasha"} << "物品总价：2575金";
    QTest::newRow("Power Treads with an attribute")
        << QStringList{"power_treads:agi"} << "物品总价：1400金";
    QTest::newRow("a slot that does not read")
        << QStringList{"bracer", "yasa"} << "物品总价：525金";
  }

  void theCostOfTheItemsFollowsTheSlots() {
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    StartedForm started;
    OpenedDialog opened(started);
    for (int n = 0; n < typed.size(); ++n) opened.type(n + 1, typed[n]);
    QCOMPARE(opened.control<QLabel>("BuildCostLabel")->text(), shown);
  }

  // ---- The notes ----

  // What the report cannot show about the hero and each item, in the
  // library's words; nothing to say is said too.
  void theNotesSayWhatTheReportCannotShow_data() {
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("said");
    const auto zh = FromUtf8;
    QTest::newRow("regeneration of Axe")
        << "axe"
        << ""
        << QStringList{QStringLiteral("斧王 Axe：") +
                       zh(heroes::DefaultGameData().HeroByKey("axe")->notesZh)};
    QTest::newRow("magic resistance of Meepo")
        << "meepo"
        << "" << QStringList{zh(heroes::DefaultGameData().HeroByKey("meepo")->notesZh)};
    QTest::newRow("evasion of Butterfly")
        << "pudge"
        << "butterfly"
        << QStringList{QStringLiteral("蝴蝶 Butterfly：") +
                       zh(heroes::DefaultGameData().ItemByKey("butterfly")->notesZh)};
    QTest::newRow("hero and item")
        << "axe"
        << "heart"
        << QStringList{zh(heroes::DefaultGameData().HeroByKey("axe")->notesZh),
                       zh(heroes::DefaultGameData().ItemByKey("heart")->notesZh)};
    QTest::newRow("nothing left out")
        << "pudge"
        << "bracer" << QStringList{QStringLiteral("没有报告未计入的效果")};
  }

  void theNotesSayWhatTheReportCannotShow() {
    QFETCH(QString, hero);
    QFETCH(QString, item);
    QFETCH(QStringList, said);
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(hero);
    opened.type(1, item);
    for (const QString& sentence : said) {
      QVERIFY2(!sentence.isEmpty(), "a note the library does not have");
      QVERIFY2(opened.notes().contains(sentence), qPrintable(opened.notes()));
    }
  }

  // ---- 确定 and 取消 ----

  // The example: Pudge with Bracer and Yasha at level 11. The boxes
  // hold what the heroes library gives, the radio button and the attribute
  // follow, and the report is the core's for the same texts.
  void pudgeWithBracerAndYashaReportsAsTheCoreDoes() {
    StartedForm started;
    const heroes::ItemChoice items[] = {
        {heroes::DefaultGameData().ItemByKey("bracer"), std::nullopt},
        {heroes::DefaultGameData().ItemByKey("yasha"), std::nullopt}};
    const dotacalc::THeroInputTexts expected =
        WithPicks(WindowTexts(started), *heroes::DefaultGameData().HeroByKey("pudge"), items, ".");
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("pudge"));
      opened.type(1, QStringLiteral("bracer"));
      opened.type(2, QStringLiteral("夜叉"));
      opened.ok();
      QVERIFY(!opened.dialog().isVisible());
    }
    QCOMPARE(WindowTexts(started).edits, expected.edits);
    QCOMPARE(CheckedRadio(started), QStringLiteral("RadioButton1"));
    QCOMPARE(CurrentPrimaryAttribute(), PrimaryAttribute::Strength);
    QCOMPARE(started.control<QScrollBar>("ScrollBar1")->value(), 1);

    RaiseLevelTo(started, 11);
    started.click("Button1");
    LineCollector core;
    dotacalc::RunCalculation(expected, 11, PrimaryAttribute::Strength, ".", core);
    QCOMPARE(started.paneText(), Lines(core.lines));
  }

  // The shared table of builds, picked in the dialog as a player picks
  // them (the primary attribute's radio button first where no hero is
  // picked) and the typed boxes retyped after 确定: the window then holds
  // the boxes typed by hand, and reports as the core does for them.
  void eachBuildOfTheTableFillsTheBoxesTypedByHand() {
    const char* radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    for (const dotacalc::build_table::TBuildCase& row :
         dotacalc::build_table::ReadBuildTable(DOTACALC_BUILD_TABLE)) {
      const QByteArray where = "table line " + QByteArray::number(row.line);
      StartedForm started;
      started.click(radios[static_cast<int>(row.primary) - 1]);
      {
        OpenedDialog opened(started);
        if (!row.hero.empty()) opened.search(FromUtf8(row.hero));
        for (size_t slot = 0; slot < row.items.size(); ++slot) {
          opened.type(static_cast<int>(slot) + 1, FromUtf8(row.items[slot]));
        }
        opened.ok();
        QVERIFY2(!opened.dialog().isVisible(), where.constData());
      }
      for (const auto& [edit, text] : row.typed) {
        started.retype(QStringLiteral("Edit%1").arg(edit).toUtf8().constData(), FromUtf8(text));
      }
      QVERIFY2(WindowTexts(started).edits == row.byHand.edits, where.constData());
      QVERIFY2(CurrentPrimaryAttribute() == row.primary, where.constData());
      started.click("Button1");
      LineCollector core;
      dotacalc::RunCalculation(row.byHand, 1, row.primary, ".", core);
      QVERIFY2(started.paneText() == Lines(core.lines), where.constData());
    }
  }

  // Every bonus box is written, those no item touches back to "0"; the
  // skills' magic resistance and the level stay as they were.
  void everyBonusBoxIsWrittenAndTheRestStays() {
    StartedForm started;
    started.retype("Edit17", QStringLiteral("500"));
    started.retype("Edit9", QStringLiteral("10"));
    started.retype("Edit28", QStringLiteral("7"));
    RaiseLevelTo(started, 5);
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("pudge"));
      opened.type(1, QStringLiteral("bracer"));
      opened.ok();
    }
    QCOMPARE(BoxText(started, 17), QStringLiteral("0"));
    QCOMPARE(BoxText(started, 9), QStringLiteral("0"));
    QCOMPARE(BoxText(started, 14),
             FromUtf8(heroes::DefaultGameData().ItemByKey("bracer")->boxes[14 - 1]));
    QCOMPARE(BoxText(started, 28), QStringLiteral("7"));
    QCOMPARE(started.control<QScrollBar>("ScrollBar1")->value(), 5);
    QCOMPARE(started.control<QLabel>("Label12")->text(), QStringLiteral("当前等级5"));
  }

  // The reals are written with the window's separator, and read with it.
  void theBoxesTakeTheWindowsSeparator() {
    SeparatorInForce comma(",");
    StartedForm started;
    const heroes::ItemChoice ring[] = {
        {heroes::DefaultGameData().ItemByKey("ring_of_basilius"), std::nullopt}};
    const dotacalc::THeroInputTexts expected =
        WithPicks(WindowTexts(started), *heroes::DefaultGameData().HeroByKey("pudge"), ring, ",");
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("pudge"));
      opened.type(1, QStringLiteral("ring_of_basilius"));
      opened.ok();
    }
    QCOMPARE(WindowTexts(started).edits, expected.edits);
    for (int edit : {4, 8, 27}) QVERIFY(BoxText(started, edit).contains(u','));
    started.click("Button1");
    QVERIFY(!started.paneText().contains(QStringLiteral("出错")));
  }

  // Power Treads adds its bonus to the attribute it is set to, or to the
  // hero's primary attribute.
  void powerTreadsTakesItsAttributeOrTheHerosPrimary_data() {
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("treads");
    QTest::addColumn<int>("raisedBox");
    QTest::newRow("Pudge's strength") << "pudge"
                                      << "power_treads" << 14;
    QTest::newRow("Lina's intelligence") << "lina"
                                         << "动力鞋" << 16;
    QTest::newRow("set to agility by key") << "pudge"
                                           << "power_treads:agi" << 15;
    QTest::newRow("set to intelligence by its text") << "pudge"
                                                     << "动力鞋 Power Treads（智力）" << 16;
  }

  void powerTreadsTakesItsAttributeOrTheHerosPrimary() {
    QFETCH(QString, hero);
    QFETCH(QString, treads);
    QFETCH(int, raisedBox);
    StartedForm started;
    {
      OpenedDialog opened(started);
      opened.search(hero);
      opened.type(4, treads);
      opened.ok();
    }
    for (int box : {14, 15, 16}) {
      QCOMPARE(BoxText(started, box), box == raisedBox ? TreadsBonus() : QStringLiteral("0"));
    }
  }

  // With no hero picked, 确定 writes the bonus boxes alone, and Power Treads
  // takes the attribute in force in the window.
  void withoutAHeroOnlyTheBonusBoxesAreWritten() {
    StartedForm started;
    const dotacalc::THeroInputTexts before = WindowTexts(started);
    {
      OpenedDialog opened(started);
      opened.type(1, QStringLiteral("power_treads"));
      opened.ok();
    }
    QCOMPARE(BoxText(started, 16), TreadsBonus());
    for (int edit : heroes::kHeroBoxEdits) {
      QCOMPARE(BoxText(started, edit).toStdString(), before.Edit(edit));
    }
    QCOMPARE(CheckedRadio(started), QStringLiteral("RadioButton3"));
    started.click("RadioButton2");
    {
      OpenedDialog opened(started);
      opened.ok();
    }
    QCOMPARE(BoxText(started, 15), TreadsBonus());
    QCOMPARE(BoxText(started, 16), QStringLiteral("0"));
    QCOMPARE(CurrentPrimaryAttribute(), PrimaryAttribute::Agility);
  }

  // 取消, by its button or by Escape, leaves every box, the level, the radio
  // buttons and the attribute as they were, and the next opening shows what
  // was last accepted, not what was cancelled.
  void cancelChangesNothing_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("取消") << false;
    QTest::newRow("Escape") << true;
  }

  void cancelChangesNothing() {
    QFETCH(bool, byEscape);
    StartedForm started;
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("lina"));
      opened.type(2, QStringLiteral("power_treads:agi"));
      opened.ok();
    }
    started.retype("Edit17", QStringLiteral("500"));
    RaiseLevelTo(started, 3);
    const dotacalc::THeroInputTexts before = WindowTexts(started);
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("axe"));
      opened.type(1, QStringLiteral("heart"));
      if (byEscape) {
        QTest::keyClick(opened.control<QLineEdit>("HeroSearch"), Qt::Key_Escape);
      } else {
        opened.cancel();
      }
      QVERIFY(!opened.dialog().isVisible());
    }
    QCOMPARE(WindowTexts(started).edits, before.edits);
    QCOMPARE(started.control<QScrollBar>("ScrollBar1")->value(), 3);
    QCOMPARE(CheckedRadio(started), QStringLiteral("RadioButton3"));
    QCOMPARE(CurrentPrimaryAttribute(), PrimaryAttribute::Intelligence);
    OpenedDialog again(started);
    HeroItemsPicks accepted;
    accepted.hero = heroes::DefaultGameData().HeroByKey("lina");
    accepted.itemSlots[1] = heroes::ItemChoice{heroes::DefaultGameData().ItemByKey("power_treads"),
                                               PrimaryAttribute::Agility};
    QVERIFY(again.dialog().picks() == accepted);
    QCOMPARE(again.slot(2)->currentText(), QStringLiteral("动力鞋 Power Treads（敏捷）"));
  }

  // ---- The skills ----

  // Dragon Knight at 16 with Dragon Blood 4 and Attribute Bonus 3: the boxes
  // hold the hero's texts with the skills' bonuses typed by hand, and the
  // report is the tool's for the same build.
  void dragonKnightsSkillsFillTheBoxesTheToolFills() {
    StartedForm started;
    const heroes::Hero& knight = *heroes::DefaultGameData().HeroByKey("dragon_knight");
    dotacalc::THeroInputTexts expected = WithPicks(WindowTexts(started), knight, {}, ".");
    for (const auto& [edit, text] :
         {std::pair{14, "6"}, {15, "6"}, {16, "6"}, {21, "12"}, {25, "5"}}) {
      expected.Edit(edit) = text;
    }
    RaiseLevelTo(started, 16);
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("dragon_knight"));
      opened.stepUp(opened.skill("SkillLevel_", QStringLiteral("dragon_knight_dragon_blood")), 4);
      opened.stepUp(opened.skill("SkillLevel_", QStringLiteral("attribute_bonus")), 3);
      QCOMPARE(opened.control<QLabel>("SkillPointsLabel")->text(),
               QStringLiteral("等级16：剩余技能点 9"));
      QVERIFY(opened.okEnabled());
      opened.ok();
    }
    QCOMPARE(WindowTexts(started).edits, expected.edits);
    started.click("Button1");
    LineCollector core;
    dotacalc::RunCalculation(expected, 16, PrimaryAttribute::Strength, ".", core);
    QCOMPARE(started.paneText(), Lines(core.lines));
    QProcess tool;
    tool.start(QStringLiteral(DOTACALC_CLI), {"--hero=dragon_knight", "--level=16",
                                              "--skill=dragon_blood:4", "--attribute-bonus=3"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), Lines(core.lines));
  }

  // Each stepper stops where one more would break a rule at the window's
  // level: the ability's maximum, the hero level its next level needs, the
  // points left; the steps are "key:presses", the values "key:value".
  void aStepperStopsAtItsLimit_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("the ability's maximum") << 16 << QStringList{"dragon_knight_dragon_blood:6"}
                                           << QStringList{"dragon_knight_dragon_blood:4"};
    QTest::newRow("the hero level a basic level needs")
        << 5 << QStringList{"dragon_knight_dragon_blood:4"}
        << QStringList{"dragon_knight_dragon_blood:3"};
    QTest::newRow("an ultimate's first level at 6")
        << 5 << QStringList{"dragon_knight_elder_dragon_form:2"}
        << QStringList{"dragon_knight_elder_dragon_form:0"};
    QTest::newRow("an ultimate's second level at 11")
        << 10 << QStringList{"dragon_knight_elder_dragon_form:3"}
        << QStringList{"dragon_knight_elder_dragon_form:1"};
    QTest::newRow("the points left at the level")
        << 3 << QStringList{"attribute_bonus:2", "dragon_knight_dragon_blood:2"}
        << QStringList{"attribute_bonus:2", "dragon_knight_dragon_blood:1"};
  }

  void aStepperStopsAtItsLimit() {
    QFETCH(int, level);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, values);
    StartedForm started;
    RaiseLevelTo(started, level);
    OpenedDialog opened(started);
    opened.search(QStringLiteral("dragon_knight"));
    for (const QString& step : steps) {
      opened.stepUp(opened.skill("SkillLevel_", step.section(u':', 0, 0)),
                    step.section(u':', 1).toInt());
    }
    for (const QString& value : values) {
      QCOMPARE(opened.skill("SkillLevel_", value.section(u':', 0, 0))->value(),
               value.section(u':', 1).toInt());
    }
    QVERIFY(opened.okEnabled());
  }

  // A switch and stacks wait for their ability to be learned; stacks stop
  // at the most the game allows at the ability's level.
  void switchesAndStacksFollowTheirAbility() {
    StartedForm started;
    RaiseLevelTo(started, 6);
    OpenedDialog opened(started);
    opened.search(QStringLiteral("dragon_knight"));
    auto* form =
        opened.skill<QCheckBox>("SkillOn_", QStringLiteral("dragon_knight_elder_dragon_form"));
    QVERIFY(!form->isEnabled());
    opened.stepUp(opened.skill("SkillLevel_", QStringLiteral("dragon_knight_elder_dragon_form")),
                  1);
    QVERIFY(form->isEnabled());
    QTest::mouseClick(form, Qt::LeftButton);
    QVERIFY(form->isChecked());
    const dotacalc::builds::TSkillPick* pick =
        opened.dialog().picks().skills.Find(SkillOf("dragon_knight_elder_dragon_form"));
    QVERIFY(pick != nullptr && pick->on && pick->level == 1);

    opened.search(QStringLiteral("lina"));
    QVERIFY(opened.dialog().picks().skills.Empty());
    auto* stacks = opened.skill("SkillStacks_", QStringLiteral("lina_fiery_soul"));
    QVERIFY(!stacks->isEnabled());
    opened.stepUp(opened.skill("SkillLevel_", QStringLiteral("lina_fiery_soul")), 1);
    QVERIFY(stacks->isEnabled());
    const int most = SkillOf("lina_fiery_soul").maxStacks.front();
    opened.stepUp(stacks, most + 2);
    QCOMPARE(stacks->value(), most);
    QVERIFY(opened.okEnabled());
  }

  // What a learned skill gives that no box holds is said beside the items'
  // notes: a value that is no fixed number of its box, and a sum that an
  // integer box cannot hold whole.
  void theNotesSayWhatASkillGivesThatNoBoxHolds_data() {
    QTest::addColumn<QString>("hero");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("stacks");
    QTest::addColumn<QString>("note");
    QTest::newRow("no fixed number") << "drow_ranger" << 1 << "drow_ranger_trueshot" << 1 << 0
                                     << "Precision Aura：报告中未计入：NOT EXPRESSIBLE";
    QTest::newRow("a fraction in an integer box")
        << "pudge" << 3 << "pudge_flesh_heap" << 2 << 1
        << "Flesh Heap：额外力量 1.5 未写入：该框只收整数。";
  }

  void theNotesSayWhatASkillGivesThatNoBoxHolds() {
    QFETCH(QString, hero);
    QFETCH(int, level);
    QFETCH(QString, skill);
    QFETCH(int, levels);
    QFETCH(int, stacks);
    QFETCH(QString, note);
    StartedForm started;
    RaiseLevelTo(started, level);
    OpenedDialog opened(started);
    opened.search(hero);
    opened.stepUp(opened.skill("SkillLevel_", skill), levels);
    if (stacks > 0) opened.stepUp(opened.skill("SkillStacks_", skill), stacks);
    QVERIFY2(opened.notes().contains(note), qPrintable(opened.notes()));
    QVERIFY(opened.okEnabled());
  }

  // Skills accepted at one level and the window's level lowered: the next
  // opening keeps them, says the rule they break and holds 确定 back until
  // the player takes a level back; nothing is trimmed behind their back.
  void skillsBrokenByALowerLevelAreSaidNotTrimmed() {
    StartedForm started;
    RaiseLevelTo(started, 7);
    {
      OpenedDialog opened(started);
      opened.search(QStringLiteral("dragon_knight"));
      opened.stepUp(opened.skill("SkillLevel_", QStringLiteral("dragon_knight_dragon_blood")), 4);
      opened.ok();
    }
    auto* bar = started.control<QScrollBar>("ScrollBar1");
    const QPoint arrow = ScrollBarPartCentre(*bar, QStyle::SC_ScrollBarSubLine);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    QCOMPARE(bar->value(), 6);
    OpenedDialog opened(started);
    auto* blood = opened.skill("SkillLevel_", QStringLiteral("dragon_knight_dragon_blood"));
    QCOMPARE(blood->value(), 4);
    QVERIFY(!opened.okEnabled());
    QVERIFY2(opened.notes().contains(u"技能：Dragon Blood level 4 needs hero level 7"),
             qPrintable(opened.notes()));
    blood->setFocus();
    QTest::keyClick(blood, Qt::Key_Down);
    QCOMPARE(blood->value(), 3);
    QVERIFY(opened.okEnabled());
  }

  // ---- Keyboard ----

  void theDialogsTabOrderRunsFromTheSearchToItsButtons() {
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(QStringLiteral("pudge"));
    // Pudge's skill steppers after the slots; the stacks, held at 0 while
    // Flesh Heap is unlearned, take no focus.
    const QStringList order = {"HeroSearch",
                               "HeroList",
                               "ItemSlot1",
                               "ItemSlot2",
                               "ItemSlot3",
                               "ItemSlot4",
                               "ItemSlot5",
                               "ItemSlot6",
                               "SkillLevel_attribute_bonus",
                               "SkillLevel_pudge_flesh_heap",
                               "OkButton",
                               "CancelButton",
                               "HeroSearch"};
    QStringList trail{FocusName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      trail << FocusName();
    }
    QCOMPARE(trail, order);
  }

  // Typing a name and Enter picks the hero found and accepts.
  void enterInTheSearchAccepts() {
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(QStringLiteral("屠夫"));
    QTest::keyClick(opened.control<QLineEdit>("HeroSearch"), Qt::Key_Return);
    QVERIFY(!opened.dialog().isVisible());
    QCOMPARE(BoxText(started, 1),
             FromUtf8(heroes::DefaultGameData().HeroByKey("pudge")->boxes[1 - 1]));
    QCOMPARE(CurrentPrimaryAttribute(), PrimaryAttribute::Strength);
  }

  // ---- The slots' reading on its own ----

  void aSlotsTextReadsAsTheItemItNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");    // empty: an empty slot
    QTest::addColumn<int>("attribute");  // 0: none
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("spaces") << "   "
                            << "" << 0;
    QTest::newRow("slot text") << "护腕 Bracer"
                               << "bracer" << 0;
    QTest::newRow("key") << "bracer"
                         << "bracer" << 0;
    QTest::newRow("English name") << "Black King Bar"
                                  << "black_king_bar" << 0;
    QTest::newRow("Chinese name") << "夜叉"
                                  << "yasha" << 0;
    QTest::newRow("treads by key with attribute") << "power_treads:agi"
                                                  << "power_treads" << 2;
    QTest::newRow("treads by slot text") << "动力鞋 Power Treads（力量）"
                                         << "power_treads" << 1;
    QTest::newRow("treads without attribute") << "动力鞋 Power Treads（英雄主属性）"
                                              << "power_treads" << 0;
  }

  void aSlotsTextReadsAsTheItemItNames() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(int, attribute);
    const ItemSlotReading reading = ReadItemSlot(text.toStdString());
    QVERIFY(reading.Reads());
    if (key.isEmpty()) {
      QVERIFY(!reading.choice.has_value());
      return;
    }
    QVERIFY(reading.choice.has_value());
    QCOMPARE(reading.choice->item, heroes::DefaultGameData().ItemByKey(key.toStdString()));
    const std::optional<PrimaryAttribute> expected =
        attribute == 0 ? std::nullopt : std::optional(PrimaryAttribute(attribute));
    QVERIFY(reading.choice->attribute == expected);
  }

  // Every text a slot offers reads back as the choice it was made from.
  void everyOfferedTextReadsBackAsItsChoice() {
    for (const heroes::ItemChoice& choice : ItemSlotChoices()) {
      const ItemSlotReading reading = ReadItemSlot(ItemSlotText(choice));
      QVERIFY2(reading.choice == choice, ItemSlotText(choice).c_str());
    }
  }

  // ---- Screenshot ----

  // The window with the dialog open over it, Pudge with Bracer and Yasha
  // picked, saved into the build tree as form1-heroes.png (the README's
  // docs/window-heroes.png).
  void screenshotWithTheDialogOpenIsSaved() {
    StartedForm started;
    OpenedDialog opened(started);
    opened.search(QStringLiteral("pu"));
    auto* list = opened.control<QTreeWidget>("HeroList");
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier,
        list->visualItemRect(RowOf(*list, *heroes::DefaultGameData().HeroByKey("pudge"))).center());
    opened.type(1, QStringLiteral("护腕 Bracer"));
    opened.type(2, QStringLiteral("夜叉 Yasha"));
    opened.type(3, QStringLiteral("蝴蝶 Butterfly"));
    opened.control<QLineEdit>("HeroSearch")->setFocus();
    QApplication::processEvents();  // the list's layout after the search, as the event loop does
    QImage shot = started.form().grab().toImage();
    // Centred over the window, as a window manager places it (the offscreen
    // screen is smaller than the desktop the window opens on).
    const QSize room = started.form().size() - opened.dialog().size();
    const QPoint offset(room.width() / 2, room.height() / 2);
    QPainter painter(&shot);
    painter.drawPixmap(offset, opened.dialog().grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(offset, opened.dialog().size()).adjusted(-1, -1, 0, 0));
    painter.end();
    const QString path = QStringLiteral(DOTACALC_SCREENSHOT_DIR "/form1-heroes.png");
    QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
  }
};

QTEST_MAIN(HeroItemsDialogTest)
#include "hero_items_dialog_test.moc"
