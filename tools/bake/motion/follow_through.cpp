/*
 * Solves each frame without corrections, then drives three damped springs with the acceleration of
 * the ear tips and the tail in the world. The resulting rotation vectors overwrite the ear and
 * tail swings in `corrections`, which needs an entry for each frame; its other fields stay as they
 * are.
 */
#include "bake/motion/follow_through.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/geometry/shaping.h"
#include "bake/motion/footwork.h"

namespace bake {
namespace {

struct Pendulum {
  Bone base;
  Bone mass;
  float hertz;
  float damping;          ///< Share of the critical damping.
  float radiansPerMetre;  ///< How far it turns for the distance by which its mass trails.
  float widestRadians;
};

constexpr Pendulum kLeftEar{Bone::LeftEar, Bone::LeftEarTip, 4.2f, 0.3f, 45, 0.9f};
constexpr Pendulum kRightEar{Bone::RightEar, Bone::RightEarTip, 4.5f, 0.3f, 45, 0.9f};
constexpr Pendulum kTail{Bone::Tail1, Bone::Tail4, 4.5f, 0.5f, 14, 0.5f};

/// The pendulum's rotation vector in every frame.
std::vector<Vec3> Swing(const Pendulum& pendulum, std::span<const Controls> frames, std::span<const Figure> figures,
                        float frameSeconds) {
  constexpr int kSubsteps = 6;
  constexpr float kSettleSeconds = 0.2f;
  const int end = static_cast<int>(frames.size()) - 1;
  // The placement adds the root's travel and turning, so the mass feels these as well as the pose.
  const auto anchor = [&](int frame) {
    frame = std::clamp(frame, 0, end);
    return Placement(frames[frame]).ToWorld(figures[frame].At(pendulum.mass));
  };
  const float omega = glm::two_pi<float>() * pendulum.hertz;
  const float step = frameSeconds / kSubsteps;

  std::vector<Vec3> swings(frames.size(), Vec3(0));
  Vec3 trail(0);
  Vec3 velocity(0);
  for (int frame = 1; frame < end; ++frame) {
    // The second difference is the acceleration, which is zero at constant speed: heights of 0, 1
    // and 3 cm at 0.1 s apart give 1 m/s².
    const Vec3 jolt = (anchor(frame + 1) - 2.0f * anchor(frame) + anchor(frame - 1)) / (frameSeconds * frameSeconds);
    for (int substep = 0; substep < kSubsteps; ++substep) {
      velocity -= (jolt + omega * omega * trail + 2 * pendulum.damping * omega * velocity) * step;
      // Using the velocity just updated keeps the spring from gaining energy as it would with the
      // old one.
      trail += velocity * step;
    }
    const Vec3 arm = glm::normalize(figures[frame].At(pendulum.mass) - figures[frame].At(pendulum.base));
    // The trail is in world space and is turned back to match the arm. The cross product drops the
    // part along the arm, which cannot turn it.
    const Vec3 turn = glm::cross(arm, glm::inverse(Placement(frames[frame]).rotation) * trail);
    const float angle = glm::length(turn) * pendulum.radiansPerMetre;
    // A vector of no length cannot be normalized; the swing stays zero.
    if (angle < 1e-5f) continue;
    const float settled = Ramp(0, kSettleSeconds, static_cast<float>(end - frame) * frameSeconds);
    // Small angles pass nearly unchanged and large ones level off: with a limit of 0.5, an angle
    // of 0.5 becomes 0.38.
    swings[frame] =
        glm::normalize(turn) * (settled * pendulum.widestRadians * std::tanh(angle / pendulum.widestRadians));
  }
  return swings;
}

}  // namespace

void FollowThrough(const Rig& rig, std::span<const Controls> frames, float frameSeconds,
                   std::span<Corrections> corrections) {
  std::vector<Figure> figures;
  for (const Controls& pose : frames) figures.push_back(rig.Solve(pose));
  const std::vector<Vec3> leftEar = Swing(kLeftEar, frames, figures, frameSeconds);
  const std::vector<Vec3> rightEar = Swing(kRightEar, frames, figures, frameSeconds);
  const std::vector<Vec3> tail = Swing(kTail, frames, figures, frameSeconds);
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    corrections[frame].earSwings = {leftEar[frame], rightEar[frame]};
    corrections[frame].tailSwing = tail[frame];
  }
}

}  // namespace bake
