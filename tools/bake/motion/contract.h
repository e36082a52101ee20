#pragma once

#include <string>

#include "engine/animation/graph.h"

namespace bake {

/// Every way in which `graph` would leave the game waiting for ever or skip a motion, one to a line. Empty when each
/// of `game::PetActions` gets from every state to its target and all the names that the game uses are there.
std::string FindContractBreaches(const engine::graph::Graph& graph);

}  // namespace bake
