#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Bends limbs toward targets after the animators have posed them. A segment with a target draws its bone there, by
/// turning the unbroken run of enabled segments above it.
class IkSolver final : public Component {
 public:
  struct Segment {
    void Declare(Fields& fields);

    Ref<Node> bone;
    bool enabled = true;  ///< Whether it turns as a joint, and reaches for its target.
    Ref<Node> target;
    float weight = 1;  ///< How much of the way from the animated place to the target it goes.
  };

  void Declare(Fields& fields) override { fields("segments", segments); }

  /// The first whose bone has that name, or null.
  Segment* FindSegment(std::string_view name);

  std::vector<Segment> segments;

 private:
  void LateUpdate() override;

  bool IsJoint(const Node* bone) const;
  void Reach(const Node& tip, Vec3 goal);
};

}  // namespace engine
