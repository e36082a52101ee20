/*
 * Gives out dishes on the places below its node and clears them away again. A place counts as
 * taken while it carries a container object, so no separate list is kept. PutFoodContainer looks
 * for a free place and has LayDish fill it, with an offset that BreedOffset picks by the pet's
 * breed.
 */
#include "game/care/meal/dishes/eat_food_container_location.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

ENGINE_COMPONENT(EatFoodContainerLocation);

namespace {

// The order of the list must match the breed's number: type 1 of the cats gives ScottishFold's
// offset, and a number outside the list gives none.
Vec3 OffsetAt(int type, std::initializer_list<Vec3> offsets) {
  return type >= 0 && type < std::ssize(offsets) ? offsets.begin()[type] : Vec3();
}

}  // namespace

void FoodContainerDistance_dog::Declare(engine::Fields& fields) {
  fields("shiba", Shiba);
  fields("chihuahua", Chihuahua);
  fields("toyPoodle", ToyPoodle);
  fields("labradorRetriever", LabradorRetriever);
  fields("frenchBulldog", FrenchBulldog);
  fields("germanShepherd", GermanShepherd);
}

void FoodContainerDistance_cat::Declare(engine::Fields& fields) {
  fields("mike", Mike);
  fields("scottishFold", ScottishFold);
  fields("americanShorthair", AmericanShorthair);
}

void EatFoodContainerLocation::Declare(engine::Fields& fields) {
  fields("radius", Radius);
  fields("dryFoodContainer", DryFoodContainer);
  fields("wetFoodContainer", WetFoodContainer);
  fields("dryFoodLargeContainer", DryFoodLargeContainer);
  fields("wetFoodLargeContainer", WetFoodLargeContainer);
  fields("approachPos", ApproachPos);
  fields("dogPos", DogPos);
  fields("catPos", CatPos);
}

engine::Result<> EatFoodContainerLocation::Validate() const {
  // Height is ignored, so a point straight above the dish fails as well. So does the default list,
  // whose single point is zero.
  if (std::ranges::any_of(ApproachPos, [](Vec3 point) { return engine::Flat(point) == Vec3(); })) {
    return engine::Error{"approachPos needs points beside the dish, to tell pets which way to come"};
  }
  return {};
}

Ref<EatFoodContainerObject> EatFoodContainerLocation::PutFoodContainer(float scale, bool large) {
  Ref<EatFoodContainerObject> shared;
  for (Node* place : GetNode().Children()) {
    const auto dish = GetContainerObject(*place);
    // A free place goes before a shared dish: with places one and two taken and three free, three
    // gets a new dish even if one has room.
    if (!dish) return LayDish(*place, scale, large);
    if (!shared && dish->IsHaveSpace()) shared = dish;
  }
  return shared;
}

EatFoodContainerObject& EatFoodContainerLocation::LayDish(Node& place, float scale, bool large) const {
  EatFoodContainerObject& dish = AddContainerObject(place);
  dish.SetAppproachPos(ApproachPos);
  // The radius has to be set before the dishes are made, as their size and position are worked out
  // from it.
  dish.SetRadius(Radius);
  dish.CreateDryContainer((large ? DryFoodLargeContainer : DryFoodContainer).get(), scale);
  dish.CreateWetContainer((large ? WetFoodLargeContainer : WetFoodContainer).get(), scale);
  dish.SetFoodItemId(EatFoodContainerObject::kNoFood);
  // Set after SetFoodItemId, which applies the offset, so the breed's offset first moves the
  // dishes when the next food is set.
  dish.ContainerPosOffset = BreedOffset();
  return dish;
}

Vec3 EatFoodContainerLocation::BreedOffset() const {
  // The first pet in the room decides for all, and the list must not be empty, as front needs an
  // entry.
  const auto pet = UserData::GetAnimalData(UserData::GetInRoomAnimalIds().front());
  if (!pet) return {};
  const int type = pet->data.typeInAnimal;
  switch (pet->data.animal) {
    case Animal::Cat:
      engine::LogInfo("set Pos : Cat / {0}", engine::EnumName(static_cast<CatType>(type)));
      return OffsetAt(type, {CatPos.Mike, CatPos.ScottishFold, CatPos.AmericanShorthair});
    case Animal::Dog:
      engine::LogInfo("set Pos : Dog / {0}", engine::EnumName(static_cast<DogType>(type)));
      return OffsetAt(type, {DogPos.Shiba, DogPos.Chihuahua, DogPos.ToyPoodle, DogPos.LabradorRetriever,
                             DogPos.FrenchBulldog, DogPos.GermanShepherd});
    default:
      return {};
  }
}

void EatFoodContainerLocation::RemoveAllFoodContainer() {
  for (Node* place : GetNode().Children()) {
    for (Node* part : place->Children()) engine::Destroy(*part);
    engine::Destroy(GetContainerObject(*place));
  }
}

// An override has to pair this with GetContainerObject, or PutFoodContainer would take a filled
// place for a free one.
EatFoodContainerObject& EatFoodContainerLocation::AddContainerObject(Node& place) const {
  return place.Add<EatFoodContainerObject>();
}

Ref<EatFoodContainerObject> EatFoodContainerLocation::GetContainerObject(const Node& place) const {
  return place.Get<EatFoodContainerObject>();
}

}  // namespace game
