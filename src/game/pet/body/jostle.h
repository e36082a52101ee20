#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

// Keeps pets from standing inside each other, and out of furniture that they do not play with. Trigger volumes ride
// on a few joints; each overlap between two pets pushes both apart along the floor, and one of them or the nose under
// the surface of a piece of furniture pushes the pet out of it.

namespace game {

/// Gathers one pet's pushes over a frame and applies them. It sits on a child of the pet.
class AnimalJostleColliderManager final : public engine::Component {
 public:
  void JostleImpulse(engine::Vec3 impulse);
  /// How much of an overlap this pet gives way by. One that stands still is heavier.
  float Lightness() const { return _lightness; }
  /// A joint that keeps out of furniture.
  void AddJoint(engine::Ref<engine::Node> joint) { _joints.push_back(joint); }

 private:
  void Start() override;
  void LateUpdate() override;
  void KeepOutOfFurniture();

  engine::Ref<engine::Node> _animal;
  std::vector<engine::Ref<engine::Node>> _joints;
  engine::Vec3 _impulse;
  engine::Vec3 _lastPos;
  float _lightness = 1;
};

/// One volume. It starts as a child of the manager's node and moves to its joint, keeping its local placement.
class AnimalJostleCollider final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("JointName", JointName); }

  void JostleImpulse(engine::Vec3 impulse);
  float GetLightness() const { return _manager ? _manager->Lightness() : 1; }
  /// Both belong to one pet, which never pushes itself.
  bool IsSameManager(const engine::Ref<AnimalJostleColliderManager>& manager) const { return _manager == manager; }

  void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(engine::Collider& other) override;

  std::string JointName;

 private:
  void Start() override;

  engine::Ref<AnimalJostleColliderManager> _manager;
};

/// Resolves each touching pair once a frame. There is one for the whole run.
class WholeJostleColliderManager final : public engine::Component {
 public:
  static WholeJostleColliderManager& Instance();

  void RegisterCollide(engine::Collider& source, engine::Collider& target);

 private:
  using Pair = std::pair<engine::Ref<engine::Collider>, engine::Ref<engine::Collider>>;

  void LateUpdate() override;

  std::vector<Pair> _pairs;
};

}  // namespace game
