/*
 * Moves pets between home and hotel. Sending one away takes a single pick; bringing one home takes
 * two, first the guest and then the room, with the guest's place kept in toMyHomeSelect0 until the
 * end. nowState tells which step may take input, and each step swaps its own back key in and out.
 * After a change the save is written first, then the previews are dropped and the top window is
 * counted again.
 */
#include "game/home/hotel/hotel_ui.h"

#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(HotelUI);

void HotelUI::DecideColumn(Column column) {
  if (column == kHome) {
    // Two are needed so that one stays at home: with two pets one may go, with one none may.
    if (nowMyHomeFriends < 2) return RefuseColumn("FriendHotel_Error_NotEnoughFriend");
    if (nowHotelFriends >= std::ssize(HotelRoom_name)) return RefuseColumn("FriendHotel_Error_FullHotel");
    StepAfterNotice(toHotel, "FriendHotel_Dialog_toHotel", Bind(&HotelUI::openToHotel));
  } else {
    if (nowHotelFriends == 0) return RefuseColumn("FriendHotel_Error_NotEnoughHotel");
    // The limit counts locked rooms too, so a home whose open rooms are all taken can still go on
    // to an exchange.
    if (nowMyHomeFriends >= std::ssize(MyHomeRoom_name)) return RefuseColumn("FriendHotel_Error_FullFriend");
    StepAfterNotice(toMyHome0, "FriendHotel_Dialog_toMyHome0", Bind(&HotelUI::openToMyHome0));
  }
}

void HotelUI::onTopBack() {
  if (LeaveTop()) finishHotel();
}

void HotelUI::openToHotel() {
  AnimalUtils::ReleaseInRoomAnimals();
  isReloadRoom = true;
  toHotelSelect = 0;
  OpenPickWindow(kHome, _topWindowAnim, toHotelSelect, Bind(&HotelUI::selectToHotel), Bind(&HotelUI::decideToHotel),
                 Bind(&HotelUI::backToHotel));
}

void HotelUI::selectToHotel(int place) {
  if (nowState == toHotel && !MoveCursor(kHome, toHotelSelect, place)) decideToHotel();
}

void HotelUI::decideToHotel() {
  // Ignores the button while a preview is loading, as nowState is none then, and at a place
  // without a room.
  if (nowState != toHotel || RoomIdAt(toHotelSelect) < 0) return;
  AndroidBackKey::Remove(Bind(&HotelUI::backToHotel));
  IconParticle(kHome, toHotelSelect);
  if (const Pet pet = PetAt(kHome, toHotelSelect)) {
    Ask(TextData::Format("FriendHotel_Select_toHotel", pet->data.name), Bind(&HotelUI::enterToHotel));
  } else {
    RefuseEmptyPlace(Bind(&HotelUI::backToHotel));
  }
}

// The guest joins the end of the hotel's list.
void HotelUI::enterToHotel(bool yes) {
  if (!yes) return Declined(Bind(&HotelUI::backToHotel));
  Audio::PlaySE(Audio::SystemSE().decide);
  // The state is still toHotel at the end, which backToHotel needs in order to close the pick
  // window.
  UserData::ToHotelAnimalData(RoomIdAt(toHotelSelect));
  releaseAllRoomAnimal();
  EventNotifier::Notify(Event::Animal_OnReload);
  reloadTop();
  backToHotel();
}

void HotelUI::backToHotel() {
  if (nowState == toHotel) BackToTop(kHome, Bind(&HotelUI::backToHotel));
}

void HotelUI::openToMyHome0() {
  AnimalUtils::ReleaseInRoomAnimals();
  isReloadRoom = true;
  toMyHomeSelect0 = 0;
  OpenPickWindow(kHotel, _topWindowAnim, toMyHomeSelect0, Bind(&HotelUI::selectToMyHome0),
                 Bind(&HotelUI::decideToMyHome0), Bind(&HotelUI::backToMyHome0));
}

void HotelUI::selectToMyHome0(int place) {
  if (nowState == toMyHome0 && !MoveCursor(kHotel, toMyHomeSelect0, place)) decideToMyHome0();
}

void HotelUI::decideToMyHome0() {
  if (nowState != toMyHome0) return;
  AndroidBackKey::Remove(Bind(&HotelUI::backToMyHome0));
  IconParticle(kHotel, toMyHomeSelect0);
  if (!PetAt(kHotel, toMyHomeSelect0)) return RefuseEmptyPlace(Bind(&HotelUI::backToMyHome0));
  Audio::PlaySE(Audio::SystemSE().decide);
  // Changed before the message opens, so the hotel icons behind it stop responding.
  nowState = toMyHome1;
  ShowMessage(TextData::GetText("FriendHotel_Dialog_toMyHome1"), Bind(&HotelUI::openToMyHome1));
}

void HotelUI::backToMyHome0() {
  if (nowState == toMyHome0) BackToTop(kHotel, Bind(&HotelUI::backToMyHome0));
}

void HotelUI::openToMyHome1() {
  // The guest's preview goes before the residents' are loaded. Only its place is kept, for the
  // question and the final move.
  releaseAllHotelAnimal();
  toMyHomeSelect1 = 0;
  OpenPickWindow(kHome, _hotelWindowAnim, toMyHomeSelect1, Bind(&HotelUI::selectToMyHome1),
                 Bind(&HotelUI::decideToMyHome1), Bind(&HotelUI::backToMyHome1));
}

void HotelUI::selectToMyHome1(int place) {
  if (nowState == toMyHome1 && !MoveCursor(kHome, toMyHomeSelect1, place)) decideToMyHome1();
}

void HotelUI::decideToMyHome1() {
  if (nowState != toMyHome1 || RoomIdAt(toMyHomeSelect1) < 0) return;
  AndroidBackKey::Remove(Bind(&HotelUI::backToMyHome1));
  IconParticle(kHome, toMyHomeSelect1);
  // The guest is known to exist, since decideToMyHome0 turns an empty place away. The room may be
  // empty here, and that picks the question: an exchange names both pets, a move only the guest.
  const std::string guest = PetAt(kHotel, toMyHomeSelect0)->data.name;
  const Pet resident = PetAt(kHome, toMyHomeSelect1);
  Ask(resident ? TextData::Format("FriendHotel_Select_Exchange", resident->data.name, guest)
               : TextData::Format("FriendHotel_Select_toMyHome", guest),
      Bind(&HotelUI::enterToMyHome1));
}

// An empty room takes the guest and the hotel lets it go; a room's own pet takes the guest's place at the hotel.
void HotelUI::enterToMyHome1(bool yes) {
  if (!yes) return Declined(Bind(&HotelUI::backToMyHome1));
  Audio::PlaySE(Audio::SystemSE().decide);
  UserData::ToRoomHotelAnimalData(RoomIdAt(toMyHomeSelect1), toMyHomeSelect0);
  releaseAllRoomAnimal();
  EventNotifier::Notify(Event::Animal_OnReload);
  reloadTop();
  // Goes to the top directly, as BackToTop would play the cancel sound after the decide sound. The
  // top's back key has been set by reloadTop.
  nowState = top;
  HideAnimalImage();
  ChangeWindow(_myhomeWindowAnim, _topWindowAnim);
}

void HotelUI::backToMyHome1() {
  if (nowState != toMyHome1) return;
  releaseAllRoomAnimal();
  // Must come before displayHotelAnimal, because loading saves the current state and restores it
  // afterwards. With the old state the hotel window would come back deaf to its icons.
  nowState = toMyHome0;
  Audio::PlaySE(Audio::SystemSE().cancel);
  AndroidBackKey::Remove(Bind(&HotelUI::backToMyHome1));
  // The guest's model was released on the way in, so it may have to load again. The windows change
  // and the back key returns only once that is done. The hotel icons still have their handlers
  // from openToMyHome0.
  displayHotelAnimal(toMyHomeSelect0, Bind([this] {
                       ChangeWindow(_myhomeWindowAnim, _hotelWindowAnim);
                       AndroidBackKey::Add(Bind(&HotelUI::backToMyHome0));
                     }));
}

}  // namespace game
