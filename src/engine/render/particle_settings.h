#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Fields;
class Texture;

/// Where particles are born and which way they leave.
enum class EmitterShape {
  Cone,    ///< From a level disc of `radius`, upwards within `angle`.
  Sphere,  ///< From inside a ball of `radius`, outwards.
  Ring,    ///< From a level circle of `radius`, outwards.
  Circle,  ///< From a circle of `radius` in the xy plane, outwards: for the interface.
  Box,     ///< From inside `box`, upwards.
};

/// What an author says about an effect. Lengths are in the node's units and times in seconds. A `Vec2` is a range to
/// draw from, and may be written as one number.
struct ParticleSettings {
  void Declare(Fields& fields);

  bool playOnEnable = true;
  bool loop = false;
  bool destroyWhenDone = false;  ///< Destroys the node once the effect has played out.
  bool worldSpace = false;       ///< Particles stay behind when the node moves.
  float delay = 0.0f;
  float duration = 1.0f;  ///< Of one round of emission.
  int burst = 0;          ///< Particles at the start of each round.
  float rate = 0.0f;      ///< Particles a second throughout it.

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.0f;
  float angle = 25.0f;
  Vec3 box{1.0f};

  Vec2 lifetime{1.0f};
  Vec2 speed{0.0f};
  Vec2 size{0.1f};
  Vec2 rotation{0.0f};
  Vec2 spin{0.0f};  ///< Degrees a second.
  Vec3 acceleration{0.0f};
  float drag = 0.0f;  ///< The part of the speed that is lost in a second.
  float sway = 0.0f;  ///< How far a particle drifts from side to side.

  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  /// Factors at even steps of a particle's life.
  std::vector<float> sizeOverLife{1.0f};
  std::vector<float> alphaOverLife{1.0f, 1.0f, 0.0f};

  std::shared_ptr<Texture> texture;  ///< A soft dot without one.
  bool additive = false;
  bool level = false;  ///< Lies flat, as a ripple does, instead of facing the camera.
};

}  // namespace engine
