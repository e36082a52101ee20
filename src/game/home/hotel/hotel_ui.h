#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Sends a pet from home to the hotel, or brings a guest home: into an empty room, or in exchange for that room's pet.
class HotelUI final : public PetPlacesScreen {
 public:
  void openHotel(engine::Action finish) { Open("FriendHotel_Dialog_open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;

  void decideToHotel();
  void enterToHotel();

  // The guest is chosen first, then its room.
  void decideToMyHome0();
  void decideToMyHome1();
  void backToMyHome1();
  void enterToMyHome1();

  int toMyHomeSelect0 = 0;
};

}  // namespace game
