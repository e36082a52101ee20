#pragma once

#include "engine/animation/graph.h"
#include "engine/core/result.h"

namespace engine {
class Json;
}

namespace engine::graph {

/// Reads the contents of a `Name.animator.json`. The error names each bad field, and each state that cannot be reached.
Result<Graph> ReadGraph(const Json& json);

}  // namespace engine::graph
