#pragma once

#include <vector>

#include "engine/animation/graph.h"

namespace engine {

/// The values of a graph's parameters in one animator. Every type is held as a float.
class ParameterValues {
 public:
  explicit ParameterValues(const graph::Graph& graph) : _declared(graph.parameters) {
    _values.resize(_declared.size());
    _spent.resize(_declared.size());
    Reset();
  }

  /// An index of `graph::kNone` reads zero and ignores writes.
  float Get(int index) const { return index == graph::kNone ? 0 : _values[index]; }
  void Set(int index, float value) {
    if (index != graph::kNone) _values[index] = value;
  }

  void Reset() {
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = _declared[i].defaultValue;
  }

  /// Marks a trigger as used. It stays set until `ClearSpent`, so that every layer of one evaluation sees it.
  void Spend(int index) { _spent[index] = _declared[index].type == graph::ParameterType::Trigger; }

  void ClearSpent() {
    for (std::size_t i = 0; i < _values.size(); ++i) {
      if (_spent[i]) _values[i] = 0;
      _spent[i] = false;
    }
  }

 private:
  const std::vector<graph::Parameter>& _declared;
  std::vector<float> _values;
  std::vector<char> _spent;
};

}  // namespace engine
