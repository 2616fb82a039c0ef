// SPDX-License-Identifier: MIT
// A data set as a value: a second, small patch read from its tables' texts
// and searched and summed apart from the shipped one; the tables a data set
// refuses; the shipped data set read from data/'s files at run time against
// the one the build embeds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "heroes/box_texts.h"
#include "heroes/default_game_data.h"
#include "heroes/game_data.h"
#include "heroes/name_search.h"
#include "heroes/text_table.h"

namespace dotacalc::heroes {
namespace {

// A patch of two heroes and two items, with labels of its own. Charm's
// mana regeneration is its aura, which stacks once; Totem's adds.
constexpr std::string_view kHeroTsv =
    "key\tname_en\tname_zh\tname_zh_classic\taliases\tprimary\tEdit1\tEdit2\tEdit3\tEdit4\t"
    "Edit5\tEdit6\tEdit7\tEdit8\tEdit10\tEdit11\tEdit12\tEdit13\tnotes_en\tnotes_zh\tsource\t"
    "names_source\n"
    "tester\tTester\t测试者\t测试者\tTS;Probe\tagi\t10\t20\t30\t1.5\t2.5\t3.5\t200\t1.6\t40\t"
    "50\t2\t300\t\t\tpatch 9.99\tfixture\n"
    "pudge\tPudge\t帕吉\t屠夫\tButcher\tstr\t25\t14\t14\t3.2\t1.5\t1.5\t150\t1.7\t71\t77\t"
    "0\t285\t\t\tpatch 9.99\tfixture\n";
constexpr std::string_view kItemTsv =
    "key\tname_en\tname_zh\tcost\tchosen_attribute\tEdit9\tEdit14\tEdit15\tEdit16\tEdit17\t"
    "Edit18\tEdit19\tEdit20\tEdit21\tEdit22\tEdit23\tEdit24\tEdit25\tEdit26\tEdit27\tstacking\t"
    "notes_en\tnotes_zh\tsource\n"
    "charm\tCharm\t护符\t100\t\t0\t1\t0\t0\t0\t0\t0\t0\t0.5\t0\t0\t0\t0\t0\t0.65\t"
    "charm_aura:Edit27=0.65\t\t\tpatch 9.99\n"
    "totem\tTotem\t图腾\t200\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1.25\t\t"
    "Glows.\t发光。\tpatch 9.99\n";
// The rows are keyed by the "table" column. The refusal cases blank the items label or rename the
// heroes key to remove a label.
constexpr std::string_view kVersionTsv =
    "table\tversion\nheroes\tTest heroes 9.99\nitems\tTest items 9.98\n";

// The patch's fight table: Charm crits for everyone, Totem blocks more for
// melee attackers than for ranged ones and is a lifesteal orb.
constexpr std::string_view kFightTsv =
    "key\tkind\tcrit_chance\tcrit_multiplier\tevasion_pct\ttrue_strike\tlifesteal_pct\t"
    "lifesteal_orb\tdamage_block\tdamage_block_chance\tproc_damage\tproc_chance\tnamed\t"
    "uncertain\n"
    "charm\tboth\t20\t175\t\tno\t\tno\t\t\t\t\tbash;slow\tyes\n"
    "totem\tmelee\t\t\t\tno\t15\tyes\t40\t80\t\t\t\tno\n"
    "totem\tranged\t\t\t\tno\t15\tyes\t20\t80\t\t\t\tno\n";

// The texts of a data set's tables, and the data set read from them; no
// fight table when `fight` is empty.
struct TTexts {
  // Each table text defaults to the fixture's own, so a test overrides only the table it edits,
  // for example with designated initializers.
  std::string heroes{kHeroTsv};
  std::string items{kItemTsv};
  std::string versions{kVersionTsv};
  // An empty text means no fight table. TPatch and Read pass an empty TextTable in its place.
  std::string fight{};
};

// The split tables of `texts` (which must outlive them) and the data set.
class TPatch {
 public:
  // TsvTable refuses an empty text, so a missing fight text is replaced by the one-column header
  // "key\n". hasFight_ records whether a real fight text was given.
  explicit TPatch(const TTexts& texts)
      : heroes_(texts.heroes),
        items_(texts.items),
        versions_(texts.versions),
        fight_(texts.fight.empty() ? std::string_view("key\n") : std::string_view(texts.fight)),
        hasFight_(!texts.fight.empty()) {}

  // Read may throw std::logic_error for a table the data set refuses, which the refusal test
  // catches. Without a fight text it passes TextTable{}, which joins no fight effects to any item.
  TGameData Read() const {
    return TGameData({.heroes = heroes_.Table(),
                      .items = items_.Table(),
                      .versions = versions_.Table(),
                      .fight = hasFight_ ? fight_.Table() : TextTable{}});
  }

 private:
  TsvTable heroes_;
  TsvTable items_;
  TsvTable versions_;
  TsvTable fight_;
  // This flag is set only when TTexts::fight was non-empty. Read checks it rather than the
  // placeholder header.
  bool hasFight_;
};

// `text` with the cell of the line whose first cell is `key` (the header's
// is "key" or "table") in `column` set to `value`: WithCell(kItemTsv,
// "charm", "cost", "x") makes Charm's cost "x".
std::string WithCell(std::string_view text, std::string_view key, std::string_view column,
                     std::string_view value) {
  const TsvTable table(text);
  const TextTable cells = table.Table();
  std::string out;
  // cells.cells holds the header at row 0 followed by RowCount() data rows, so the inclusive bound
  // visits every line. Because the header is visited too, `key` may be "key" or "table" to edit a
  // header cell.
  for (size_t row = 0; row <= cells.RowCount(); ++row) {
    // Every line whose first cell equals `key` is edited. In kFightTsv, "totem" would edit both of
    // Totem's rows.
    const bool edited = cells.cells[row * cells.columns] == key;
    for (size_t c = 0; c < cells.columns; ++c) {
      if (c > 0) out += '\t';
      // Editing the header line works the same way: WithCell(kHeroTsv, "key", "names_source", "")
      // blanks that header cell, which makes the column disappear.
      out += edited && c == cells.ColumnOf(column) ? value : cells.cells[row * cells.columns + c];
    }
    // Every line, including the last, ends in '\n'. Lines that TsvTable skipped, such as blank
    // ones, are not written back.
    out += '\n';
  }
  return out;
}

// The keys of `entries`, in their order.
template <typename Entry>
std::vector<std::string_view> KeysOf(const std::vector<Entry>& entries) {
  // The keys are kept in entry order, so the comparisons below also check that the data set keeps
  // its table's row order.
  std::vector<std::string_view> keys;
  for (const Entry& entry : entries) keys.push_back(entry.key);
  return keys;
}

// A second TGameData read from the fixture texts has its own version labels, entries and lookups,
// and the shipped DefaultGameData() stays as it was.
TEST(GameData, ASecondPatchIsADataSetOfItsOwn) {
  const TTexts texts;
  const TPatch patch(texts);
  const TGameData data = patch.Read();
  EXPECT_EQ(data.Version().heroes, "Test heroes 9.99");
  EXPECT_EQ(data.Version().items, "Test items 9.98");
  EXPECT_EQ(KeysOf(data.Heroes()), (std::vector<std::string_view>{"tester", "pudge"}));
  EXPECT_EQ(KeysOf(data.Items()), (std::vector<std::string_view>{"charm", "totem"}));
  // boxes[4 - 1] is the Edit4 cell. For tester, that is the sixth column after key and holds 1.5.
  EXPECT_EQ(data.HeroByKey("tester")->boxes[4 - 1], "1.5");
  EXPECT_EQ(data.HeroByKey("tester")->primary, PrimaryAttribute::Agility);
  EXPECT_EQ(data.HeroByKey("antimage"), nullptr);
  // The shipped data set is untouched by it.
  EXPECT_EQ(DefaultGameData().Version().heroes, "Dota 2 6.78 (July 2013)");
  EXPECT_EQ(DefaultGameData().ItemByKey("charm"), nullptr);
  // Both data sets have a pudge, but they are different objects, because each data set owns its
  // heroes.
  EXPECT_NE(DefaultGameData().HeroByKey("pudge"), data.HeroByKey("pudge"));
}

TEST(GameData, TheSearchesSearchTheDataSetTheyAreGiven) {
  const TTexts texts;
  const TPatch patch(texts);
  const TGameData data = patch.Read();
  // The lower-case query "probe" finds tester through its alias "Probe". Aliases are the
  // ';'-separated cells of the aliases column.
  const std::vector<const Hero*> probe = FindHeroes(data, "probe");
  ASSERT_EQ(probe.size(), 1u);
  EXPECT_EQ(probe.front(), data.HeroByKey("tester"));
  EXPECT_TRUE(FindHeroes(DefaultGameData(), "probe").empty());
  // Pudge is found in both data sets by the text in the fixture's name_zh_classic cell.
  EXPECT_EQ(FindHeroes(data, "屠夫"), (std::vector<const Hero*>{data.HeroByKey("pudge")}));
  EXPECT_EQ(FindHeroes(DefaultGameData(), "屠夫"),
            (std::vector<const Hero*>{DefaultGameData().HeroByKey("pudge")}));
  // "testr" is one letter short of "tester". ClosestHeroNames returns keys, not display names.
  EXPECT_EQ(ClosestHeroNames(data, "testr"), (std::vector<std::string>{"tester"}));
  // An empty query lists every hero of the data set it is given, and this patch has two.
  EXPECT_EQ(SearchHeroes(data, "").size(), 2u);
  EXPECT_EQ(FindItems(data, "护符").matches.front().item, data.ItemByKey("charm"));
  EXPECT_TRUE(FindItems(data, "bracer").matches.empty());
  EXPECT_EQ(ClosestItemNames(data, "totm"), (std::vector<std::string>{"totem"}));
  // Charm has no 't' in its key or English name, so Totem comes first.
  EXPECT_EQ(SearchItems(data, "t").front(), data.ItemByKey("totem"));
}

// `text` with each `from` replaced by `to`, once each, in order.
std::string Replaced(std::string text,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> swaps) {
  // Each swap searches the text as already edited by the previous swaps and replaces only the
  // first occurrence.
  for (const auto& [from, to] : swaps) {
    const size_t at = text.find(from);
    // When a fixture stops containing `from`, the helper throws std::logic_error, so a stale edit
    // fails loudly instead of leaving the table unchanged.
    if (at == std::string::npos) throw std::logic_error("not in the fixture: " + std::string(from));
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(GameData, ItsOtherNamesAndPinyinAreSearchedWhereItsTablesHaveThem) {
  TTexts texts;
  // The swaps insert pinyin and pinyin_initials columns after aliases, in the header and in both
  // hero rows. Several values in one cell are separated by ';'.
  texts.heroes =
      Replaced(texts.heroes, {{"aliases\tprimary", "aliases\tpinyin\tpinyin_initials\tprimary"},
                              {"TS;Probe\tagi", "TS;Probe\tceshizhe\tcsz\tagi"},
                              {"Butcher\tstr", "Butcher\tpaji;tufu\tpj;tf\tstr"}});
  // Items gain name_zh_classic, aliases, pinyin and pinyin_initials. Totem's classic name and
  // aliases stay empty, which shows that empty cells are allowed.
  texts.items = Replaced(
      texts.items,
      {{"name_zh\tcost", "name_zh\tname_zh_classic\taliases\tpinyin\tpinyin_initials\tcost"},
       {"护符\t100", "护符\t旧护符\tCH;小符\thufu;jiuhufu;xiaofu\thf;jhf;xf\t100"},
       {"图腾\t200", "图腾\t\t\ttuteng\ttt\t200"}});
  const TPatch patch(texts);
  const TGameData data = patch.Read();
  const Hero* tester = data.HeroByKey("tester");
  const Hero* pudge = data.HeroByKey("pudge");
  EXPECT_EQ(FindHeroes(data, "ceshizhe"), (std::vector<const Hero*>{tester}));
  // "tf" is one of Pudge's initials, "pj;tf".
  EXPECT_EQ(FindHeroes(data, "tf"), (std::vector<const Hero*>{pudge}));
  // "tu" begins Pudge's pinyin "tufu". No name, alias or pinyin of Tester contains it.
  EXPECT_EQ(SearchHeroNames(data, "tu").entries, (std::vector<const Hero*>{pudge}));
  // Charm's classic name, an alias, a pinyin and an initials cell each make Charm the chosen item.
  for (std::string_view name : {"旧护符", "CH", "小符", "xiaofu", "jhf"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(SearchItemNames(data, name).chosen, data.ItemByKey("charm"));
  }
  EXPECT_EQ(SearchItemNames(data, "tt").chosen, data.ItemByKey("totem"));
  // A table without those columns gives none: the fixture's own tables.
  const TTexts plain;
  // The plain fixture has none of these columns and still reads, so they are optional. By
  // contrast, names_source is required, as the refusal cases show.
  const TGameData without = TPatch(plain).Read();
  EXPECT_TRUE(without.HeroByKey("pudge")->pinyin.empty());
  EXPECT_TRUE(FindItems(without, "CH").matches.empty());
}

TEST(GameData, ItsItemsSumExactlyAndNoOtherDataSetsDo) {
  const TTexts texts;
  const TPatch patch(texts);
  const TGameData data = patch.Read();
  const ItemChoice charm{data.ItemByKey("charm"), std::nullopt};
  const ItemChoice totem{data.ItemByKey("totem"), std::nullopt};
  // None of the three slots chooses an attribute. Two of them are the same Charm, so stacking
  // rules apply.
  const ItemChoice slots[] = {charm, charm, totem};
  // Strength is the hero's primary attribute, and "," is the separator, which is why Edit27 reads
  // "1,9".
  const ItemBonuses bonuses = SumItemBonuses(data, slots, PrimaryAttribute::Strength, ",");
  std::vector<BoxText> nonZero;
  for (const BoxText& box : bonuses.boxes) {
    if (box.text != "0") nonZero.push_back(box);
  }
  // Own 0.65 twice less its aura part, the aura once, and Totem's 1.25.
  EXPECT_EQ(nonZero, (std::vector<BoxText>{{14, "2"}, {21, "1"}, {27, "1,9"}}));
  // Totem is the only slot item whose notes cells are filled, so it is the only noted item.
  EXPECT_EQ(bonuses.notedItems, (std::vector<const Item*>{data.ItemByKey("totem")}));
  const ItemChoice shipped[] = {{DefaultGameData().ItemByKey("bracer"), std::nullopt}};
  // An item from another data set is refused, and so is this data set's item passed with the
  // shipped data set. Each slot's item must belong to the data set given.
  EXPECT_THROW(SumItemBonuses(data, shipped, PrimaryAttribute::Strength, "."),
               std::invalid_argument);
  EXPECT_THROW(SumItemBonuses(DefaultGameData(), slots, PrimaryAttribute::Strength, "."),
               std::invalid_argument);
}

// A data set moves without its heroes and items moving: what pointed at one
// still does.
TEST(GameData, MovingKeepsItsEntries) {
  const TTexts texts;
  const TPatch patch(texts);
  TGameData data = patch.Read();
  const Hero* tester = data.HeroByKey("tester");
  const Item* charm = data.ItemByKey("charm");
  // The pointers taken before the move still match the moved-to set's lookups, its name search and
  // Holds. Moving a TGameData therefore does not relocate its heroes or items.
  const TGameData moved = std::move(data);
  EXPECT_EQ(moved.HeroByKey("tester"), tester);
  EXPECT_EQ(moved.ItemByKey("charm"), charm);
  EXPECT_EQ(FindHeroes(moved, "TS").front(), tester);
  EXPECT_TRUE(moved.Holds(charm));
}

TEST(GameData, RefusesATableThatDoesNotSayWhatTheLibraryNeeds) {
  // Each case changes one cell of one fixture table through WithCell. Examples: a 0.7 stacking
  // part exceeds Charm's whole Edit27 of 0.65; Edit8 is a hero box, so no item fills it; renaming
  // the heroes version row leaves heroes without a label; renaming Charm's fight key leaves a
  // fight row with no item; blanking the names_source header removes that column.
  const struct {
    const char* what;
    TTexts texts;
    const char* message;
  } cases[] = {
      {"a real that is no number",
       {.items = WithCell(kItemTsv, "charm", "Edit21", "0,5")},
       "items.tsv, charm: Edit21 '0,5' is not a number of its box"},
      {"a fraction in an integer box",
       {.items = WithCell(kItemTsv, "charm", "Edit14", "1.5")},
       "items.tsv, charm: Edit14 '1.5' is not a number of its box"},
      {"a hero's box with an exponent",
       {.heroes = WithCell(kHeroTsv, "pudge", "Edit4", "3E0")},
       "heroes.tsv, pudge: Edit4 '3E0' is not a number of its box"},
      {"an unknown primary attribute",
       {.heroes = WithCell(kHeroTsv, "tester", "primary", "dex")},
       "heroes.tsv, tester: unknown primary attribute 'dex'"},
      {"a cost that is not whole",
       {.items = WithCell(kItemTsv, "totem", "cost", "200.5")},
       "items.tsv, totem: '200.5' is not a whole number"},
      {"a stacking part beyond its box's total",
       {.items = WithCell(kItemTsv, "charm", "stacking", "charm_aura:Edit27=0.7")},
       "items.tsv, charm: Edit27 parts exceed it"},
      {"a stacking part of a box no item fills",
       {.items = WithCell(kItemTsv, "charm", "stacking", "charm_aura:Edit8=1")},
       "items.tsv, charm: stacking on a box of no item"},
      {"no items version",
       {.versions = WithCell(kVersionTsv, "items", "version", "")},
       "versions.tsv, items: no version label"},
      {"no heroes version row",
       {.versions = WithCell(kVersionTsv, "heroes", "table", "champions")},
       "versions.tsv, heroes: no version label"},
      {"a missing column",
       {.heroes = WithCell(kHeroTsv, "key", "names_source", "")},
       "the table has no column names_source"},
      {"a fight row of no item",
       {.fight = WithCell(kFightTsv, "charm", "key", "amulet")},
       "items-fight.tsv, amulet: not an item of items.tsv"},
      {"a crit chance without its multiplier",
       {.fight = WithCell(kFightTsv, "charm", "crit_multiplier", "")},
       "items-fight.tsv, charm: a chance without its size"},
      {"a chance beyond 100",
       {.fight = WithCell(kFightTsv, "charm", "crit_chance", "120")},
       "items-fight.tsv, charm: a chance beyond 0 to 100"},
      {"a fraction in the fight table",
       {.fight = WithCell(kFightTsv, "charm", "crit_multiplier", "17.5")},
       "items-fight.tsv, charm: '17.5' is not a whole number"},
      {"an attacker kind of no attacker",
       {.fight = WithCell(kFightTsv, "charm", "kind", "siege")},
       "items-fight.tsv, charm: kind 'siege' is not both, melee or ranged"},
      {"a flag that is no flag",
       {.fight = WithCell(kFightTsv, "charm", "uncertain", "maybe")},
       "items-fight.tsv, charm: 'maybe' is not yes or no"},
  };
  // Read must throw, and the message must match exactly. Catching std::logic_error also covers
  // std::invalid_argument, which derives from it. ADD_FAILURE marks a read that unexpectedly
  // succeeded.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TPatch patch(c.texts);
    try {
      patch.Read();
      ADD_FAILURE() << "read";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(GameData, JoinsEachItemsFightEffects) {
  TTexts texts;
  // Fight rows are joined to items by key. Totem's two rows, melee then ranged, stay in table
  // order.
  texts.fight = std::string(kFightTsv);
  const TPatch patch(texts);
  const TGameData data = patch.Read();
  const Item& charm = *data.ItemByKey("charm");
  ASSERT_EQ(charm.fight.size(), 1u);
  // The crit chance and multiplier are read as whole numbers: 20 and 175.
  EXPECT_EQ(charm.fight[0].crit->chancePct, 20);
  EXPECT_EQ(charm.fight[0].crit->amount, 175);
  // Charm's row leaves both block cells empty, so it has no block.
  EXPECT_FALSE(charm.fight[0].block.has_value());
  // The named cell "bash;slow" is split on ';'.
  EXPECT_EQ(charm.fight[0].named, (std::vector<std::string_view>{"bash", "slow"}));
  EXPECT_TRUE(charm.fight[0].uncertain);
  const Item& totem = *data.ItemByKey("totem");
  ASSERT_EQ(totem.fight.size(), 2u);
  // For takes whether the attacker is melee. Totem's melee row applies for true and not for false,
  // and its block is 40 against the ranged row's 20.
  EXPECT_TRUE(totem.fight[0].For(true));
  EXPECT_FALSE(totem.fight[0].For(false));
  EXPECT_EQ(totem.fight[0].block->amount, 40);
  EXPECT_EQ(totem.fight[1].block->amount, 20);
  EXPECT_TRUE(totem.fight[1].lifestealOrb);
  // Without a fight table, and without the heroes' regeneration and attack
  // columns, nothing is joined and the heroes attack in melee.
  const TGameData plain = TPatch(TTexts{}).Read();
  // With no fight table, no fight effects are joined. A hero table without regeneration or attack
  // columns gives every hero melee and an empty base HP regeneration.
  EXPECT_TRUE(plain.ItemByKey("charm")->fight.empty());
  EXPECT_TRUE(plain.HeroByKey("pudge")->melee);
  EXPECT_TRUE(plain.HeroByKey("pudge")->baseHpRegen.empty());
  // The shipped data set: Axe's own regeneration, Sniper's ranged attack.
  EXPECT_EQ(DefaultGameData().HeroByKey("axe")->baseHpRegen, "2");
  EXPECT_FALSE(DefaultGameData().HeroByKey("sniper")->melee);
  EXPECT_EQ(DefaultGameData().ItemByKey("monkey_king_bar")->fight[0].trueStrike, true);
}

TEST(TsvTable, SplitsLinesAndTabsAndRefusesRaggedRows) {
  // The blank line is skipped and not counted as a row. The trailing tab of "axe\t" keeps an empty
  // second cell.
  const TsvTable table("key\tname\n\nbracer\tBracer\naxe\t\n");
  const TextTable cells = table.Table();
  EXPECT_EQ(cells.columns, 2u);
  EXPECT_EQ(cells.RowCount(), 2u);
  EXPECT_EQ(cells.Cell(0, cells.ColumnOf("name")), "Bracer");
  EXPECT_EQ(cells.Cell(1, 1), "");
  // Refused: an empty text, a lone newline, a row with fewer cells than the header, and a text
  // with CRLF line ends.
  for (std::string_view text : {"", "\n", "key\tname\nbracer\n", "key\r\nbracer\r\n"}) {
    EXPECT_THROW(TsvTable{text}, std::invalid_argument) << text;
  }
  try {
    TsvTable("a\tb\tc\n1\t2\t3\n1\t2\n");
    ADD_FAILURE() << "split";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), "line 3: 2 cells, the header has 3");
  }
}

// The text of the project's data/`name`.
std::string DataFileText(const std::string& name) {
  // DOTACALC_DATA_DIR is set at build time. Binary mode keeps the bytes as they are in the file.
  // An unopened file yields an empty string, which TsvTable refuses for the heroes, items and
  // versions tables.
  std::ifstream file(std::string(DOTACALC_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// data/'s files read at run time make the data set the build embeds: the
// same heroes, items, numbers, names and labels (the page's copy, which
// leaves the source columns empty, is not this build's).
TEST(GameData, DataFilesReadAtRunTimeAreTheEmbeddedDataSet) {
  // All four tables are read from data/, including the fight table, so the comparison covers the
  // joined fight effects.
  TTexts texts;
  texts.heroes = DataFileText("heroes.tsv");
  texts.items = DataFileText("items.tsv");
  texts.versions = DataFileText("versions.tsv");
  texts.fight = DataFileText("items-fight.tsv");
  const TPatch patch(texts);
  const TGameData read = patch.Read();
  const TGameData& embedded = DefaultGameData();
  EXPECT_EQ(read.Version().heroes, embedded.Version().heroes);
  EXPECT_EQ(read.Version().items, embedded.Version().items);
  ASSERT_EQ(read.Heroes().size(), embedded.Heroes().size());
  for (size_t i = 0; i < read.Heroes().size(); ++i) {
    const Hero& a = read.Heroes()[i];
    const Hero& b = embedded.Heroes()[i];
    SCOPED_TRACE(b.key);
    // The fields are compared as tuples, so any one mismatch shows both sides with the hero key
    // traced. Base regeneration and melee are compared separately below.
    EXPECT_EQ(std::tie(a.key, a.nameEn, a.nameZh, a.nameZhClassic, a.aliases, a.primary, a.boxes,
                       a.notesEn, a.notesZh, a.source, a.namesSource),
              std::tie(b.key, b.nameEn, b.nameZh, b.nameZhClassic, b.aliases, b.primary, b.boxes,
                       b.notesEn, b.notesZh, b.source, b.namesSource));
    EXPECT_EQ(std::tie(a.baseHpRegen, a.melee), std::tie(b.baseHpRegen, b.melee));
  }
  ASSERT_EQ(read.Items().size(), embedded.Items().size());
  for (size_t i = 0; i < read.Items().size(); ++i) {
    const Item& a = read.Items()[i];
    const Item& b = embedded.Items()[i];
    SCOPED_TRACE(b.key);
    EXPECT_EQ(std::tie(a.key, a.nameEn, a.nameZh, a.cost, a.chosenAttributeBonus, a.boxes,
                       a.notesEn, a.notesZh, a.source),
              std::tie(b.key, b.nameEn, b.nameZh, b.cost, b.chosenAttributeBonus, b.boxes,
                       b.notesEn, b.notesZh, b.source));
    ASSERT_EQ(a.fight.size(), b.fight.size());
    for (size_t f = 0; f < a.fight.size(); ++f) {
      // For fight rows, this test compares kind, evasion, lifesteal, named effects and the
      // uncertain flag.
      EXPECT_EQ(std::tie(a.fight[f].kind, a.fight[f].evasionPct, a.fight[f].lifestealPct,
                         a.fight[f].named, a.fight[f].uncertain),
                std::tie(b.fight[f].kind, b.fight[f].evasionPct, b.fight[f].lifestealPct,
                         b.fight[f].named, b.fight[f].uncertain));
    }
    // Stacking parts must agree in count, and then in group, box and value, in order.
    ASSERT_EQ(a.stackingParts.size(), b.stackingParts.size());
    for (size_t p = 0; p < a.stackingParts.size(); ++p) {
      EXPECT_EQ(
          std::tie(a.stackingParts[p].group, a.stackingParts[p].edit, a.stackingParts[p].value),
          std::tie(b.stackingParts[p].group, b.stackingParts[p].edit, b.stackingParts[p].value));
    }
  }
}

}  // namespace
}  // namespace dotacalc::heroes
