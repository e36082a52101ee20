#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// A local transform. The default value is also the difference that changes nothing.
struct BonePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

/// Builds a skeleton's pose from weighted clips, layer upon layer, without allocating.
///
/// A frame is `Begin`, then for each layer any number of `Add` and one `Override` or `AddDifference`.
class PoseMixer {
 public:
  explicit PoseMixer(std::vector<BonePose> rest = {});

  void Begin() { _pose = _rest; }

  /// Samples a clip into the layer being mixed. `bones` gives each track's bone, or -1 to skip the track.
  void Add(const Clip& clip, std::span<const int> bones, float phase, float weight);

  /// Ends a layer. Weight that its clips left unclaimed stays with the pose below. An empty mask lets every bone move.
  void Override(std::span<const char> mask);
  void AddDifference(std::span<const char> mask);

  std::span<const BonePose> Pose() const { return _pose; }

 private:
  /// Weighted sums of a bone's channels. The vectors carry their total weight in w.
  struct Sum {
    Vec4 position{0};
    Vec4 scale{0};
    Quat rotation{0, 0, 0, 0};
    float rotationWeight = 0;

    void AddRotation(const Quat& value, float weight);
    void Resolve(BonePose& below);
  };

  template <typename Apply>
  void EndLayer(std::span<const char> mask, Apply apply);

  std::vector<BonePose> _rest;
  std::vector<BonePose> _pose;
  std::vector<Sum> _sums;
};

}  // namespace engine
