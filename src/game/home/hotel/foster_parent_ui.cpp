#include "game/home/hotel/foster_parent_ui.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FosterParentUI);

void FosterParentUI::DecideColumn(Column column) {
  if (column == kHome) {
    if (nowMyHomeFriends <= 1) return RefuseColumn("FosterParent_Error_MyHome");
    StepAfterNotice(MyHome, "FosterParent_Dialog_MyHome", Bind(&FosterParentUI::openMyHome));
  } else {
    if (nowHotelFriends == 0) return RefuseColumn("FosterParent_Error_Hotel");
    StepAfterNotice(Hotel, "FosterParent_Dialog_Hotel", Bind(&FosterParentUI::openHotel));
  }
}

void FosterParentUI::openMyHome() {
  BeginPicking();
  MyHomeSelect = 0;
  OpenPick({MyHome, kHome, &MyHomeSelect, Bind(&FosterParentUI::decideMyHome), Bind(&FosterParentUI::backMyHome)});
}

void FosterParentUI::decideMyHome() {
  if (const Pet pet = RequirePet())
    Ask(TextData::Format("FosterParent_Dialog_toLose", pet->data.name), Bind(&FosterParentUI::enterMyHome));
}

void FosterParentUI::enterMyHome() { AskAgain(Bind(&FosterParentUI::loseMyHome)); }

void FosterParentUI::loseMyHome() {
  UserData::loseRoomAnimal(RoomIdAt(MyHomeSelect));
  EventNotifier::Notify(Event::Animal_OnReload);
  backMyHome();
}

void FosterParentUI::openHotel() {
  BeginPicking();
  HotelSelect = 0;
  OpenPick({Hotel, kHotel, &HotelSelect, Bind(&FosterParentUI::decideHotel), Bind(&FosterParentUI::backHotel)});
}

void FosterParentUI::decideHotel() {
  if (const Pet pet = RequirePet())
    Ask(TextData::Format("FosterParent_Dialog_toLose", pet->data.name), Bind(&FosterParentUI::enterHotel));
}

void FosterParentUI::enterHotel() { AskAgain(Bind(&FosterParentUI::loseHotel)); }

void FosterParentUI::loseHotel() {
  UserData::loseHotelAnimal(HotelSelect);
  backHotel();
}

void FosterParentUI::AskAgain(engine::Action lose) {
  const Pet pet = RequirePet();
  if (pet) Ask(TextData::Format("FosterParent_Dialog_toLast", pet->data.name), lose, /*afterYes=*/true);
}

}  // namespace game
