#pragma once

#include <memory>

#include "engine/scene/template.h"

namespace game {

class AnimalDataAccessor;

/// The screen while a pet drinks: its status card, and nothing to tap.
class WaterUIController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void PetStatusFillIn(const AnimalDataAccessor& record);
  /// Fades the card out, and posts `UI_OnOutWaterUI`.
  void FinishMode() { StartRoutine(FinishModeRoutine()); }

 private:
  engine::Routine FinishModeRoutine();

  std::shared_ptr<engine::Template> _petinfoTemplate;
  engine::Ref<engine::Node> _petinfoHang;  ///< The card's parent.
  engine::Ref<engine::Node> _petinfo;
};

}  // namespace game
