#include "game/home/hotel/hotel_ui.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(HotelUI);

void HotelUI::DecideColumn(Column column) {
  if (column == kHome) {
    if (nowMyHomeFriends < 2) return RefuseColumn("FriendHotel_Error_NotEnoughFriend");
    if (nowHotelFriends >= std::ssize(HotelRoom_name)) return RefuseColumn("FriendHotel_Error_FullHotel");
    StepAfterNotice(toHotel, "FriendHotel_Dialog_toHotel", Bind(&HotelUI::openToHotel));
  } else {
    if (nowHotelFriends == 0) return RefuseColumn("FriendHotel_Error_NotEnoughHotel");
    if (nowMyHomeFriends >= std::ssize(MyHomeRoom_name)) return RefuseColumn("FriendHotel_Error_FullFriend");
    StepAfterNotice(toMyHome0, "FriendHotel_Dialog_toMyHome0", Bind(&HotelUI::openToMyHome0));
  }
}

void HotelUI::openToHotel() {
  BeginPicking();
  toHotelSelect = 0;
  OpenPick({toHotel, kHome, &toHotelSelect, Bind(&HotelUI::decideToHotel), Bind(&HotelUI::backToHotel)});
}

void HotelUI::decideToHotel() {
  if (const Pet pet = RequirePet())
    Ask(TextData::Format("FriendHotel_Select_toHotel", pet->data.name), Bind(&HotelUI::enterToHotel));
}

void HotelUI::enterToHotel() {
  UserData::ToHotelAnimalData(RoomIdAt(toHotelSelect));
  EventNotifier::Notify(Event::Animal_OnReload);
  backToHotel();
}

void HotelUI::openToMyHome0() {
  BeginPicking();
  toMyHomeSelect0 = 0;
  OpenPick({toMyHome0, kHotel, &toMyHomeSelect0, Bind(&HotelUI::decideToMyHome0), Bind(&HotelUI::backToMyHome0)});
}

void HotelUI::decideToMyHome0() {
  if (RequirePet()) StepAfterNotice(toMyHome1, "FriendHotel_Dialog_toMyHome1", Bind(&HotelUI::openToMyHome1));
}

void HotelUI::openToMyHome1() {
  toMyHomeSelect1 = 0;
  OpenPick({toMyHome1, kHome, &toMyHomeSelect1, Bind(&HotelUI::decideToMyHome1), Bind(&HotelUI::backToMyHome1)});
}

void HotelUI::decideToMyHome1() {
  const std::string guest = PetAt(kHotel, toMyHomeSelect0)->data.name;
  const Pet resident = PetAt(kHome, toMyHomeSelect1);
  Ask(resident ? TextData::Format("FriendHotel_Select_Exchange", resident->data.name, guest)
               : TextData::Format("FriendHotel_Select_toMyHome", guest),
      Bind(&HotelUI::enterToMyHome1));
}

void HotelUI::enterToMyHome1() {
  UserData::ToRoomHotelAnimalData(RoomIdAt(toMyHomeSelect1), toMyHomeSelect0);
  EventNotifier::Notify(Event::Animal_OnReload);
  BackToTop(/*withCancel=*/false);
}

void HotelUI::backToMyHome1() {
  Audio::PlaySE(Audio::SystemSE().cancel);
  OpenPick({toMyHome0, kHotel, &toMyHomeSelect0, Bind(&HotelUI::decideToMyHome0), Bind(&HotelUI::backToMyHome0)});
}

}  // namespace game
