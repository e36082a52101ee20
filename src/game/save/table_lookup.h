#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The tables are content, and the rules work with whatever they hold.
namespace game {

/// The entry at a number or an enumerator, or `fallback` when the list has none there.
template <class T, class Index>
T EntryOr(const std::vector<T>& list, Index index, T fallback) {
  const auto position = static_cast<std::size_t>(index);
  return position < list.size() ? list[position] : fallback;
}

/// The first row that matches, or null.
template <class Row, class Predicate>
const Row* FindRow(const std::vector<Row>& rows, Predicate matches) {
  const auto found = std::ranges::find_if(rows, matches);
  return found == rows.end() ? nullptr : &*found;
}

/// The first row whose `field` holds `value`, or null.
template <class Row, class Value, class Field>
const Row* FindRow(const std::vector<Row>& rows, const Value& value, Field field) {
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace game
