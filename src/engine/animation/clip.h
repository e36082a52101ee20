#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A moment of a clip that the game hears of, such as a paw meeting the ground.
struct ClipEvent {
  float time = 0;  ///< Seconds from the clip's start.
  std::string function;
  std::string argument;
  std::string receiver;  ///< Type name of the component, on the animator's node, that the event is meant for.
};

/// The local transform of one node over a clip.
///
/// Each list holds samples spread evenly from the clip's start to its end, both included, so a loop repeats its first
/// sample as its last. One sample is a constant; none leaves the channel to the layers below, or at rest.
///
/// A clip on an additive layer holds differences: the position is added, the rotation is applied in the bone's own
/// frame (pose * difference) and the scale multiplies.
struct BoneTrack {
  std::string bone;  ///< Name of a descendant of the animator's node. A body that lacks it ignores the track.
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;
};

/// Where a clip has carried the animator's node, measured from where it stood at the clip's start.
struct RootSample {
  Vec3 position{0};  ///< Metres at size 1, height included.
  float yaw = 0;     ///< Degrees, positive to the right, not wrapped.
};

enum class Easing : std::int32_t { Linear, Step, In, Out, InOut, InBack, OutBack, OutElastic, OutBounce };

struct PropertyKey {
  float time = 0;  ///< Seconds.
  Vec4 value{0};
  Easing easing = Easing::Linear;  ///< How the value travels from the key before to this one.
};

/// Key frames on a node's transform or activity, or on a declared field of one of its components.
struct PropertyTrack {
  std::string node;       ///< Path below the animator's node; empty for that node itself.
  std::string component;  ///< Registered type name; empty for the node's own position, rotation, scale and active.
  std::string field;
  int axis = -1;          ///< The one element of a vector or colour that is written, or -1 for all of them.
  bool relative = false;  ///< The keys are offsets from the value that the field had when the animator first ran.
  std::vector<PropertyKey> keys;
};

/// One motion. Generated clips fill `bones` and `root`; hand-written ones fill `properties`.
struct Clip {
  std::string name;
  float length = 0;  ///< Seconds.
  bool loop = false;
  std::vector<BoneTrack> bones;
  std::vector<RootSample> root;  ///< Spread evenly like a bone's samples; empty for a clip that stays in place.
  std::vector<PropertyTrack> properties;
  std::vector<ClipEvent> events;
};

}  // namespace engine
