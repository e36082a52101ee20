#pragma once

#include <span>
#include <vector>

#include "engine/animation/graph.h"

namespace engine::graph {

/// The ways out of one state that a route may use.
struct Junction {
  std::vector<Transition> roads;
  int next = kNone;  ///< Where the state leads by itself.
};

/// Gives each state of the layer the transition, if it needs one, that takes `trigger` a hop nearer to the closest
/// destination. `junctions` holds one entry for each state.
void AddRoute(Layer& layer, std::span<const Junction> junctions, int trigger, std::span<const int> destinations);

}  // namespace engine::graph
