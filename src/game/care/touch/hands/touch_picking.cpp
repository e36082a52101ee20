/*
 * Lets the hands pull at a pet, either by its cheek bones or by the target of an IK segment.
 * CheckPickingTarget notes what is within reach, StartPicking raises `_pickingNow` and starts the
 * matching routine, and that routine runs until the flag falls and then puts things back. Cheeks
 * are moved in LateUpdate to points the routine worked out, while an IK pull moves a target and
 * lets the solver bend the body. While the flag is up, the choice of target is frozen.
 */
#include "game/care/touch/hands/touch_picking.h"

#include "engine/animation/ik_solver.h"

namespace game {

using engine::Node;
using engine::Vec3;

ENGINE_COMPONENT(TouchCommunicationPicking);

void TouchCommunicationPicking::Declare(engine::Fields& fields) {
  fields("LeftCheekName", LeftCheekName);
  fields("RightCheekName", RightCheekName);
  fields("PickingRange", PickingRange);
  fields("IKSegments", IKSegments);
}

void TouchCommunicationPicking::Start() {
  _initialized = true;
  SetCommunicationTarget(_targetAnimal);
}

void TouchCommunicationPicking::SetCommunicationTarget(engine::Ref<Node> pet) {
  _leftCheek = _rightCheek = {};
  _targetAnimal = pet;
  // Before Start the pet is only remembered; Start calls this again with it.
  if (!_initialized || !pet) return;
  _leftCheek.bone = pet->Search(LeftCheekName);
  _rightCheek.bone = pet->Search(RightCheekName);
  InitializeIKSolver();
}

void TouchCommunicationPicking::InitializeIKSolver() {
  if (IKSegments.empty()) return;
  _ikSolverComponent = _targetAnimal->GetInChildren<engine::IkSolver>();
  if (!_ikSolverComponent) return;
  _ikSolverComponent->SetEnabled(true);

  for (IKSegment& grip : IKSegments) {
    // Segments rest switched off, and PickingIKRoutine turns on only those of the grip in use.
    EnableSegments(grip, false);
    for (const std::string& name : grip.SegmentNames) {
      engine::IkSolver::Segment* segment = _ikSolverComponent->FindSegment(name);
      if (!segment || !segment->target) continue;
      // If several names of a grip have a segment with a target, the last one found is the one
      // that is pulled.
      grip._targetObjective = name;
      grip._pickingObject = _targetAnimal->Search(name);
      grip._targetObject = segment->target;
      // The segment's own weight is kept as the ceiling of a pull, and the segment itself starts
      // from 0.
      grip._targetWeight = std::exchange(segment->weight, 0);
    }
  }
}

void TouchCommunicationPicking::EnableSegments(const IKSegment& grip, bool enabled) {
  if (!_ikSolverComponent) return;
  for (const std::string& name : grip.SegmentNames) {
    if (auto* segment = _ikSolverComponent->FindSegment(name)) segment->enabled = enabled;
  }
}

void TouchCommunicationPicking::SetPickingWeight(const IKSegment& grip, float weight) {
  _pickingIKWeight = weight;
  if (!_ikSolverComponent) return;
  if (auto* segment = _ikSolverComponent->FindSegment(grip._targetObjective)) segment->weight = weight;
}

void TouchCommunicationPicking::IsCheek(const Node* left, const Node* right, bool handheld) {
  if (_pickingNow) return;
  const auto reach = [&](Cheek& cheek, const Node* hand) {
    // In handheld play distance does not count, and any cheek whose bone was found can be taken.
    cheek.canBeTaken =
        cheek.bone && (handheld || (hand && glm::distance(hand->Position(), cheek.bone->Position()) < PickingRange));
  };
  // Hands and cheeks are crossed: the right hand reaches for the left cheek. PickingRoutine pairs
  // them the same way.
  reach(_leftCheek, right);
  reach(_rightCheek, left);
}

void TouchCommunicationPicking::IsIK(const Node* touch) {
  if (_pickingNow) return;
  _pickingIK.reset();
  float least = PickingRange;
  for (size_t index = 0; touch && index < IKSegments.size(); ++index) {
    const IKSegment& grip = IKSegments[index];
    if (!grip._pickingObject || !grip._targetObject) continue;
    const float distance = glm::distance(touch->Position(), grip._pickingObject->Position());
    // `least` starts at the full range and shrinks to the nearest grip so far. With a range of 0.1
    // and grips at 0.08, 0.05 and 0.05, the second wins, as a tie does not replace it.
    if (distance >= least) continue;
    least = distance;
    _pickingIK = index;
  }
}

void TouchCommunicationPicking::CheckPickingTarget(const Node* left, const Node* right, bool handheld) {
  IsCheek(left, right, handheld);
  IsIK(right);
}

std::optional<TouchCommunicationPicking::Pose> TouchCommunicationPicking::GetReverseData() const {
  return IsPickCheek() ? std::optional(Pose()) : std::nullopt;
}

void TouchCommunicationPicking::StartPicking(Follow left, Follow right) {
  if (_pickingNow || !IsPickingTarget()) return;
  _pickingNow = true;
  // Cheeks come first when both are within reach. Otherwise `_pickingIK` must hold an index, as it
  // is read without a test.
  StartRoutine(IsPickCheek() ? PickingRoutine(left, right)
                             : PickingIKRoutine(IKSegments[*_pickingIK], left ? left : right));
}

engine::Routine TouchCommunicationPicking::PickingRoutine(Follow left, Follow right) {
  constexpr Vec3 kRange{0, 0, 0.07f};
  const auto pull = [&](Cheek& cheek, const Follow& follow) {
    if (!cheek.bone || !follow) return;
    // The pull is measured from the rest position under the parent, not from the bone itself.
    // LateUpdate has already moved the bone, so starting there would add each frame's pull to the
    // last, while the parent's motion is still followed.
    cheek.pulledTo = follow(cheek.bone->Parent()->TransformPoint(cheek.rest.position), kRange);
  };

  for (Cheek* cheek : {&_leftCheek, &_rightCheek}) {
    if (!cheek->bone) continue;
    // The rest pose is read before `pulledTo` is set, so no pull has moved the bone yet.
    cheek->rest = {cheek->bone->LocalPosition(), cheek->bone->LocalRotation()};
    cheek->pulledTo = cheek->bone->Position();
  }
  while (_pickingNow) {
    pull(_rightCheek, left);
    pull(_leftCheek, right);
    co_await engine::NextFrame();
  }
  for (Cheek* cheek : {&_leftCheek, &_rightCheek}) {
    // The point is dropped along with the pull, so that LateUpdate finds nothing old to apply in a
    // later pick.
    cheek->pulledTo.reset();
    if (cheek->bone) cheek->bone->SetLocalPose(cheek->rest.position, cheek->rest.rotation, cheek->bone->LocalScale());
  }
}

void TouchCommunicationPicking::LateUpdate() {
  if (!_pickingNow) return;
  for (const Cheek* cheek : {&_rightCheek, &_leftCheek}) {
    // Written late in the frame, so that the pull lands on top of what earlier steps gave the
    // bone. During an IK pull both points are empty and nothing moves.
    if (cheek->bone && cheek->pulledTo) cheek->bone->SetPosition(*cheek->pulledTo);
  }
}

engine::Routine TouchCommunicationPicking::PickingIKRoutine(IKSegment grip, Follow follow) {
  constexpr Vec3 kRange{0, 0, 0.15f};
  constexpr float kWeightPerSecond = 2;
  const engine::Ref<Node> target = grip._targetObject;
  const Vec3 start = grip._pickingObject->Position();
  // The target is brought to the body before the segments are switched on, so that the pull begins
  // without a jump.
  target->SetPosition(start);
  EnableSegments(grip, true);

  Vec3 end = start;
  while (_pickingNow && target) {
    // The weight climbs by 2 a second up to the segment's own: a ceiling of 1 is reached in half a
    // second, one of 0.5 in a quarter.
    SetPickingWeight(grip, std::min(_pickingIKWeight + kWeightPerSecond * engine::Time::Delta(), grip._targetWeight));
    if (follow) end = follow(start, kRange);
    target->SetPosition(end);
    co_await engine::NextFrame();
  }
  while (_pickingIKWeight > 0 && target) {
    SetPickingWeight(grip, std::max(_pickingIKWeight - kWeightPerSecond * engine::Time::Delta(), 0.0f));
    // The falling weight also leads the target home: at 0.75 it is a quarter of the way from `end`
    // to `start`, and at 0 it has arrived, so the segments can be switched off unseen.
    target->SetPosition(engine::Lerp(end, start, 1 - _pickingIKWeight));
    co_await engine::NextFrame();
  }
  EnableSegments(grip, false);
}

}  // namespace game
