/*
 * Gives the pet a collider that moves with its skin and casts the hand's ray against it. The first
 * component hangs the collision model under the pet; the second looks for a mesh collider there
 * each frame until one turns up, and meanwhile keeps a wall at the pet's position, turned with the
 * camera. Until the collider is found, rays can meet only the wall.
 */
#include "game/care/touch/hands/touch_collision.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"

namespace game {

using engine::Node;
using engine::Ref;

ENGINE_COMPONENT(TouchCommunicationColliderUpdater);
ENGINE_COMPONENT(TouchCommunicationCollision);

void TouchCommunicationColliderUpdater::SetCommunicationTarget(Ref<Node> pet, const engine::Template* collisionModel) {
  // The old copy must be gone at once: it hangs under a pet, where a search for a mesh collider
  // could still find it beside the new one.
  engine::DestroyImmediate(_copy);
  if (!pet || !collisionModel) return;

  _copy = engine::Instantiate(*collisionModel, pet.Get());
  const auto collider = _copy->GetInChildren<engine::MeshCollider>();
  if (!collider) return;

  // The search starts at the geometry node because the copy, now also a child of the pet, has a
  // skinned renderer of its own that a search from the pet could return.
  const Ref<Node> geometry = pet->FindChild("DogGeo");
  const auto body = geometry ? geometry->GetInChildren<engine::SkinnedMeshRenderer>() : nullptr;
  const auto skin = _copy->GetInChildren<engine::SkinnedMeshRenderer>();
  if (body && skin) {
    skin->RebindTo(*body);
  } else {
    collider->SetEnabled(false);
  }
}

void TouchCommunicationCollision::Declare(engine::Fields& fields) { fields("SupportWallCollder", SupportWallCollder); }

void TouchCommunicationCollision::Start() {
  if (SupportWallCollder) _wallCollider = SupportWallCollder->Get<engine::Collider>();
  _initialized = true;
  // A pet set before Start was only remembered; with the wall's collider known, it is now taken up
  // in full.
  SetCommunicationTarget(_targetAnimal);
}

void TouchCommunicationCollision::SetCommunicationTarget(Ref<Node> pet) {
  engine::ClearRoutine(_supportWallRoutine);
  if (!pet) return;
  _targetAnimal = pet;
  if (!_initialized) return;
  engine::ReplaceRoutine(*this, _supportWallRoutine, FollowWithWall());
  StartRoutine(FindMainCollider());
}

engine::Routine TouchCommunicationCollision::FollowWithWall() {
  while (SupportWallCollder && _targetAnimal) {
    SupportWallCollder->SetPosition(_targetAnimal->Position());
    if (const auto camera = engine::Camera::Main()) SupportWallCollder->SetRotation(camera->GetNode().Rotation());
    co_await engine::NextFrame();
  }
}

engine::Routine TouchCommunicationCollision::FindMainCollider() {
  // Forgetting the last collider first is what makes the loop search again for a new pet.
  _mainCollider = nullptr;
  while (_targetAnimal && !_mainCollider) {
    _mainCollider = _targetAnimal->GetInChildren<engine::MeshCollider>();
    co_await engine::NextFrame();
  }
}

bool TouchCommunicationCollision::IsTouchCollider(engine::Vec3 direction, engine::Vec3& position,
                                                  engine::Quat& rotation) const {
  constexpr float kReach = 5;
  constexpr float kAboveSkin = 0.01f;
  // A main camera must exist whenever this is called.
  const Node& camera = engine::Camera::Main()->GetNode();
  const engine::Ray ray{camera.Position(), engine::Normalized(direction)};

  const auto restOn = [&](Ref<engine::Collider> collider, float gap) {
    const auto hit = collider && collider->IsEnabled() ? collider->Raycast(ray, kReach) : std::nullopt;
    if (!hit) return false;
    // With the world's up the hand would spin wherever the fur is level, as it is on the crown and along the back.
    rotation = engine::LookRotation(-hit->normal, camera.Up());
    // The gap lifts the point along the normal: a hit at height 0.5 on level fur gives 0.51 with a
    // gap of 0.01.
    position = hit->point + hit->normal * gap;
    return true;
  };

  // The pet is tried first and wins even if the wall is nearer. A hit on the wall still fills in
  // both results, though the answer is false.
  if (restOn(_mainCollider, kAboveSkin)) return true;
  restOn(_wallCollider, 0);
  return false;
}

}  // namespace game
