#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Gives a pet away for good, after asking twice. The last one at home always stays.
class FosterParentUI final : public PetPlacesScreen {
 public:
  enum state : int { none = PetPlacesScreen::none, top = PetPlacesScreen::top, Hotel, MyHome };

  void openFosterParent(engine::Action finish) { Open("FosterParent_Dialog_Open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;

  void openMyHome();
  void decideMyHome();
  void enterMyHome();
  void loseMyHome();
  void backMyHome() { BackToTop(/*withCancel=*/true); }

  void openHotel();
  void decideHotel();
  void enterHotel();
  void loseHotel();
  void backHotel() { BackToTop(/*withCancel=*/true); }

  /// The second question, about the pet under the cursor.
  void AskAgain(engine::Action lose);

  int HotelSelect = 0;
  int MyHomeSelect = 0;
};

}  // namespace game
