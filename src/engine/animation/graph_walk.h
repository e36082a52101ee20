#pragma once

#include <span>
#include <vector>

#include "engine/animation/graph.h"

/// Questions about where a graph can go, for the checks of the baker.
namespace engine::graph {

/// The states that nothing leads to from the default state or from one that code enters.
std::vector<int> UnreachableStates(const Layer& layer);

/// Whether the layer, starting in `from` with these parameter values held (triggers included), comes to one of
/// `targets`. It follows the priorities of an evaluation and lets every clip play out.
bool LeadsTo(const Layer& layer, int from, std::span<const float> parameters, std::span<const int> targets);

}  // namespace engine::graph
