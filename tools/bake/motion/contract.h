#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/graph.h"

namespace bake {

/// What the game asks of a pet's base layer: it keeps `trigger` set, without a time limit, until one of `targets` is
/// the current state.
struct MotionRequest {
  std::string_view trigger;
  std::vector<std::string_view> targets;
  /// The motion is over by the time a target is reached, so asking from a target must leave it.
  bool playsOnTheWay = false;
};

std::span<const MotionRequest> MotionRequests();

/// Every way in which `graph` would leave the game waiting for ever or skip a motion, one to a line. Empty when each
/// request gets from every state to its target and all the names that the game uses are there.
std::string FindContractBreaches(const engine::graph::Graph& graph);

}  // namespace bake
