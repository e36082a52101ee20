/*
 * Builds a `Graph` from JSON in an order that matters: parameters and key-frame clips go in before
 * the layers, because `ReadLayer` is handed the graph as filled so far. Complaints collect in one
 * `FieldReader`, whose outcome decides at the end between the graph and the failure.
 */
#include "engine/animation/graph_reader.h"

#include "engine/animation/keyframe_reader.h"
#include "engine/animation/layer_reader.h"
#include "engine/core/fields.h"

namespace engine::graph {
namespace {

constexpr std::pair<const char*, ParameterType> kParameterLists[] = {{"floats", ParameterType::Float},
                                                                     {"ints", ParameterType::Int},
                                                                     {"bools", ParameterType::Bool},
                                                                     {"triggers", ParameterType::Trigger}};

void ReadParameters(const Json& json, ParameterType type, Graph& graph, FieldReader& reader) {
  const auto add = [&](const std::string& name, float value) {
    // The four lists share one vector, so a name must be new across all of them. A bad name is
    // reported and still added, and reading goes on.
    if (name.empty() || graph.FindParameter(name) != kNone) reader.Fail(Format("\"{0}\" is not a new name", name));
    graph.parameters.push_back({name, type, value});
  };
  for (const Json& name : json.Items()) add(name.AsString(), 0);
  // Entries carry a default value, where `true` counts as 1; bare names start at 0.
  for (const auto& [name, value] : json.Entries()) add(name, value.AsFloat(value.AsBool() ? 1 : 0));
}

}  // namespace

Result<Graph> ReadGraph(const Json& json) {
  Graph graph;
  FieldReader reader;
  // A copy from which keys are taken once they are handled. Without "layers", what is left is
  // itself the single layer; with "layers", it is read against an empty set of fields.
  Json rest = json;
  for (const auto& [key, type] : kParameterLists) {
    const FieldReader::Scope scope(reader, key);
    ReadParameters(json[key], type, graph, reader);
    rest.Remove(key);
  }
  for (const auto& [name, clip] : json["clips"].Entries()) {
    const FieldReader::Scope scope(reader, "clips." + name);
    graph.clips.push_back(ReadKeyFrameClip(name, clip, reader));
  }
  rest.Remove("clips");

  if (json.Has("layers")) {
    rest.Remove("layers");
    Fields().Read(rest, reader);
    for (const Json& layer : json["layers"].Items()) {
      const FieldReader::Scope scope(reader, "layers." + layer["name"].AsString());
      graph.layers.push_back(ReadLayer(layer, graph, reader));
    }
  } else {
    graph.layers.push_back(ReadLayer(rest, graph, reader));
  }
  if (Result<> outcome = reader.Outcome(); !outcome) return outcome.Failure();
  return graph;
}

}  // namespace engine::graph
