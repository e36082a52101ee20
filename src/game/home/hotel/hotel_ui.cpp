#include "game/home/hotel/hotel_ui.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(HotelUI);

void HotelUI::DecideColumn(Column column) {
  if (column == kHome) {
    if (PetCount(kHome) < 2) return RefuseColumn("FriendHotel_Error_NotEnoughFriend");
    if (PetCount(kHotel) >= kHotelPlaces) return RefuseColumn("FriendHotel_Error_FullHotel");
    AcceptColumn("FriendHotel_Dialog_toHotel", Bind(&HotelUI::decideToHotel));
  } else {
    if (PetCount(kHotel) == 0) return RefuseColumn("FriendHotel_Error_NotEnoughHotel");
    if (PetCount(kHome) >= kHomePlaces) return RefuseColumn("FriendHotel_Error_FullFriend");
    AcceptColumn("FriendHotel_Dialog_toMyHome0", Bind(&HotelUI::decideToMyHome0));
  }
}

void HotelUI::decideToHotel() {
  if (const Pet pet = RequirePet())
    Ask(TextData::Format("FriendHotel_Select_toHotel", pet->data.name), Bind(&HotelUI::enterToHotel));
}

void HotelUI::enterToHotel() {
  UserData::ToHotelAnimalData(RoomIdAt(Cursor()));
  EventNotifier::Notify(Event::Animal_OnReload);
  CancelPick();
}

void HotelUI::decideToMyHome0() {
  if (!RequirePet()) return;
  toMyHomeSelect0 = Cursor();
  PickAfterNotice("FriendHotel_Dialog_toMyHome1",
                  {kHome, 0, Bind(&HotelUI::decideToMyHome1), Bind(&HotelUI::backToMyHome1)});
}

void HotelUI::decideToMyHome1() {
  const std::string guest = PetAt(kHotel, toMyHomeSelect0)->data.name;
  const Pet resident = PetAt(kHome, Cursor());
  Ask(resident ? TextData::Format("FriendHotel_Select_Exchange", resident->data.name, guest)
               : TextData::Format("FriendHotel_Select_toMyHome", guest),
      Bind(&HotelUI::enterToMyHome1));
}

void HotelUI::backToMyHome1() {
  Audio::PlaySE(Audio::SystemSE().cancel);
  OpenPick({kHotel, toMyHomeSelect0, Bind(&HotelUI::decideToMyHome0)});
}

void HotelUI::enterToMyHome1() {
  UserData::ToRoomHotelAnimalData(RoomIdAt(Cursor()), toMyHomeSelect0);
  EventNotifier::Notify(Event::Animal_OnReload);
  ReturnToTop();
}

}  // namespace game
