#pragma once

#include "game/care/meal/dishes/eat_food_container_object.h"

namespace game {

/// How far the dish is moved for each breed, in the space of its place.
struct FoodContainerDistance_dog {
  void Declare(engine::Fields& fields);

  engine::Vec3 Shiba, Chihuahua, ToyPoodle, LabradorRetriever, FrenchBulldog, GermanShepherd;
};

struct FoodContainerDistance_cat {
  void Declare(engine::Fields& fields);

  engine::Vec3 Mike, ScottishFold, AmericanShorthair;
};

/// Lays dishes on its children, which are the places for them, in order.
class EatFoodContainerLocation : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// A new dish for a pet of that scale. When every place is taken it is the first dish with room for another pet,
  /// if there is one.
  virtual engine::Ref<EatFoodContainerObject> PutFoodContainer(float scale, bool large);
  void RemoveAllFoodContainer();

  float Radius = 0.3f;  ///< Pets keep this far from a place, and a margin more.
  std::shared_ptr<engine::Template> DryFoodContainer, WetFoodContainer, DryFoodLargeContainer, WetFoodLargeContainer;
  std::vector<engine::Vec3> ApproachPos{engine::Vec3()};  ///< Where pets come from, seen from a place.
  FoodContainerDistance_dog DogPos;
  FoodContainerDistance_cat CatPos;

 protected:
  virtual EatFoodContainerObject& AddContainerObject(engine::Node& place) const;
  virtual engine::Ref<EatFoodContainerObject> GetContainerObject(const engine::Node& place) const;

 private:
  EatFoodContainerObject& LayDish(engine::Node& place, float scale, bool large) const;
  /// For the pet of the active room.
  engine::Vec3 BreedOffset() const;
};

}  // namespace game
