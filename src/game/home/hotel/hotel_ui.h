#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Sends a pet from home to the hotel, or brings a guest home: into an empty room, or in exchange for that room's pet.
class HotelUI final : public PetPlacesScreen {
 public:
  enum state : int { none = PetPlacesScreen::none, top = PetPlacesScreen::top, toHotel, toMyHome0, toMyHome1 };

  void openHotel(engine::Action finish) { Open("FriendHotel_Dialog_open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;

  void openToHotel();
  void decideToHotel();
  void enterToHotel();
  void backToHotel() { BackToTop(/*withCancel=*/true); }

  // The guest is chosen first, then its room.
  void openToMyHome0();
  void decideToMyHome0();
  void backToMyHome0() { BackToTop(/*withCancel=*/true); }
  void openToMyHome1();
  void decideToMyHome1();
  void enterToMyHome1();
  void backToMyHome1();

  int toHotelSelect = 0;
  int toMyHomeSelect0 = 0;
  int toMyHomeSelect1 = 0;
};

}  // namespace game
