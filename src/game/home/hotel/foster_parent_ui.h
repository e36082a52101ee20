#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Gives a pet away for good, after asking twice. The last one at home always stays.
class FosterParentUI final : public PetPlacesScreen {
 public:
  void openFosterParent(engine::Action finish) { Open("FosterParent_Dialog_Open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;

  void AskTwice(engine::Action lose);
  void loseMyHome();
  void loseHotel();
};

}  // namespace game
