#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A list of rows, each with a `Name`, that can be listed afresh without losing what was entered for a name.
template <class Row>
class NamedRows {
 public:
  /// Empties the list and remembers it. Of rows that share a name, the first is remembered.
  void StartCreate() {
    _lastList.clear();
    for (const Row& row : _rows) _lastList.try_emplace(row.Name, row);
    _rows.clear();
  }

  /// Appends the remembered row of that name, or a new one.
  void RegisterTarget(const std::string& name) {
    const auto last = _lastList.find(name);
    _rows.push_back(last != _lastList.end() ? last->second : Row{.Name = name});
  }

  void EndCreate() { _lastList.clear(); }

 protected:
  /// The first of that name in `rows`, or null.
  static auto* Find(auto& rows, std::string_view name) {
    const auto row = std::ranges::find(rows, name, &Row::Name);
    return row != rows.end() ? &*row : nullptr;
  }

  std::vector<Row> _rows;

 private:
  std::map<std::string, Row> _lastList;
};

}  // namespace game
