/*
 * Makes the leash as a child of the pet and places its hand end whenever ControlRopeLead is
 * called. The tension is a share of the leash's length: it sets how far behind the neck the hand
 * is and, inversely, how high. A pause freezes the heading used for the hand and blends it towards
 * a resting place; resuming blends it back.
 */
#include "game/walk/leash/walkway_rope_lead.h"

#include "engine/core/time.h"
#include "game/pet/moves/animal_move_common.h"

namespace game {

using engine::Vec3;

ENGINE_COMPONENT(WalkwayRopeLead);

void WalkwayRopeLead::Declare(engine::Fields& fields) {
  fields("RopeLeadObject", RopeLeadObject);
  fields("RopeLeadRange", RopeLeadRange);
  fields("RopeLeadRange_Dash", RopeLeadRange_Dash);
  fields("RopeLeadMaxSide", RopeLeadMaxSide);
  fields("RopeLeadHeight", RopeLeadHeight);
  fields("RopeLeadTension", RopeLeadTension);
  fields("RopeLeadSideShift", RopeLeadSideShift);
}

void WalkwayRopeLead::Start() {
  _initialized = true;
  _currentTenstion = RopeLeadTension;
}

void WalkwayRopeLead::OnDestroy() { DestroyLead(); }

void WalkwayRopeLead::DestroyLead() {
  if (_ropeLeadInstance) engine::Destroy(_ropeLeadInstance->GetNode());
  _ropeLeadInstance = {};
}

void WalkwayRopeLead::SetWalkwayAnimal(engine::Ref<AnimalMoveCommon> animal) {
  // The old leash goes first, so there is at most one. CreateRopeLead checks the pet again,
  // because it may have changed while the routine waited for Start.
  DestroyLead();
  _warkwayAnimal = animal;
  if (animal) StartRoutine(OnAttachRopeLead());
}

engine::Routine WalkwayRopeLead::OnAttachRopeLead() {
  co_await engine::Until([this] { return _initialized; });
  CreateRopeLead();
}

void WalkwayRopeLead::CreateRopeLead() {
  if (!RopeLeadObject || !_warkwayAnimal) return;
  engine::Node& copy = engine::Instantiate(*RopeLeadObject);
  const auto rope = copy.Get<RopeLead>();
  // A copy without a RopeLead is removed at once, so it does not stay in the scene.
  if (!rope) return engine::DestroyImmediate(copy);
  engine::Node& pet = _warkwayAnimal->GetNode();
  copy.SetParent(&pet);
  _ropeLeadInstance = rope;
  rope->LinkStartTransform(pet);
  rope->CreateRope(pet.Position() + Vec3(0, 0.5f, 0), pet.Rotation() * engine::AngleAxis(180, engine::kUp));
  SetRopeLeadRange();
}

void WalkwayRopeLead::SetRopeLeadRange() {
  if (_ropeLeadInstance) _ropeLeadInstance->SetRopeRange(_isDash ? RopeLeadRange : RopeLeadRange_Dash);
}

void WalkwayRopeLead::SetDashLead(bool dash) {
  if (dash == _isDash) return;
  _isDash = dash;
  SetRopeLeadRange();
}

void WalkwayRopeLead::ChangeLeadTension(bool longTension) {
  if (longTension == _longTension) return;
  const float target = longTension ? 1 : RopeLeadTension;
  _longTension = longTension;
  _tensionLerp = 0;
  // The change is spread over a second from the present value, so turning back halfway makes no
  // jump. From 0.65 to 1 this is 0.35, which gives 0.825 after half a second.
  _currentDivide = target - _currentTenstion;
}

float WalkwayRopeLead::GetRopeTensionRange() const {
  return _ropeLeadInstance ? _ropeLeadInstance->GetRopeRange() * _currentTenstion : 0;
}

void WalkwayRopeLead::PauseConduct() {
  _pauseConduct = true;
  // The hand keeps this heading during the pause, even if the camera turns.
  if (_warkwayAnimal && _cameraTransform) _pauseCameraRotation = _cameraTransform->Rotation();
}

void WalkwayRopeLead::ControlRopeLead(float side, float slide, float height) {
  if (!_ropeLeadInstance) return;
  const float frame = engine::Time::Delta();
  if (_tensionLerp < 1) {
    _tensionLerp = std::min(_tensionLerp + frame, 1.0f);
    if (_tensionLerp < 1) {
      _currentTenstion += _currentDivide * frame;
    } else {
      // The last step sets the target itself, so the summed frame steps leave no error behind.
      _currentTenstion = _longTension ? 1 : RopeLeadTension;
    }
  }
  Vec3 neck{0};
  Vec3 hand{0};
  _ropeLeadInstance->GetEdgePositions(neck, hand);
  engine::Quat camera{1, 0, 0, 0};
  if (_pauseConduct) {
    camera = _pauseCameraRotation;
  } else if (_cameraTransform) {
    camera = _cameraTransform->Rotation();
  }
  // The hand is off centre when nobody steers, yet both extremes are equally far out: with 0.3 and
  // 0.2, side 0 gives 0.2, side 1 gives 0.3 and side -1 gives -0.3.
  const float x = (RopeLeadMaxSide + (side < 0 ? RopeLeadSideShift : -RopeLeadSideShift)) * side + RopeLeadSideShift;
  const Vec3 v = camera * Vec3(x, 0, -GetRopeTensionRange());
  // A lower tension raises the hand: 0.7 / 0.65 is about 1.08, against 0.7 at full length. The
  // height counts from the route, not from the neck.
  Vec3 carry{neck.x + v.x, RopeLeadHeight / _currentTenstion + height, neck.z + v.z};
  // At a rest the hand comes down over a second to the player's side, below and beside the eyes that look on, within
  // the leash's length of the neck: the leash hangs slack from the collar and leads out of the close view at its foot.
  constexpr float kRestSide = 0.3f;    ///< Metres to the right of the eyes.
  constexpr float kRestBelow = 0.35f;  ///< Metres below them.
  constexpr float kRestReach = 0.85f;  ///< The farthest from the neck, of the leash's length.
  constexpr float kRaise = 2;          ///< Walking on, the hand is up again with the camera, in half a second.
  _lowered = engine::Clamp01(_lowered + (_pauseConduct ? frame : -kRaise * frame));
  const engine::Node* eyes = _cameraTransform.Get();
  if (_lowered > 0 && eyes) {
    Vec3 resting = eyes->Position() + eyes->Rotation() * Vec3(kRestSide, 0, 0) - Vec3(0, kRestBelow, 0);
    const float reach = _ropeLeadInstance->GetRopeRange() * kRestReach;
    // Only a point out of reach is drawn in, along its line from the neck, so the vector
    // normalised here has a length.
    if (glm::length(resting - neck) > reach) resting = neck + glm::normalize(resting - neck) * reach;
    // Eases in and out: 0.25 becomes about 0.16, and 0.5 stays 0.5.
    const float eased = _lowered * _lowered * (3 - 2 * _lowered);
    carry = engine::Lerp(carry, resting, eased);
  }
  _ropeLeadInstance->SetEdgePositions(neck, carry);
  _slideSide = slide;
  _carryPosition = carry;
}

}  // namespace game
