#include "game/home/hotel/foster_parent_ui.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FosterParentUI);

void FosterParentUI::DecideColumn(Column column) {
  if (column == kHome) {
    if (PetCount(kHome) < 2) return RefuseColumn("FosterParent_Error_MyHome");
    AcceptColumn("FosterParent_Dialog_MyHome", Bind([this] { AskTwice(Bind(&FosterParentUI::loseMyHome)); }));
  } else {
    if (PetCount(kHotel) == 0) return RefuseColumn("FosterParent_Error_Hotel");
    AcceptColumn("FosterParent_Dialog_Hotel", Bind([this] { AskTwice(Bind(&FosterParentUI::loseHotel)); }));
  }
}

void FosterParentUI::AskTwice(engine::Action lose) {
  const Pet pet = RequirePet();
  if (!pet) return;
  Ask(TextData::Format("FosterParent_Dialog_toLose", pet->data.name), Bind([this, pet, lose] {
        Ask(TextData::Format("FosterParent_Dialog_toLast", pet->data.name), lose, /*afterYes=*/true);
      }));
}

void FosterParentUI::loseMyHome() {
  UserData::loseRoomAnimal(RoomIdAt(Cursor()));
  EventNotifier::Notify(Event::Animal_OnReload);
  CancelPick();
}

void FosterParentUI::loseHotel() {
  UserData::loseHotelAnimal(Cursor());
  CancelPick();
}

}  // namespace game
