/*
 * Explores a layer in two ways. `UnreachableStates` floods along every transition and ignores
 * conditions and exit times, whereas `LeadsTo` holds the parameters still and follows the one
 * transition that `FirstTaken` picks in each state.
 */
#include "engine/animation/graph_walk.h"

#include <algorithm>

namespace engine::graph {
namespace {

/// The transition that is taken first: the one whose conditions hold with the earliest exit, then the highest priority.
const Transition* FirstTaken(const State& state, std::span<const float> parameters) {
  const Transition* first = nullptr;
  for (const Transition& transition : state.transitions) {
    const bool holds = std::ranges::all_of(transition.conditions, [&](const Condition& condition) {
      return condition.HoldsFor(parameters[condition.parameter]);
    });
    // A missing exit time counts as 0, and the strict comparison keeps the earlier transition on a
    // tie. If all conditions hold and the exits are 0.9, none and none, the second transition is
    // taken.
    if (holds && (first == nullptr || transition.exitTime.value_or(0) < first->exitTime.value_or(0))) {
      first = &transition;
    }
  }
  return first;
}

}  // namespace

std::vector<int> UnreachableStates(const Layer& layer) {
  const int count = static_cast<int>(layer.states.size());
  std::vector<int> open{layer.defaultState};
  for (int state = 0; state < count; ++state) {
    if (layer.states[state].enteredByCode) open.push_back(state);
  }
  std::vector<bool> reached(count);
  while (!open.empty()) {
    const int state = open.back();
    open.pop_back();
    // A state is pushed once for each transition into it, so repeats are skipped here; this also
    // ends the walk on cycles.
    if (reached[state]) continue;
    reached[state] = true;
    for (const Transition& transition : layer.states[state].transitions) open.push_back(transition.to);
  }
  std::vector<int> unreachable;
  for (int state = 0; state < count; ++state) {
    if (!reached[state]) unreachable.push_back(state);
  }
  return unreachable;
}

bool LeadsTo(const Layer& layer, int from, std::span<const float> parameters, std::span<const int> targets) {
  int state = from;
  // With fixed parameters a state always has the same successor. After as many hops as there are
  // states, one must have come up twice, so going on would find nothing new.
  for (std::size_t hop = 0; hop <= layer.states.size(); ++hop) {
    if (std::ranges::count(targets, state) > 0) return true;
    const Transition* taken = FirstTaken(layer.states[state], parameters);
    if (taken == nullptr) return false;
    state = taken->to;
  }
  return false;
}

}  // namespace engine::graph
