#pragma once

#include "game/home/hotel/pet_places_screen.h"

namespace game {

/// Sends a pet from home to the hotel, or brings a guest home: into an empty room, or in exchange for that room's pet.
class HotelUI final : public PetPlacesScreen {
 public:
  enum state : int { none = PetPlacesScreen::none, top = PetPlacesScreen::top, toHotel, toMyHome0, toMyHome1 };

  HotelUI() : PetPlacesScreen("HeaderName_Kennel_Hotel") {}

  /// `finish` runs once, when the screen closes.
  void openHotel(engine::Action finish) { Open("FriendHotel_Dialog_open", std::move(finish)); }

 private:
  void DecideColumn(Column column) override;
  void onTopBack() override;
  void finishHotel() { ClosePlaces(); }

  void openToHotel();
  void selectToHotel(int place);
  void decideToHotel();
  void enterToHotel(bool yes);
  void backToHotel();

  // The guest is chosen first, then its room.
  void openToMyHome0();
  void selectToMyHome0(int place);
  void decideToMyHome0();
  void backToMyHome0();
  void openToMyHome1();
  void selectToMyHome1(int place);
  void decideToMyHome1();
  void enterToMyHome1(bool yes);
  void backToMyHome1();

  int toHotelSelect = 0;
  int toMyHomeSelect0 = 0;
  int toMyHomeSelect1 = 0;
};

}  // namespace game
