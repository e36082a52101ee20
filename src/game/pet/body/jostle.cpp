/*
 * Separates overlapping pets and eases them out of furniture. Trigger callbacks register touching
 * volumes with the one WholeJostleColliderManager, whose LateUpdate works out a push for both
 * sides of each pair. The pushes pass through the volumes to their pet's
 * AnimalJostleColliderManager, which merges them and moves the pet in its own LateUpdate. A push
 * that arrives after that step stays stored until the next one.
 */
#include "game/pet/body/jostle.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_interior.h"

namespace game {
namespace {

using engine::Collider;
using engine::Node;
using engine::Ref;
using engine::Vec3;

/// Of two pushes the same way the stronger counts; opposed ones meet in the middle.
float Combined(float stored, float added) {
  // Taking the stronger push keeps several touching volumes from adding up: 0.3 and 0.1 give 0.3,
  // while 0.3 and -0.1 give 0.1.
  if (stored * added < 0) return (stored + added) / 2;
  return std::abs(added) > std::abs(stored) ? added : stored;
}

/// Where a level ray from above or below `point` meets the collider on its way to the collider's centre.
std::optional<engine::RaycastHit> RayCollider(Collider& collider, Vec3 point) {
  constexpr float kReach = 2;
  const Vec3 center = collider.WorldBounds().Center();
  const Vec3 direction = engine::Normalized(engine::Flat(center - point));
  // Centres directly above one another leave no level direction to push in, so the pair is
  // skipped.
  if (direction == Vec3(0)) return std::nullopt;
  return collider.Raycast({{point.x, center.y, point.z}, direction}, kReach);
}

void PushApart(Collider& source, Collider& target) {
  const Ref<AnimalJostleCollider> sourcePart = source.GetNode().Get<AnimalJostleCollider>();
  const Ref<AnimalJostleCollider> targetPart = target.GetNode().Get<AnimalJostleCollider>();
  const Vec3 sourceCenter = source.WorldBounds().Center();
  const Vec3 targetCenter = target.WorldBounds().Center();
  const auto onTarget = RayCollider(target, sourceCenter);
  const auto onSource = RayCollider(source, targetCenter);
  if (!sourcePart || !targetPart || !onTarget || !onSource) return;

  // Each ray runs from one centre to the other volume's near surface. With radii 0.3 and 0.2 and
  // centres 0.4 apart, the rays measure 0.2 and 0.1, leaving an overlap of 0.1.
  const float overlap =
      glm::length(engine::Flat(targetCenter - sourceCenter)) - onTarget->distance - onSource->distance;
  if (overlap <= 0) return;
  // A moving pet of lightness 1 against a resting one of 0.3 takes 1 / 1.3, about 77% of the
  // overlap, and the resting one takes the remainder.
  const float share = sourcePart->GetLightness() / (sourcePart->GetLightness() + targetPart->GetLightness());
  sourcePart->JostleImpulse(onTarget->normal * overlap * share);
  targetPart->JostleImpulse(onSource->normal * overlap * (1 - share));
}

}  // namespace

ENGINE_COMPONENT(AnimalJostleColliderManager);
ENGINE_COMPONENT(AnimalJostleCollider);

void AnimalJostleColliderManager::Start() {
  _animal = GetNode().Parent();
  if (!_animal) return;
  _lastPos = _animal->Position();
  // The snout reaches beyond the head's volume.
  if (const Ref<Node> nose = _animal->Search("Nose")) _joints.push_back(nose);
}

/// Furniture that the pet plays with holds it as the play needs; any other keeps it out as a wall would. The whole pet
/// goes one way, by the shortest way out for the first part of it that is in.
void AnimalJostleColliderManager::KeepOutOfFurniture() {
  constexpr float kMetresPerSecond = 1.2f;
  if (AnimalThinkBase::IsInteriorAction(_animal)) return;
  for (const Ref<Node>& joint : _joints) {
    Vec3 way;
    if (joint && AnimalInterior::IsInsideAny(joint->Position(), way)) {
      // Scaling by frame time keeps the speed the same at any frame rate: at 60 frames a second
      // the factor is 0.02.
      return JostleImpulse(way * kMetresPerSecond * engine::Time::Delta());
    }
  }
}

void AnimalJostleColliderManager::JostleImpulse(Vec3 impulse) {
  _impulse = {Combined(_impulse.x, impulse.x), 0, Combined(_impulse.z, impulse.z)};
}

void AnimalJostleColliderManager::LateUpdate() {
  constexpr float kMovingMetres = 0.007f;
  constexpr float kRestingLightness = 0.3f;
  if (!_animal) return;
  KeepOutOfFurniture();
  // Measured before the push is applied, while _lastPos is stored after it, so being pushed does
  // not count as the pet's own movement. The threshold is per frame and applies to the larger
  // floor axis.
  const Vec3 moved = glm::abs(_animal->Position() - _lastPos);
  _lightness = std::max(moved.x, moved.z) >= kMovingMetres ? 1 : kRestingLightness;
  if (_impulse != Vec3(0)) _animal->SetPosition(_animal->Position() + std::exchange(_impulse, Vec3(0)));
  _lastPos = _animal->Position();
}

void AnimalJostleCollider::Start() {
  Node* holder = GetNode().Parent();
  Node* pet = holder ? holder->Parent() : nullptr;
  const Ref<Node> joint = pet ? pet->Search(JointName) : nullptr;
  // A volume whose joint is not found is switched off and never registers with the manager.
  if (!joint) return GetNode().SetActive(false);
  // The manager is found through the original parent, which SetParent below replaces.
  _manager = holder->Get<AnimalJostleColliderManager>();
  if (_manager) _manager->AddJoint(GetNode());
  GetNode().SetParent(joint.Get(), engine::Keep::Local);
}

void AnimalJostleCollider::JostleImpulse(Vec3 impulse) {
  if (_manager) _manager->JostleImpulse(impulse);
}

void AnimalJostleCollider::OnTriggerStay(Collider& other) {
  const Ref<AnimalJostleCollider> part = other.GetNode().Get<AnimalJostleCollider>();
  // Volumes of the same pet overlap all the time and must not push each other.
  if (!part || part->IsSameManager(_manager) || !other.isTrigger) return;
  WholeJostleColliderManager::Instance().RegisterCollide(*GetNode().Get<Collider>(), other);
}

WholeJostleColliderManager& WholeJostleColliderManager::Instance() {
  static Ref<WholeJostleColliderManager> instance;
  if (!instance) {
    Node& node = Node::Create("WholeJostleColliderManager");
    node.KeepAcrossScenes();
    instance = node.Add<WholeJostleColliderManager>();
  }
  return *instance;
}

void WholeJostleColliderManager::RegisterCollide(Collider& source, Collider& target) {
  const auto isKnown = [this](const Pair& pair) { return std::ranges::count(_pairs, pair) > 0; };
  // Both volumes can report the same touch, as A-B and as B-A, so either order counts as known.
  if (!isKnown({source, target}) && !isKnown({target, source})) _pairs.emplace_back(source, target);
}

void WholeJostleColliderManager::LateUpdate() {
  for (const auto& [source, target] : _pairs) {
    // A collider may be gone by the time its pair is resolved, so both references are tested.
    if (source && target) PushApart(*source, *target);
  }
  // Volumes that still touch have to be reported again for the next push.
  _pairs.clear();
}

}  // namespace game
