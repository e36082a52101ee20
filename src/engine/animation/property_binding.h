#pragma once

#include <span>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/layer_player.h"

namespace engine {

/// Ties the property tracks of a graph's clips to the nodes and fields below an animator, and writes them.
class PropertyBinding {
 public:
  /// The present values become the origins of relative tracks.
  PropertyBinding(Node& root, std::span<const Clip* const> clips);

  void Write(std::span<LayerPlayer> layers);

 private:
  /// One property, and what the clips of a layer ask of each of its numbers.
  struct Slot {
    AnimatedProperty property;
    Vec4 origin;
    Vec4 sum;
    Vec4 weight;
  };

  int SlotFor(Node& root, const PropertyTrack& track);
  void Add(const ClipShare& share, float layerWeight);

  std::span<const Clip* const> _clips;
  std::vector<Slot> _slots;
  std::vector<std::vector<int>> _slotsOfTracks;  ///< For each clip.
};

}  // namespace engine
