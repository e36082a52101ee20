#pragma once

#include "game/care/meal/dishes/eat_food_container_location.h"

namespace game {

/// The water bowl. It stays hidden until a pet comes for it, is never pushed, and ripples where a pet laps.
class WaterRefillContainerObject final : public EatFoodContainerObject {
 public:
  void SetRippleEffect(std::shared_ptr<engine::Template> effect) { _rippleEffect = std::move(effect); }

  /// Fills it, whatever the id.
  void SetFoodItemId(int foodId) override;
  bool IsSetFoodItem() const override { return true; }
  float DecreaseContents(float amount, int approach) override;

 private:
  struct Ripple {
    engine::Ref<engine::Node> node;
    float secondsLeft = 0;  ///< Until it is stopped.
  };

  void OnCreate() override;
  void Update() override;
  void OnLateUpdate() override {}
  void SetDryContainer(float remain) override { SetWetContainer(remain); }

  void CreateRipples();
  void PlayRipple(int approach);

  std::shared_ptr<engine::Template> _rippleEffect;
  std::vector<Ripple> _ripples;  ///< By approach point.
};

/// The place of the bowl, which is the wet dish.
class WaterRefillContainerLocation final : public EatFoodContainerLocation {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  std::shared_ptr<engine::Template> RippleEffect;

 private:
  EatFoodContainerObject& AddContainerObject(engine::Node& place) const override;
  engine::Ref<EatFoodContainerObject> GetContainerObject(const engine::Node& place) const override;
};

}  // namespace game
