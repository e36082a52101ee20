#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Gives a pet away for good, after asking twice. The last one at home always stays.
class FosterParentUI final : public PetPlacesScreen {
 public:
  enum state : int { none = PetPlacesScreen::none, top = PetPlacesScreen::top, Hotel, MyHome };

  FosterParentUI() : PetPlacesScreen("FosterParent_Window_Title") {}

  /// `finish` runs once, when the screen closes.
  void openFosterParent(engine::Action finish) { Open("FosterParent_Dialog_Open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;
  void onTopBack() override;
  void finishFosterParent() { ClosePlaces(); }

  void openMyHome();
  void selectMyHome(int place);
  void decideMyHome();
  void enterMyHome(bool yes);
  void loseMyHome(bool yes);
  void backMyHome();

  void openHotel();
  void selectHotel(int place);
  void decideHotel();
  void enterHotel(bool yes);
  void loseHotel(bool yes);
  void backHotel();

  /// The first question about the pet at the cursor, or the error when there is none.
  void decidePlace(Column column, int place, const engine::Action& back, EventNotifier::Listener enter);
  void AskToLose(std::string_view questionId, Column column, int place, EventNotifier::Listener answer);

  int HotelSelect = 0;
  int MyHomeSelect = 0;
};

}  // namespace game
