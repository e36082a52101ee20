#pragma once

#include <vector>

#include "engine/animation/graph.h"
#include "engine/assets/asset.h"

namespace engine {

/// The generated clips of one body.
class ClipSet final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".clips.glb";
  static Result<std::shared_ptr<ClipSet>> Load(AssetReader& reader);

  explicit ClipSet(std::vector<Clip> clips) : _clips(std::move(clips)) {}

  const std::vector<Clip>& Clips() const { return _clips; }

 private:
  std::vector<Clip> _clips;
};

class AnimatorGraph final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".animator.json";
  static Result<std::shared_ptr<AnimatorGraph>> Load(AssetReader& reader);

  explicit AnimatorGraph(graph::Graph graph) : _graph(std::move(graph)) {}

  const graph::Graph& Data() const { return _graph; }

  /// The clip for each of the graph's clip names: its own, else that of `set`, else null.
  std::vector<const Clip*> ResolveClips(const ClipSet* set) const;

 private:
  graph::Graph _graph;
};

}  // namespace engine
