#pragma once

#include "engine/animation/graph.h"

namespace engine {
class FieldReader;
class Json;
}  // namespace engine

namespace engine::graph {

/// Reads one layer against the parameters of `graph`, and adds the clips that it names to `graph.clipNames`.
Layer ReadLayer(const Json& json, Graph& graph, FieldReader& reader);

}  // namespace engine::graph
