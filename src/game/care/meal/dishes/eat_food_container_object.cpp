/*
 * Holds a dry and a wet dish on one place and shows the one that suits the food, filled to what
 * remains. Dishes are created hidden; setting a food chooses between them, and DecreaseContents
 * empties the chosen one. The contents run from 0 to 1, with -1 for no food. Pets reserve approach
 * points here, and OnLateUpdate shifts the place when a pet is too near.
 */
#include "game/care/meal/dishes/eat_food_container_object.h"

#include "game/content/master/master.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

bool IsShown(Ref<EatFoodImpl> dish) { return dish && dish->GetNode().IsActive(); }

void DestroyDish(Ref<EatFoodImpl> dish) {
  if (dish) engine::Destroy(dish->GetNode());
}

}  // namespace

void EatFoodContainerObject::CreateDryContainer(const engine::Template* original, float scale) {
  // The new dish is made before the old one is destroyed; a missing template leaves none.
  DestroyDish(std::exchange(_dryFoodInstance, CreateContainer(original, scale)));
}

void EatFoodContainerObject::CreateWetContainer(const engine::Template* original, float scale) {
  DestroyDish(std::exchange(_wetFoodInstance, CreateContainer(original, scale)));
}

Ref<EatFoodImpl> EatFoodContainerObject::CreateContainer(const engine::Template* original, float scale) {
  constexpr float kAboveFloor = 0.001f;
  if (!original || !original->Root().Get<EatFoodImpl>()) return {};
  Node& place = GetNode();
  Node& copy = Instantiate(*original, &place);
  const auto dish = copy.Get<EatFoodImpl>();
  // A scale above 1 still gives a dish of full size. For a radius of 0.3 and a scale of 0.5 the
  // centre moves 0.15 forward and the dish reaches 0.15 from there, so its rim is at 0.3, as with
  // a whole dish.
  scale = std::min(scale, 1.0f);
  dish->SetDishRemains(0);
  dish->SetDishSize(_radius * scale);

  // The near rim of a smaller dish stays where that of a whole one would be.
  copy.SetPosition(place.Position() + place.Forward() * (1 - scale) * _radius + engine::kUp * kAboveFloor);
  copy.SetRotation(place.Rotation());
  copy.SetLocalScale(copy.LocalScale() * Vec3(scale, 1, scale));
  copy.SetActive(false);
  return dish;
}

Vec3 EatFoodContainerObject::ApproachPoint(int index) const {
  return GetNode().Position() + GetNode().Rotation() * ApproachPos[index];
}

auto EatFoodContainerObject::ReserveApproachPosition(Vec3 petPosition) -> std::optional<Approach> {
  const auto distanceTo = [&](Vec3 point) { return glm::length(engine::Flat(point - petPosition)); };
  std::optional<Approach> nearest;
  for (int index = 0; index < std::ssize(ApproachPos); ++index) {
    if (std::ranges::count(_reservedIDs, index) > 0) continue;
    const Vec3 point = ApproachPoint(index);
    if (!nearest || distanceTo(point) < distanceTo(nearest->point)) nearest = {index, GetNode().Position(), point};
  }
  // With every point reserved the result is empty and nothing is added.
  if (nearest) _reservedIDs.push_back(nearest->index);
  return nearest;
}

void EatFoodContainerObject::SetApproachParam(float tolerance, Vec3 petPosition) {
  const Vec3 toDish = engine::Flat(GetNode().Position() - petPosition);
  _approachRange = glm::length(toDish) - tolerance;
  _approachRot = engine::LookRotation(toDish);
}

void EatFoodContainerObject::OnLateUpdate() {
  if (IsApproachMulti() || _approachRange <= 0 || _approachRange >= _radius) return;
  // Moves the place away from the pet by what is lacking. With a radius of 0.3, a distance of 0.5
  // and a tolerance of 0.3 the range is 0.2, so it moves 0.1; zeroing the range keeps the next
  // frame from moving it again.
  GetNode().SetPosition(GetNode().Position() + _approachRot * engine::kForward * (_radius - _approachRange));
  _approachRange = 0;
}

void EatFoodContainerObject::SetFoodItemId(int foodId) {
  _foodID = foodId;
  ApplyPosOffset();
  const auto food = Master::Food::GetParam(foodId);
  if (!food) {
    SetDeactiveContainer();
  } else if (food->dryWet == FoodDryWet::Wet) {
    SetWetContainer(1);
  } else {
    SetDryContainer(1);
  }
}

void EatFoodContainerObject::ApplyPosOffset() {
  for (const auto& dish : {_dryFoodInstance, _wetFoodInstance}) {
    if (dish) dish->GetNode().SetLocalPosition(dish->GetNode().LocalPosition() + ContainerPosOffset);
  }
}

int EatFoodContainerObject::GetFoodLevel() const {
  constexpr int kHighestLevel = 4;
  const auto food = Master::Food::GetParam(_foodID);
  // Category 1 is level 0 and category 3 is level 2; 6 would give 5 and is held at 4. An unknown
  // food counts as 0.
  return food ? std::clamp(food->categoryId - 1, 0, kHighestLevel) : 0;
}

float EatFoodContainerObject::DecreaseContents(float amount, int /*approach*/) {
  // Below zero means no food, unlike 0, which is a dish that has been emptied.
  if (_remainContents < 0) {
    SetDeactiveContainer();
    return 0;
  }
  const float remain = std::max(_remainContents - amount, 0.0f);
  // Dry is the choice when neither dish is shown, unless there is no dry dish.
  const bool isWet = !_dryFoodInstance || (!IsShown(_dryFoodInstance) && IsShown(_wetFoodInstance));
  isWet ? SetWetContainer(remain) : SetDryContainer(remain);
  return _remainContents;
}

void EatFoodContainerObject::SetReady(float actionTime) {
  _isReady = true;
  _actionTime = actionTime;
}

void EatFoodContainerObject::Show(Ref<EatFoodImpl> shown, Ref<EatFoodImpl> hidden, float remain) {
  // Stored before the test for a dish, so the contents are kept even where there is none to show.
  _remainContents = engine::Clamp01(remain);
  if (hidden) hidden->SetActive(false);
  if (!shown) return;
  shown->SetActive(true);
  shown->SetDishRemains(_remainContents);
}

void EatFoodContainerObject::SetDeactiveContainer() {
  _remainContents = -1;
  for (const auto& dish : {_dryFoodInstance, _wetFoodInstance}) {
    if (dish) dish->SetActive(false);
  }
}

}  // namespace game
