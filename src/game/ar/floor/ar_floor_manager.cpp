/*
 * Places the pet with its shadow on a found floor and hides both when the last floor goes. Each
 * ARFloorScript reports itself through Instance, which fills floorList. toFloorAnimal sets
 * isAnimal, and from then on LateUpdate keeps the shadow under the pet until disableAnimal.
 */
#include "game/ar/floor/ar_floor_manager.h"

#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_utils.h"

namespace game {

ENGINE_COMPONENT(ARFloorManager);
ENGINE_COMPONENT(ARFloorScript);

void ARFloorManager::Declare(engine::Fields& fields) { fields.Required("ARCamera", ARCamera); }

void ARFloorManager::OnCreate() {
  Instance = *this;
  // With no pet in the room animal stays empty, and toFloorAnimal then does nothing.
  if (!AnimalUtils::_inRoomAnimals.empty()) animal = AnimalUtils::_inRoomAnimals[0];
}

void ARFloorManager::OnDestroy() {
  // Cleared only if it still points here, so another manager that has taken the place keeps it.
  if (Instance.Get() == this) Instance = {};
}

// The pet's motion moves it after its placing, so the shadow follows it in every frame.
void ARFloorManager::LateUpdate() {
  if (isAnimal) FollowWithShadow();
}

void ARFloorManager::FollowWithShadow() {
  if (!ARShadow || !animal) return;
  ARShadow->SetPosition(animal->Position());
  ARShadow->SetRotation(animal->Rotation());
}

std::optional<engine::Vec3> ARFloorManager::FacingAlong(engine::Vec3 toCamera, engine::Vec3 up) {
  const float along = glm::dot(up, toCamera);
  if (along == 0.0f) return std::nullopt;
  // Takes the part of toCamera along up away, leaving a direction in the floor; up must have
  // length 1. For up (0, 1, 0) and toCamera (0.6, 0.8, 0), along is 0.8 and the difference (0.75,
  // 0, 0), so the result is (1, 0, 0). A camera straight above leaves zero, hence none.
  const engine::Vec3 facing = engine::Normalized(toCamera / along - up);
  if (facing == engine::Vec3(0)) return std::nullopt;
  return facing;
}

void ARFloorManager::toFloorAnimal(engine::Vec3 position, engine::Vec3 up) {
  if (!animal) return;
  animal->SetPosition(position);
  const engine::Vec3 toCamera = ARCamera ? engine::Normalized(ARCamera->Position() - position) : engine::Vec3(0);
  if (const auto facing = FacingAlong(toCamera, up)) animal->SetRotation(engine::LookRotation(*facing, up));
  isAnimal = true;
  SetShown(true);
  if (const auto body = animal->Get<AnimalController>()) body->RemoveBasicCollar();
  if (ARShadow) ARShadow->SetLocalScale(animal->LocalScale());
  // Without this the shadow would lie at its old place until the next LateUpdate.
  FollowWithShadow();
}

void ARFloorManager::disableAnimal() {
  if (!std::exchange(isAnimal, false)) return;
  SetShown(false);
}

void ARFloorManager::SetShown(bool shown) {
  if (animal) {
    if (const auto body = animal->Get<AnimalController>()) body->SetEnabled(shown);
  }
  if (ARShadow) ARShadow->SetActive(shown);
}

void ARFloorManager::addFloor(ARFloorScript& floor) {
  if (std::ranges::find(floorList, engine::Ref<ARFloorScript>(floor)) == floorList.end()) floorList.emplace_back(floor);
}

void ARFloorManager::subFloor(ARFloorScript& floor) {
  const auto found = std::ranges::find(floorList, engine::Ref<ARFloorScript>(floor));
  if (found == floorList.end()) return;
  floorList.erase(found);
  // A new floor does not bring the pet back by itself; toFloorAnimal does.
  if (floorList.empty()) SetShown(false);
}

void ARFloorScript::Start() {
  if (ARFloorManager::Instance) ARFloorManager::Instance->addFloor(*this);
}

void ARFloorScript::OnDestroy() {
  // The manager may be destroyed before its floors.
  if (ARFloorManager::Instance) ARFloorManager::Instance->subFloor(*this);
}

}  // namespace game
