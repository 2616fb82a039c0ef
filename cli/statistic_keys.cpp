// SPDX-License-Identifier: MIT
// The --statistics lists read against the registry of statistics.
#include "cli/statistic_keys.h"

#include "cli/closest_name.h"
#include "cli/game_names.h"
#include "cli/message_text.h"
#include "core/statistics.h"

namespace dotacalc::cli {
namespace {

// Every key of the registry, in its order.
std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (const TStatistic& statistic : kStatistics) keys.emplace_back(statistic.key);
  return keys;
}

// Why `key` names no statistic: the closest key, else the keys beyond the
// default columns and where the others are.
std::string UnknownKey(const std::string& key) {
  const std::string closest = key.empty() ? std::string() : ClosestName(key, AllKeys());
  const std::string hint = closest.empty()
                               ? "; the keys are the CSV header's and " + KeysBeyondDefaultColumns()
                               : DidYouMean({closest});
  return Quoted(key) + " is not the key of a statistic" + hint;
}

}  // namespace

std::vector<std::string> StatisticKeysOfList(std::string_view list) {
  std::vector<std::string> keys;
  for (;;) {
    const size_t comma = list.find(',');
    keys.emplace_back(list.substr(0, comma));
    if (comma == std::string_view::npos) return keys;
    list.remove_prefix(comma + 1);
  }
}

std::string KeysBeyondDefaultColumns() {
  std::string keys;
  for (const TStatistic& statistic : kStatistics) {
    if (statistic.byDefault) continue;
    if (!keys.empty()) keys += ", ";
    keys += statistic.key;
  }
  return keys;
}

std::variant<rows::TValueColumns, std::string> ColumnsOfStatisticLists(
    const std::vector<std::string>& lists) {
  std::vector<std::string> keys;
  for (const std::string& list : lists) {
    for (std::string& key : StatisticKeysOfList(list)) {
      if (StatisticOfKey(key) == nullptr) return UnknownKey(key);
      keys.push_back(std::move(key));
    }
  }
  return *rows::ColumnsWith(keys);
}

}  // namespace dotacalc::cli
