/*
 * Turns a route into ordinary transitions fired by a trigger. HopsTo measures each state's
 * distance by spreading backwards from the destinations, and AddRoute copies, for each state on
 * the way, a road that is one hop nearer.
 */
#include "engine/animation/routes.h"

#include <algorithm>
#include <limits>

namespace engine::graph {
namespace {

constexpr int kNoWay = std::numeric_limits<int>::max();

/// For each state, the hops to the nearest destination.
std::vector<int> HopsTo(std::span<const int> destinations, std::span<const Junction> junctions) {
  std::vector<int> hops(junctions.size(), kNoWay);
  for (const int destination : destinations) hops[destination] = 0;
  // Each round settles the states one hop further out and the loop ends at a round with none. For
  // A to B to C with destination C, the hops are 2, 1, 0.
  for (int reached = 0; std::ranges::count(hops, reached) > 0; ++reached) {
    const auto isReached = [&](int state) { return state != kNone && hops[state] == reached; };
    for (std::size_t state = 0; state < junctions.size(); ++state) {
      const Junction& junction = junctions[state];
      const bool leadsThere =
          isReached(junction.next) || std::ranges::any_of(junction.roads, isReached, &Transition::to);
      // The first value is the smallest, so it is kept; this also ends cycles.
      if (leadsThere && hops[state] == kNoWay) hops[state] = reached + 1;
    }
  }
  return hops;
}

}  // namespace

void AddRoute(Layer& layer, std::span<const Junction> junctions, int trigger, std::span<const int> destinations) {
  const std::vector<int> hops = HopsTo(destinations, junctions);
  // Follows "next" only while it gets nearer. The hops shrink at each step, so the loop ends.
  const auto arrivesByItself = [&](int state) {
    while (hops[state] > 0) {
      const int next = junctions[state].next;
      if (next == kNone || hops[next] >= hops[state]) return false;
      state = next;
    }
    return true;
  };
  for (std::size_t state = 0; state < junctions.size(); ++state) {
    if (hops[state] == 0 || hops[state] == kNoWay) continue;
    const std::vector<Transition>& roads = junctions[state].roads;
    const auto road = std::ranges::find(roads, hops[state] - 1, [&](const Transition& each) { return hops[each.to]; });
    // Only "next" leads nearer here, so the state moves on without the trigger.
    if (road == roads.end()) continue;
    Transition& hop = layer.states[state].transitions.emplace_back(*road);
    hop.conditions.push_back({.parameter = trigger});
    // The trigger must survive if a later hop needs it. With roads A to B to C, A's hop keeps it,
    // unless B's "next" is C.
    hop.keepsTriggers = !arrivesByItself(hop.to);
  }
}

}  // namespace engine::graph
