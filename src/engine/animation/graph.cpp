/*
 * Finds parts of a graph by name and tests a condition against a parameter's value. The lookups
 * scan in order and yield an index, the form in which the graph's parts refer to each other, or
 * `kNone`.
 */
#include "engine/animation/graph.h"

namespace engine::graph {
namespace {

template <typename Named>
int IndexOfName(const std::vector<Named>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With duplicate names the first one wins.
    if (items[i].name == name) return static_cast<int>(i);
  }
  return kNone;
}

}  // namespace

std::string_view ShortStateName(std::string_view layerName, std::string_view stateName) {
  // The size test must come first, as it keeps the index of the dot in range. For layer "Base",
  // "Base.Run" becomes "Run", while "Base" and "Other.Run" stay whole.
  const bool isPath =
      stateName.size() > layerName.size() && stateName[layerName.size()] == '.' && stateName.starts_with(layerName);
  return isPath ? stateName.substr(layerName.size() + 1) : stateName;
}

bool Condition::HoldsFor(float value) const {
  switch (comparison) {
    case Comparison::Equal:
      return value == threshold;
    case Comparison::NotEqual:
      return value != threshold;
    case Comparison::Less:
      return value < threshold;
    case Comparison::LessOrEqual:
      return value <= threshold;
    case Comparison::Greater:
      return value > threshold;
    case Comparison::GreaterOrEqual:
      return value >= threshold;
  }
  return false;
}

int Layer::FindState(std::string_view stateName) const { return IndexOfName(states, ShortStateName(name, stateName)); }

int Graph::FindParameter(std::string_view name) const { return IndexOfName(parameters, name); }

int Graph::FindLayer(std::string_view name) const { return IndexOfName(layers, name); }

}  // namespace engine::graph
