/*
 * Spawns heart and level-up effects at a pet's head. The overloads that take an id find the pet's
 * node by its place in the room's lists and hand it to the overloads that take a node, which do
 * nothing when it is empty. Hearts are placed once, while the level-up effect gets an attachment
 * that moves it along with the pet.
 */
#include "game/pet/body/animal_effect.h"

#include "engine/scene/template.h"
#include "game/content/bundles/resident_objects.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;

Vec3 HeadPosition(Node& pet) {
  const Ref<Node> head = pet.Search("Head");
  return (head ? *head : pet).Position();
}

void Scatter(const std::shared_ptr<engine::Template>& effect, int count, Vec3 position) {
  for (int i = 0; effect && i < count; ++i) engine::Instantiate(*effect).SetPosition(position);
}

}  // namespace

ENGINE_COMPONENT(AnimalEffectAttachment);

Ref<Node> AnimalEffect::GetAnimalObject(int petId) {
  if (AnimalUtils::_inRoomAnimals.empty()) return nullptr;
  const std::vector<int> ids = UserData::GetInRoomAnimalIds();
  // An id that is not found gives ids.size(), which the bound below rejects. The smaller size also
  // covers lists of different lengths.
  const std::size_t place = std::ranges::find(ids, petId) - ids.begin();
  return place < std::min(ids.size(), AnimalUtils::_inRoomAnimals.size()) ? AnimalUtils::_inRoomAnimals[place]
                                                                          : nullptr;
}

void AnimalEffect::PlayExpEffect(int petId, int amount) { PlayExpEffect(GetAnimalObject(petId), amount); }

void AnimalEffect::PlayExpEffect(Ref<Node> pet, int amount) {
  constexpr int kPointsPerLargeHeart = 10;
  constexpr Vec3 kAboveHead{0, 0.1f, 0};
  if (!pet) return;
  // 23 points give 3 small hearts and 2 large ones; zero or less gives none.
  const int small = amount % kPointsPerLargeHeart;
  const int large = amount / kPointsPerLargeHeart;
  const Vec3 position = HeadPosition(*pet) + kAboveHead;
  Scatter(ResidentEffects::_expS, small, position);
  Scatter(ResidentEffects::_expL, large, position);
  engine::LogInfo("S:{0}  L:{1}", small, large);
}

void AnimalEffect::PlayLvupEffect(int petId) { PlayLvupEffect(GetAnimalObject(petId)); }

void AnimalEffect::PlayLvupEffect(Ref<Node> pet) {
  if (!pet || !ResidentEffects::_lvUp) return;
  Node& effect = engine::Instantiate(*ResidentEffects::_lvUp);
  effect.SetPosition(HeadPosition(*pet));
  AnimalEffectAttachment& attachment = effect.GetOrAdd<AnimalEffectAttachment>();
  attachment.Target = pet;
  // Read after the effect is placed, so it holds the head's offset from the pet's origin, in world
  // axes that do not turn with the pet.
  attachment.Offset = effect.Position() - pet->Position();
}

void AnimalEffectAttachment::Update() {
  if (Target) GetNode().SetPosition(Target->Position() + Offset);
}

}  // namespace game
