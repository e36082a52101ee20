#include "game/pet/animation/paw_planting.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr const char* kPaws[] = {"LeftHandMiddle1", "RightHandMiddle1", "LeftFootMiddle1", "RightFootMiddle1"};

/// The states in which paws stand on the floor and the body is carried over it. Elsewhere a paw may be meant to slip.
constexpr std::string_view kStandingStates[] = {"Idle", "WalkRunStart", "WalkRun", "Turn", "Idle_PickUp"};

/// Above its resting height, a paw counts as lifted.
constexpr float kTouchingMetres = 0.0015f;
/// A paw pulled further from its pose than this share of the leg steps instead.
constexpr float kLongestDrag = 0.28f;
constexpr float kStepSeconds = 0.16f;
/// The height of a step, as a share of the leg.
constexpr float kStepLift = 0.12f;
/// How quickly a lifted paw goes back to its pose.
constexpr float kLetGoPerSecond = 14;
/// A pet carried further than this in one frame was put somewhere else.
constexpr float kJumpMetres = 0.3f;
/// An offset smaller than this is not worth a step.
constexpr float kSmallestStep = 0.003f;

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  return lengths < 1e-12f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f));
}

float LegLength(const auto& leg) {
  return glm::distance(leg.hip->Position(), leg.knee->Position()) +
         glm::distance(leg.knee->Position(), leg.ankle->Position());
}

}  // namespace

ENGINE_COMPONENT(PawPlanting);

void PawPlanting::OnCreate() {
  _animator = GetNode().Get<engine::Animator>();
  const auto skin = GetNode().GetInChildren<engine::SkinnedMeshRenderer>();
  if (!skin) return;
  for (int index = 0; index < std::ssize(_legs); ++index) {
    Leg& leg = _legs[index];
    leg.paw = GetNode().Search(kPaws[index]);
    leg.ankle = leg.paw ? leg.paw->Parent() : nullptr;
    leg.knee = leg.ankle ? leg.ankle->Parent() : nullptr;
    leg.hip = leg.knee ? leg.knee->Parent() : nullptr;
    // The body was made standing, with its origin on the floor.
    const auto bone = std::ranges::find(skin->Bones(), leg.paw);
    if (!leg.hip || bone == skin->Bones().end()) {
      leg.hip = nullptr;
      continue;
    }
    leg.restHeight = glm::inverse(skin->BindPoses()[bone - skin->Bones().begin()])[3].y;
  }
}

void PawPlanting::Forget() {
  for (Leg& leg : _legs) leg = {leg.hip, leg.knee, leg.ankle, leg.paw, leg.restHeight};
  _lastRoot.reset();
}

bool PawPlanting::IsStanding() const {
  const auto isStanding = [](const engine::AnimatorStateInfo& state) {
    return std::ranges::any_of(kStandingStates, [&](std::string_view name) { return state.IsName(name); });
  };
  return isStanding(_animator->GetCurrentStateInfo()) ||
         (_animator->IsInTransition() && isStanding(_animator->GetNextStateInfo()));
}

void PawPlanting::FinalUpdate() {
  if (!_animator || !_animator->IsEnabled()) return;
  const Vec3 root = GetNode().Position();
  if (_lastRoot && glm::distance(root, *_lastRoot) > kJumpMetres) Forget();
  _lastRoot = root;
  const bool standing = IsStanding();
  for (Leg& leg : _legs) {
    if (leg.hip) Plant(leg, engine::Time::Delta(), standing);
  }
}

void PawPlanting::Plant(Leg& leg, float seconds, bool standing) {
  const float size = GetNode().WorldScale().y;
  const Vec3 posed = leg.paw->Position();
  const bool down = posed.y - GetNode().Position().y <= leg.restHeight * size + kTouchingMetres;
  const float legLength = LegLength(leg);

  if (leg.spot) {
    const Vec3 offset = engine::Flat(*leg.spot - posed);
    const bool overreaches = glm::length(offset) > kLongestDrag * legLength;
    if (standing && down && !overreaches) return Reach(leg, offset);
    // The pose lifts the paw, which goes back to it in the air; one that is still down steps there.
    leg.spot.reset();
    leg.carry = offset;
    if (down && glm::length(offset) > kSmallestStep * size) leg.stepSeconds = kStepSeconds;
  }

  Vec3 offset = leg.carry;
  if (leg.stepSeconds > 0 && standing && down && leg.stepSeconds < kStepSeconds / 2) {
    // The pose has put the paw down before the step is over: it stays there, where a step that went on would drag
    // it along the floor with the stride.
    leg.stepSeconds = 0;
    leg.spot = posed + leg.carry;
    leg.carry = Vec3(0);
  } else if (leg.stepSeconds > 0) {
    leg.stepSeconds = std::max(leg.stepSeconds - seconds, 0.0f);
    const float progress = 1 - leg.stepSeconds / kStepSeconds;
    leg.carry *= leg.stepSeconds / (leg.stepSeconds + seconds);
    offset = leg.carry + Vec3(0, kStepLift * legLength * std::sin(progress * engine::kPi), 0);
  } else {
    leg.carry *= std::max(0.0f, 1 - kLetGoPerSecond * seconds);
    offset = leg.carry;
    if (standing && down) {
      leg.spot = posed + leg.carry;
      leg.carry = Vec3(0);
    }
  }
  if (glm::length(offset) > 1e-5f) Reach(leg, offset);
}

void PawPlanting::Reach(const Leg& leg, Vec3 offset) {
  const engine::Quat ankleTurn = leg.ankle->Rotation();
  const Vec3 hip = leg.hip->Position();
  const Vec3 knee = leg.knee->Position();
  const Vec3 ankle = leg.ankle->Position();
  const Vec3 goal = ankle + offset;
  const float thigh = glm::distance(hip, knee);
  const float shin = glm::distance(knee, ankle);
  const float reach =
      std::clamp(glm::distance(hip, goal), std::abs(thigh - shin) * 1.01f + 1e-5f, (thigh + shin) * 0.999f);

  // The knee opens or closes until the ankle lies as far from the hip as the goal does.
  const Vec3 bend = glm::cross(hip - knee, ankle - knee);
  if (glm::length(bend) > 1e-9f) {
    const float now = AngleBetween(hip - knee, ankle - knee);
    const float wanted =
        std::acos(std::clamp((thigh * thigh + shin * shin - reach * reach) / (2 * thigh * shin), -1.0f, 1.0f));
    leg.knee->SetRotation(engine::AngleAxis(glm::degrees(wanted - now), glm::normalize(bend)) * leg.knee->Rotation());
  }
  // Then the hip swings it onto the goal.
  leg.hip->SetRotation(engine::FromToRotation(leg.ankle->Position() - hip, goal - hip) * leg.hip->Rotation());
  leg.ankle->SetRotation(ankleTurn);
}

}  // namespace game
