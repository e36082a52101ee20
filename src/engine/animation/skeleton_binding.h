#pragma once

#include <span>
#include <vector>

#include "engine/animation/layer_player.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

/// Ties the bone tracks of a graph's clips to the nodes below an animator, and poses them.
class SkeletonBinding {
 public:
  /// The nodes' present transforms become the rest pose.
  SkeletonBinding(Node& root, std::span<const graph::Layer> layers, std::span<const Clip* const> clips);

  void Write(std::span<LayerPlayer> layers);

 private:
  std::span<const Clip* const> _clips;
  std::vector<Ref<Node>> _bones;
  std::vector<std::vector<int>> _bonesOfTracks;  ///< For each clip.
  std::vector<std::vector<char>> _masks;         ///< For each layer.
  PoseMixer _mixer;
};

}  // namespace engine
