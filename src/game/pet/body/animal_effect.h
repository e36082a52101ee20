#pragma once

#include "engine/scene/component.h"

namespace game {

/// The hearts and the level-up burst at a pet's head. A pet that is not in the room shows nothing.
class AnimalEffect {
 public:
  /// A large heart for every ten points and a small one for each that is left.
  static void PlayExpEffect(int petId, int amount);
  static void PlayExpEffect(engine::Ref<engine::Node> pet, int amount);
  static void PlayLvupEffect(int petId);
  static void PlayLvupEffect(engine::Ref<engine::Node> pet);

  static engine::Ref<engine::Node> GetAnimalObject(int petId);
};

/// Keeps an effect beside a node that moves.
class AnimalEffectAttachment final : public engine::Component {
 public:
  engine::Ref<engine::Node> Target;
  engine::Vec3 Offset;

 private:
  void Update() override;
};

}  // namespace game
