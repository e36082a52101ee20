/*
 * Keeps a table from names to behaviour factories.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so registering works during static initialisation.
auto& Registry() {
  static std::map<std::string_view, StateBehaviourFactory> factories;
  return factories;
}

}  // namespace

// The table holds only a view of the name, whose text must outlive it. A duplicate returns false
// and keeps the first factory.
bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory) {
  return Registry().emplace(name, factory).second;
}

StateBehaviourFactory FindStateBehaviour(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
