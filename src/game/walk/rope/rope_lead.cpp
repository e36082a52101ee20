/*
 * Ties one end of a rope to a pet's bone and leads the other towards a target that is only stored
 * until the late update. LinkStartTransform finds the bone, SetEdgePositions and MoveEdgePositions
 * set the target, and PreLateStep hands both ends to the base just before the chain is solved. The
 * second rope hangs an ornament from the joint at a given share of its length. For both, the base
 * calls LateCreateRopeJoint from LinkRopeInstance, so ornaments come only with a rope model.
 */
#include "game/walk/rope/rope_lead.h"

#include "engine/physics/collider.h"
#include "game/walk/rope/rope_ornament.h"

namespace game {

using engine::Node;
using engine::Vec3;

ENGINE_COMPONENT(RopeLead);
ENGINE_COMPONENT(RopeWithOrnament);

void RopeLead::AddAnimalCollider::Declare(engine::Fields& fields) {
  fields("ColliderObject", ColliderObject);
  fields("JointName", JointName);
}

void RopeLead::Declare(engine::Fields& fields) {
  RopeSimple::Declare(fields);
  fields("LinkName", LinkName);
  fields("RelativeOffset", RelativeOffset);
  fields("AddAnimalColliders", AddAnimalColliders);
  fields("HandOrnament", HandOrnament);
}

// Keeps gravity times length once, for CreateRopeJoint to divide by the length of each build: -5
// at 2 m is kept as -10 and gives -2.5 at 4 m. Taken again after a build it would drift, since
// RopeRange has grown by then.
void RopeLead::TakeBaseGravity() {
  if (_isGetBaseGravity) return;
  _baseGravity = RopeRange > 0 ? CustomGravity * RopeRange : CustomGravity;
  _isGetBaseGravity = true;
}

void RopeLead::OnCreateRope() {
  TakeBaseGravity();
  _fixedType = FixedType::START;
}

void RopeLead::CreateRope(Vec3 position, engine::Quat rotation) {
  if (_ornamentInstance) engine::DestroyImmediate(*_ornamentInstance);
  TakeBaseGravity();
  RopeSimple::CreateRope(position, rotation);
}

void RopeLead::CreateRopeJoint(Vec3 position) {
  if (_isGetBaseGravity && RopeRange > 0) CustomGravity = _baseGravity / RopeRange;
  RopeSimple::CreateRopeJoint(position);
  if (_endEdge) _nextEndPosition = _endEdge->Position();
}

void RopeLead::LateCreateRopeJoint() {
  if (!HandOrnament || !_endEdge) return;
  Node& grip = engine::Instantiate(*HandOrnament, &GetNode());
  if (!grip.Get<RopeOrnament>()) return engine::DestroyImmediate(grip);
  _ornamentInstance = grip;
  JointHandOrnament();
}

void RopeLead::JointHandOrnament() {
  if (!_ornamentInstance || !_endEdge) return;
  _ornamentInstance->Get<RopeOrnament>()->JointRopePoint(_endEdge);
  _ornamentInstance->SetParent(_endEdge.Get());
}

void RopeLead::SetRopeRange(float range) {
  RopeSimple::SetRopeRange(range);
  // The new range may have made another joint the end.
  JointHandOrnament();
}

void RopeLead::SetEdgePositions(Vec3& /*start*/, Vec3& end) { _nextEndPosition = end; }

void RopeLead::MoveEdgePositions(Vec3& /*start*/, Vec3& end) {
  // Counts from where the end is, not from the stored target, so the later of two moves in a frame
  // replaces the first.
  if (_endEdge) _nextEndPosition = _endEdge->Position() + end;
}

void RopeLead::PreLateStep() {
  if (!_linkTransform) return;
  Vec3 start =
      _startEdge ? _linkTransform->Position() + _linkTransform->Rotation() * (RelativeOffset * _animalScale) : Vec3(0);
  // The base writes the reachable end back into _nextEndPosition: on a 1 m rope, a target 3 m off
  // becomes one 1 m off.
  RopeSimple::SetEdgePositions(start, _nextEndPosition);
}

void RopeLead::LinkStartTransform(Node& pet) {
  _linkTransform = pet.Search(LinkName);
  _animalScale = pet.WorldScale().x;
  for (AddAnimalCollider& entry : AddAnimalColliders) {
    if (!entry.ColliderObject) continue;
    entry._revrertTransform = entry.ColliderObject->Parent();
    const auto bone = pet.Search(entry.JointName);
    if (!bone) continue;
    entry.ColliderObject->SetParent(bone.Get(), engine::Keep::Local);
    if (const auto sphere = entry.ColliderObject->Get<engine::SphereCollider>()) {
      // The scale is read after SetParent, so it includes the bone's.
      AddObstacle({entry.ColliderObject, sphere->radius * entry.ColliderObject->WorldScale().x});
    }
  }
}

void RopeLead::OnReleaseInternal() {
  for (AddAnimalCollider& entry : AddAnimalColliders) {
    // A sphere moved to a bone no longer has its recorded parent and is destroyed here; one whose
    // bone was not found still has it and is left.
    if (entry.ColliderObject && entry.ColliderObject->Parent() != entry._revrertTransform.Get()) {
      engine::Destroy(*entry.ColliderObject);
    }
  }
}

void RopeWithOrnament::Declare(engine::Fields& fields) {
  RopeSimple::Declare(fields);
  fields("JointOrnament", JointOrnament);
  fields("JointOrnamentPoint", JointOrnamentPoint);
}

void RopeWithOrnament::CreateRope() {
  if (_ornamentInstance) engine::DestroyImmediate(*_ornamentInstance);
  RopeSimple::CreateRope();
}

// Walks from the start and uses up the wanted distance: 0.8 of 1 m, with joints 0.0202 m apart,
// ends at joint 40, the first at or past it.
void RopeWithOrnament::LateCreateRopeJoint() {
  if (!JointOrnament || JointOrnamentPoint < 0 || JointOrnamentPoint > 1) return;
  float left = JointOrnamentPoint * RopeRange;
  for (size_t i = 0; i < _jointInstance.size(); ++i) {
    if (i > 0) left -= glm::length(_jointInstance[i]->Position() - _jointInstance[i - 1]->Position());
    if (left > 0) continue;
    Node& ornament = engine::Instantiate(*JointOrnament, &GetNode());
    const auto follower = ornament.Get<RopeOrnament>();
    if (!follower) return engine::DestroyImmediate(ornament);
    follower->JointRopePoint(_jointInstance[i]);
    _ornamentInstance = ornament;
    return;
  }
}

}  // namespace game
