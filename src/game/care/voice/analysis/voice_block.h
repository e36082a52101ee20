#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// One voiced stretch of a recording: the samples that its level falls after, in recording order, and the highest of
/// them, from which two blocks are compared outwards.
class CBlock {
 public:
  struct SDot {
    int32_t index = 0;  ///< The sample's place in the recording.
    float value = 0;    ///< Signed.
  };

  int DotsCount() const { return static_cast<int>(_dots.size()); }
  bool IsEmpty() const { return _dots.empty(); }
  const std::vector<SDot>& Dots() const { return _dots; }

  void Clear();
  void RegisterDot(int32_t index, float value);
  /// Closes the block: trims quiet dots from its end, and empties it when fewer than `noiseVert` remain. True when it
  /// still has dots.
  bool RemoveNoise(float noise, int noiseVert);

  /// From 0 to (N - 1) / N, N being the dot count of the larger block. `rates` weighs the gap term (x) and the
  /// amplitude term (y); `maxs` are their tolerances, in samples and in amplitude.
  float Comp(const CBlock& other, engine::Vec2 rates, engine::Vec2 maxs) const;

  std::string ToString() const;

 private:
  /// `smaller` has no more dots than `larger`.
  static float Comp(const CBlock& smaller, const CBlock& larger, engine::Vec2 rates, engine::Vec2 maxs);

  // Dots are only ever added and trimmed at the end, so an array serves as the list.
  std::vector<SDot> _dots;
  std::optional<std::size_t> _highestNode;
};

}  // namespace game
