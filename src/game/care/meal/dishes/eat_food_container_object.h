#pragma once

#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "game/care/meal/dishes/eat_food_impl.h"

namespace game {

/// One pet's dish, on its place: which food it holds, how much remains, and where pets may stand. It owns a dry and a
/// wet dish to look at, and shows at most one of them.
class EatFoodContainerObject : public engine::Component {
 public:
  static constexpr int kNoFood = -1;

  /// A reserved place to stand. Both points are in the world.
  struct Approach {
    int index;
    engine::Vec3 center;
    engine::Vec3 point;
  };

  // Setting up.

  void SetAppproachPos(std::vector<engine::Vec3> points) { ApproachPos = std::move(points); }
  void SetRadius(float radius) { _radius = radius; }
  float GetRadius() const { return _radius; }
  /// `scale` is the pet's. A small pet gets a smaller dish, but a large one no larger.
  void CreateDryContainer(const engine::Template* original, float scale);
  void CreateWetContainer(const engine::Template* original, float scale);

  // Standing at it.

  /// The free point that is nearest to the pet.
  std::optional<Approach> ReserveApproachPosition(engine::Vec3 petPosition);
  void ReleaseApproach(int index) { std::erase(_reservedIDs, index); }
  bool IsHaveSpace() const { return _reservedIDs.size() < ApproachPos.size(); }
  bool IsApproachMulti() const { return ApproachPos.size() > 1; }
  /// A pet that comes nearer than the radius and `tolerance` pushes the dish before it.
  void SetApproachParam(float tolerance, engine::Vec3 petPosition);

  // The food.

  /// Fills the dish, or hides it for an id that is no food. Each call moves it by `ContainerPosOffset` once more.
  virtual void SetFoodItemId(int foodId);
  virtual bool IsSetFoodItem() const { return _remainContents >= 0; }
  int FoodID() const { return _foodID; }
  /// The food's grade, from 0 to 4.
  int GetFoodLevel() const;
  /// From 0 to 1, or -1 without a food.
  float GetRemainContents() const { return _remainContents; }
  /// Answers what remains. `approach` is where the pet stands.
  virtual float DecreaseContents(float amount, int approach);

  /// Lets the pet begin a meal of so many seconds.
  void SetReady(float actionTime);
  bool IsReady() const { return _isReady; }
  float GetActionTime() const { return _actionTime; }

  engine::Vec3 ContainerPosOffset;  ///< Brings the dish under the muzzle of the pet's breed.

 protected:
  virtual void OnLateUpdate();
  virtual void SetDryContainer(float remain) { Show(_dryFoodInstance, _wetFoodInstance, remain); }
  virtual void SetWetContainer(float remain) { Show(_wetFoodInstance, _dryFoodInstance, remain); }
  void SetDeactiveContainer();
  void ApplyPosOffset();
  engine::Vec3 ApproachPoint(int index) const;

  std::vector<engine::Vec3> ApproachPos{engine::Vec3()};  ///< From the dish.
  float _radius = 0;
  int _foodID = kNoFood;
  engine::Ref<EatFoodImpl> _dryFoodInstance, _wetFoodInstance;

 private:
  void LateUpdate() final { OnLateUpdate(); }
  engine::Ref<EatFoodImpl> CreateContainer(const engine::Template* original, float scale);
  void Show(engine::Ref<EatFoodImpl> shown, engine::Ref<EatFoodImpl> hidden, float remain);

  std::vector<int> _reservedIDs;
  bool _isReady = false;
  float _remainContents = 1;
  float _actionTime = 0;
  float _approachRange = 0;
  engine::Quat _approachRot;  ///< From the pet to the dish.
};

}  // namespace game
