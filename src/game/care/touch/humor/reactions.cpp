/*
 * Turns the place of a hand on the body or the head into twists, neck movements and moods, and
 * passes them to the attachment set by SetTouchCommunicationAnime; without one nothing is shown.
 * The body's twist depends on the hand's present place alone, while the head's lean also builds on
 * its last value, frame by frame. ReactionStrokeAction switches the head between turning to a
 * resting hand and giving way to a stroking one.
 */
#include "game/care/touch/humor/reactions.h"

#include "engine/physics/collider.h"
#include "game/care/touch/pose/touch_attachment.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// Parts of the unit direction from the hand to the centre of the head.
constexpr float kMiddle = 0.15f;
constexpr float kMiddleVertically = 0.1f;
constexpr float kEdge = 0.75f;

/// How the head gives way in one direction: a nudge when the stroking begins, then a drift up to a limit.
struct Lean {
  // The sign of the limit tells which way the lean grows. With kLeanLeft from 0 and a frame of
  // 0.02 seconds, the first step gives 0.135 + 0.0027 = 0.1377; later ones add 0.0027 each, up to
  // 0.5.
  float From(float last, bool isFirst) const {
    const float next = last + (isFirst ? nudge : 0) + perSecond * engine::Time::Delta();
    return limit > 0 ? std::min(next, limit) : std::max(next, limit);
  }

  float nudge;
  float perSecond;
  float limit;
};

constexpr Lean kLeanLeft{0.135f, 0.135f, 0.5f};
constexpr Lean kLeanRight{-0.135f, -0.135f, -0.5f};
constexpr Lean kLeanDown{0.014f, 0.07f, 0.3f};
constexpr Lean kLeanUp{-0.04f, -0.2f, -0.5f};

}  // namespace

ENGINE_COMPONENT(TouchCommunicationReaction);
ENGINE_COMPONENT(TouchCommunicationReactionBody);
ENGINE_COMPONENT(TouchCommunicationReactionHead);

void TouchCommunicationReaction::Declare(engine::Fields& fields) {
  BoneRider::Declare(fields);
  fields("ReactionCenterOffset", ReactionCenterOffset);
}

Vec3 TouchCommunicationReaction::GetReactionBasePosition() const {
  return GetNode().Position() + GetNode().Rotation() * ReactionCenterOffset;
}

Vec3 TouchCommunicationReaction::TouchDirectionRelative(const Node* left, const Node* right) const {
  const Vec3 sum = TouchDirectionRelative(left) + TouchDirectionRelative(right);
  return left && right ? sum / 2.0f : sum;
}

Vec3 TouchCommunicationReaction::TouchDirectionRelative(const Node* touch) const {
  return touch ? glm::inverse(GetNode().Rotation()) * (touch->Position() - GetReactionBasePosition()) : Vec3();
}

void TouchCommunicationReaction::DoReactionFeeling(float face, float tail) {
  if (_communicationAnime) _communicationAnime->DoFeeling(face, tail);
}

void TouchCommunicationReactionBody::Declare(engine::Fields& fields) {
  TouchCommunicationReaction::Declare(fields);
  fields("VirtualCubeAdjust", VirtualCubeAdjust);
}

engine::Result<> TouchCommunicationReactionBody::Validate() const {
  if (!GetNode().Get<engine::CapsuleCollider>()) return engine::Error{"a body reaction needs a CapsuleCollider"};
  return {};
}

void TouchCommunicationReactionBody::Start() {
  // Measured before the base class may move the node under a bone, since keeping the local pose
  // there can change the world scale.
  if (const auto capsule = GetNode().Get<engine::CapsuleCollider>()) CalculationVirtualCube(*capsule);
  TouchCommunicationReaction::Start();
}

void TouchCommunicationReactionBody::CalculationVirtualCube(const engine::CapsuleCollider& capsule) {
  const Vec3 scale = capsule.GetNode().WorldScale();
  const int along = static_cast<int>(capsule.direction);
  Vec3 halfSize(std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]) * capsule.radius);
  // The height takes in the round ends. At scale 1, radius 0.1 and height 0.5 along y give half
  // sizes of 0.1, 0.25 and 0.1, which the default adjustment makes 0.085, 0.125 and 0.085.
  halfSize[along] = scale[along] * std::max(capsule.radius, capsule.height / 2);
  _virtualCube = halfSize * VirtualCubeAdjust;
}

void TouchCommunicationReactionBody::Reaction(const Node* left, const Node* right) {
  if (!_communicationAnime) return;
  _communicationAnime->DoTwist(glm::clamp(TouchDirectionRelative(left, right) / _virtualCube, -1.0f, 1.0f));
}

void TouchCommunicationReactionBody::ReactionStrokeAction(bool stroke) {
  if (_communicationAnime) _communicationAnime->SetStrokeBody(stroke);
}

void TouchCommunicationReactionBody::ReactionFeeling(float feeling) {
  constexpr float kFaceShare = 0.75f;
  DoReactionFeeling(kFaceShare * feeling, feeling);
}

void TouchCommunicationReactionHead::Reaction(const Node* left, const Node* right) {
  if (!left && !right) return;
  Vec3 sum;
  for (const Node* touch : {left, right}) {
    // Unit directions give both hands equal weight, however far each is from the centre.
    if (touch) sum += engine::Normalized(GetReactionBasePosition() - touch->Position());
  }
  DoNeck(engine::Normalized(sum));
}

void TouchCommunicationReactionHead::ReactionStrokeAction(bool stroke) {
  if (!stroke) {
    _lastNeckDir = {};
  } else if (!_stroke) {
    // A resting lean is shown at half strength and a stroked one in full. Halving it here keeps
    // the head from jumping: 0.6 was shown as 0.3 and goes on from 0.3.
    _lastNeckDir /= 2;
    _strokeFirst = true;
  }
  _stroke = stroke;
}

void TouchCommunicationReactionHead::ReactionFeeling(float feeling) {
  constexpr float kTailShare = 0.5f;
  DoReactionFeeling(feeling, kTailShare * feeling);
}

void TouchCommunicationReactionHead::DoNeck(Vec3 direction) {
  constexpr float kRestingShare = 0.5f;
  if (!_communicationAnime) return;
  const Vec3 local = glm::inverse(GetNode().Rotation()) * direction;

  if (_stroke) {
    _lastNeckDir = {LeanHorizontally(local.x), LeanVertically(local.y)};
    _strokeFirst = false;
  } else {
    // Within the middle zone the last value stays, so the head does not swing to and fro as the
    // hand crosses the centre.
    if (std::abs(local.x) >= kMiddle) _lastNeckDir.x = local.x;
    if (std::abs(local.y) >= kMiddle) _lastNeckDir.y = local.y;
    _horDir = _verDir = EStrokeDirection::FRONT;
  }
  _communicationAnime->DoNeck(Vec3(-_lastNeckDir.x, _lastNeckDir.y, 0) * (_stroke ? 1 : kRestingShare));
}

float TouchCommunicationReactionHead::LeanHorizontally(float x) {
  // EDGE is entered above 0.75 and left below 0.15, so small movements do not flip the state. At
  // the edge 0.8 gives -0.2 and 0.2 gives -0.8, on the same side as kLeanRight.
  if (_horDir == EStrokeDirection::EDGE) {
    if (std::abs(x) < kMiddle) _horDir = EStrokeDirection::FRONT;
    return x - engine::Sign(x);
  }
  if (std::abs(x) > kEdge) _horDir = EStrokeDirection::EDGE;
  return x == 0 ? _lastNeckDir.x : (x < 0 ? kLeanLeft : kLeanRight).From(_lastNeckDir.x, _strokeFirst);
}

float TouchCommunicationReactionHead::LeanVertically(float y) {
  if (_verDir == EStrokeDirection::EDGE) {
    if (std::abs(y) < kMiddleVertically) _verDir = EStrokeDirection::FRONT;
    // Unlike the sideways lean, this one shrinks as the hand comes back to the middle: 0.8 gives
    // -0.8 and 0.2 gives -0.2.
    return -y;
  }
  if (std::abs(y) > kEdge) _verDir = EStrokeDirection::EDGE;
  return y == 0 ? _lastNeckDir.y : (y < 0 ? kLeanDown : kLeanUp).From(_lastNeckDir.y, _strokeFirst);
}

}  // namespace game
