// SPDX-License-Identifier: MIT
// Name look-up over every spelling of every hero and item of a data set,
// which folds them once; edit distance on code points for the closest names.
#include "heroes/name_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/edit_distance.h"
#include "core/message_catalogue.h"

namespace dotacalc::heroes {
namespace {

constexpr std::array<PrimaryAttribute, 3> kAttributes = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

// Longer misspellings are not worth the quadratic distance table.
constexpr size_t kMaxClosestLength = 64;
// A name that starts with `given` is offered when `given` has at least
// this many code points ("风行" offers 风行者)...
constexpr size_t kMinGivenStart = 2;
// ...and a name that `given` starts with when the name has at least this
// many ("crystal maiden" offers "crystal", not "CM").
constexpr size_t kMinNameStart = 3;

// An item name split from its attribute.
struct ItemName {
  std::string_view base;
  std::optional<PrimaryAttribute> attribute;
  std::string_view suffix;  // ":agi" as given, empty without
};

// "power_treads:agi" is {"power_treads", Agility, ":agi"}; a name without a
// known suffix stays whole: "power_treads:dex" is {"power_treads:dex"}.
ItemName SplitAttribute(std::string_view name) {
  const size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return {name, std::nullopt, {}};
  const std::string suffix = FoldName(name.substr(colon + 1));
  for (PrimaryAttribute attribute : kAttributes) {
    if (suffix == AttributeKey(attribute)) {
      return {name.substr(0, colon), attribute, name.substr(colon)};
    }
  }
  return {name, std::nullopt, {}};
}

constexpr SpellingKind kKindsInOrder[] = {SpellingKind::Name, SpellingKind::Pinyin,
                                          SpellingKind::PinyinInitials};

// The indexes whose spellings fold to `folded`, each once, in table order,
// of the first kind of spelling that any of them has: a name before a full
// pinyin before initials, so that "js" (剑圣's initials) does not make a
// name that is written "JS" ambiguous. "bm" gives those of Juggernaut and
// Beastmaster; "jiansheng" Juggernaut's; "" none.
std::vector<size_t> IndexesNamed(const std::vector<NameSpelling>& spellings,
                                 std::string_view folded) {
  std::vector<size_t> indexes;
  if (folded.empty()) return indexes;
  for (SpellingKind kind : kKindsInOrder) {
    for (const NameSpelling& spelling : spellings) {
      if (spelling.kind != kind || spelling.folded != folded) continue;
      if (std::find(indexes.begin(), indexes.end(), spelling.index) == indexes.end()) {
        indexes.push_back(spelling.index);
      }
    }
    if (!indexes.empty()) break;
  }
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

// The ranks of a search field, best first: equal to a name, to a full
// pinyin, to initials; starting a name, a pinyin, initials; inside a name.
// A pinyin or initials that only contain the text are no match ("an" is
// inside too many of them).
constexpr int kNoMatch = 7;

// How well a spelling matches typed text, a rank above: SearchRank of the
// name "antimage" and "mage" is 6, of the pinyin "jiansheng" and "jian" 4.
int SearchRank(const NameSpelling& spelling, std::string_view typed) {
  const int kind = static_cast<int>(spelling.kind);
  if (spelling.folded == typed) return kind;
  if (spelling.folded.starts_with(typed)) return 3 + kind;
  if (spelling.kind != SpellingKind::Name) return kNoMatch;
  return spelling.folded.find(typed) != std::string_view::npos ? 6 : kNoMatch;
}

// The indexes of `count` entries for a search field, best rank first, each
// rank in table order; all of them for an empty `typed`. "lina" puts Lina's
// index first.
std::vector<size_t> SearchIndexes(const std::vector<NameSpelling>& spellings, size_t count,
                                  std::string_view typed) {
  const std::string folded = FoldName(typed);
  std::vector<int> best(count, kNoMatch);
  for (const NameSpelling& spelling : spellings) {
    best[spelling.index] = std::min(best[spelling.index], SearchRank(spelling, folded));
  }
  std::vector<size_t> indexes;
  for (int rank = 0; rank < kNoMatch; ++rank) {
    for (size_t index = 0; index < count; ++index) {
      if (best[index] == rank) indexes.push_back(index);
    }
  }
  return indexes;
}

// The most edits a name of `length` code points may be away to be offered:
// 1 up to four code points, 2 up to eight, 3 beyond.
size_t AllowedEdits(size_t length) { return length <= 4 ? 1 : length <= 8 ? 2 : 3; }

// How close a spelling is to `given` (both folded, as code points): the
// edits when within AllowedEdits and fewer than either has code points (one
// character is not one edit from every other), one more than allowed when
// one starts the other, nullopt when it is not close. "pudeg" and "pudge":
// 1; "crystal" and "crystalmaiden": 3 (starts it); "戒" and "陈": nullopt.
std::optional<size_t> Closeness(const std::u32string& given, const std::u32string& spelling) {
  const size_t allowed = AllowedEdits(given.size());
  // The edits are at least the difference of the lengths: a spelling
  // further away in length is not worth the distance table.
  const size_t gap = given.size() > spelling.size() ? given.size() - spelling.size()
                                                    : spelling.size() - given.size();
  if (gap <= allowed) {
    const size_t distance = EditDistance(std::u32string_view(given), std::u32string_view(spelling));
    if (distance <= allowed && distance < std::min(given.size(), spelling.size())) return distance;
  }
  if (given.size() >= kMinGivenStart && spelling.starts_with(given)) return allowed + 1;
  if (spelling.size() >= kMinNameStart && given.starts_with(spelling)) return allowed + 1;
  return std::nullopt;
}

// The written spellings of up to `limit` different entries closest to
// `given`, closest first, ties in table and spelling order: "windrunnr"
// gives {"windrunner"}.
std::vector<std::string_view> ClosestSpellings(const std::vector<NameSpelling>& spellings,
                                               std::string_view given, size_t limit) {
  const std::u32string folded = CodePoints(FoldName(given));
  if (folded.empty() || folded.size() > kMaxClosestLength) return {};
  // The closest spelling of each entry: (closeness, its position in `spellings`).
  std::vector<std::optional<std::pair<size_t, size_t>>> closestOfEntry;
  for (size_t position = 0; position < spellings.size(); ++position) {
    const NameSpelling& spelling = spellings[position];
    // Initials are too short to be offered: "js" is one edit from dozens.
    if (spelling.kind == SpellingKind::PinyinInitials) continue;
    const std::optional<size_t> closeness = Closeness(folded, spelling.points);
    if (!closeness) continue;
    if (closestOfEntry.size() <= spelling.index) closestOfEntry.resize(spelling.index + 1);
    auto& closest = closestOfEntry[spelling.index];
    if (!closest || *closeness < closest->first) closest = std::pair(*closeness, position);
  }
  std::vector<std::pair<size_t, size_t>> best;
  for (const auto& closest : closestOfEntry) {
    if (closest) best.push_back(*closest);
  }
  std::sort(best.begin(), best.end());
  // One name for the heroes that share it ("SG"): it finds them all.
  std::vector<std::string_view> written;
  std::vector<std::string_view> offered;  // folded
  for (size_t i = 0; i < best.size() && written.size() < limit; ++i) {
    const NameSpelling& spelling = spellings[best[i].second];
    if (std::find(offered.begin(), offered.end(), spelling.folded) != offered.end()) continue;
    offered.push_back(spelling.folded);
    written.push_back(spelling.written);
  }
  return written;
}

// `typed` with the spaces around it removed: "  pudge " is "pudge".
std::string_view Trimmed(std::string_view typed) {
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

// Fills what a search of `typed` found: `entries` (the search field's
// order), else the entries the closest names find; and what Enter chooses.
// `search` holds `named` already; `closestOf` gives the closest names and
// `entriesOf` the entries a name finds.
template <typename Entry, typename ClosestOf, typename EntriesOf>
void CompleteSearch(TNameSearch<Entry>& search, std::string_view typed, ClosestOf closestOf,
                    EntriesOf entriesOf) {
  if (Trimmed(typed).empty()) return;
  if (search.entries.empty()) {
    search.closestNames = closestOf(typed);
    for (const std::string& name : search.closestNames) {
      for (const Entry* entry : entriesOf(name)) {
        if (std::find(search.entries.begin(), search.entries.end(), entry) ==
            search.entries.end()) {
          search.entries.push_back(entry);
        }
      }
    }
    search.didYouMean = !search.entries.empty();
    return;
  }
  if (search.named.size() == 1) {
    search.chosen = search.named.front();
  } else if (search.named.empty() && search.entries.size() == 1) {
    search.chosen = search.entries.front();
  }
}

// The items of an item look-up, each once: Power Treads once for all of its
// attributes.
std::vector<const Item*> ItemsOf(const ItemLookup& lookup) {
  std::vector<const Item*> items;
  for (const ItemChoice& choice : lookup.matches) {
    if (std::find(items.begin(), items.end(), choice.item) == items.end()) {
      items.push_back(choice.item);
    }
  }
  return items;
}

// The Chinese name of an entry as a note lists it: 主宰（剑圣）; 黑皇杖.
std::string NoteName(const Hero& hero) {
  std::string name(hero.nameZh);
  if (!hero.nameZhClassic.empty() && hero.nameZhClassic != hero.nameZh) {
    name += "（" + std::string(hero.nameZhClassic) + "）";
  }
  return name;
}
std::string NoteName(const Item& item) { return std::string(item.nameZh); }

// SearchNote of either kind, with the catalogue's messages of that kind.
template <typename Entry>
std::string NoteOf(const TNameSearch<Entry>& search, std::string_view typed, TMessage unknown,
                   TMessage several) {
  const std::string_view trimmed = Trimmed(typed);
  if (trimmed.empty() || search.chosen != nullptr) return {};
  if (search.named.size() > 1) {
    std::vector<std::string> names;
    for (const Entry* entry : search.named) names.push_back(NoteName(*entry));
    return Message(several, TLanguage::Chinese, {trimmed, ListOf(TLanguage::Chinese, names)});
  }
  if (!search.entries.empty() && !search.didYouMean) return {};
  return Message(unknown, TLanguage::Chinese,
                 {trimmed, DidYouMean(TLanguage::Chinese, search.closestNames)});
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) {
      points.push_back(lead);
      ++i;
      continue;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

std::string SearchNote(const THeroSearch& search, std::string_view typed) {
  return NoteOf(search, typed, TMessage::NoHeroNamed, TMessage::HeroesOfOneName);
}

std::string SearchNote(const TItemSearch& search, std::string_view typed) {
  return NoteOf(search, typed, TMessage::NoItemNamed, TMessage::ItemsOfOneName);
}

std::string FoldName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (char c : name) {
    if (c == ' ' || c == '-' || c == '_' || c == '\'' || c == '.') continue;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

std::vector<const Hero*> FindHeroes(const TGameData& data, std::string_view name) {
  std::vector<const Hero*> heroes;
  for (size_t index : IndexesNamed(data.HeroSpellings(), FoldName(name))) {
    heroes.push_back(&data.Heroes()[index]);
  }
  return heroes;
}

ItemLookup FindItems(const TGameData& data, std::string_view name) {
  const ItemName split = SplitAttribute(name);
  ItemLookup lookup;
  const std::vector<size_t> indexes = IndexesNamed(data.ItemSpellings(), FoldName(split.base));
  for (size_t index : indexes) {
    const Item& item = data.Items()[index];
    if (split.attribute && !item.TakesAttribute()) continue;
    lookup.matches.push_back({&item, split.attribute});
  }
  lookup.attributeNotTaken = lookup.matches.empty() && !indexes.empty();
  return lookup;
}

std::vector<const Hero*> SearchHeroes(const TGameData& data, std::string_view typed) {
  std::vector<const Hero*> heroes;
  for (size_t index : SearchIndexes(data.HeroSpellings(), data.Heroes().size(), typed)) {
    heroes.push_back(&data.Heroes()[index]);
  }
  return heroes;
}

std::vector<const Item*> SearchItems(const TGameData& data, std::string_view typed) {
  std::vector<const Item*> items;
  const std::string_view base = SplitAttribute(typed).base;
  for (size_t index : SearchIndexes(data.ItemSpellings(), data.Items().size(), base)) {
    items.push_back(&data.Items()[index]);
  }
  return items;
}

THeroSearch SearchHeroNames(const TGameData& data, std::string_view typed) {
  THeroSearch search;
  search.entries = SearchHeroes(data, Trimmed(typed));
  search.named = FindHeroes(data, typed);
  CompleteSearch(
      search, typed, [&data](std::string_view given) { return ClosestHeroNames(data, given); },
      [&data](std::string_view name) { return FindHeroes(data, name); });
  return search;
}

TItemSearch SearchItemNames(const TGameData& data, std::string_view typed) {
  TItemSearch search;
  search.entries = SearchItems(data, Trimmed(typed));
  search.named = ItemsOf(FindItems(data, typed));
  CompleteSearch(
      search, typed, [&data](std::string_view given) { return ClosestItemNames(data, given); },
      [&data](std::string_view name) { return ItemsOf(FindItems(data, name)); });
  return search;
}

std::vector<std::string> ClosestHeroNames(const TGameData& data, std::string_view given,
                                          size_t limit) {
  std::vector<std::string> names;
  for (std::string_view name : ClosestSpellings(data.HeroSpellings(), given, limit)) {
    names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> ClosestItemNames(const TGameData& data, std::string_view given,
                                          size_t limit) {
  const ItemName split = SplitAttribute(given);
  std::vector<std::string> names;
  for (std::string_view name : ClosestSpellings(data.ItemSpellings(), split.base, limit)) {
    const ItemLookup found = FindItems(data, name);
    const bool takesAttribute = !found.matches.empty() && found.matches[0].item->TakesAttribute();
    names.push_back(std::string(name) + std::string(takesAttribute ? split.suffix : ""));
  }
  return names;
}

}  // namespace dotacalc::heroes
