/*
 * Runs the two ways of giving up a pet, one for the rooms at home and one for the hotel. Each goes
 * from the top window to a pick window, then through two questions to the change in the save data,
 * and back to the top. The shared base shows the pets and windows; nowState decides which
 * callbacks may act, and the back key is off while a question is open.
 */
#include "game/home/hotel/foster_parent_ui.h"

#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FosterParentUI);

void FosterParentUI::DecideColumn(Column column) {
  if (column == kHome) {
    // The counts come from the last reloadTop, so each change to the saved pets must be followed
    // by one.
    if (nowMyHomeFriends <= 1) return RefuseColumn("FosterParent_Error_MyHome");
    StepAfterNotice(MyHome, "FosterParent_Dialog_MyHome", Bind(&FosterParentUI::openMyHome));
  } else {
    if (nowHotelFriends == 0) return RefuseColumn("FosterParent_Error_Hotel");
    StepAfterNotice(Hotel, "FosterParent_Dialog_Hotel", Bind(&FosterParentUI::openHotel));
  }
}

void FosterParentUI::onTopBack() {
  if (LeaveTop()) finishFosterParent();
}

void FosterParentUI::openMyHome() {
  AnimalUtils::ReleaseInRoomAnimals();
  // The room's own pets have just been released, so ClosePlaces must load a room again even if the
  // player gives nobody away.
  isReloadRoom = true;
  MyHomeSelect = 0;
  OpenPickWindow(kHome, _topWindowAnim, MyHomeSelect, Bind(&FosterParentUI::selectMyHome),
                 Bind(&FosterParentUI::decideMyHome), Bind(&FosterParentUI::backMyHome));
}

void FosterParentUI::selectMyHome(int place) {
  // MoveCursor returns false for the place already chosen, so a second tap on an icon counts as
  // the decide button.
  if (nowState == MyHome && !MoveCursor(kHome, MyHomeSelect, place)) decideMyHome();
}

void FosterParentUI::decideMyHome() {
  // While a preview loads, nowState is none, so this also ignores taps made too early.
  if (nowState != MyHome || RoomIdAt(MyHomeSelect) < 0) return;
  decidePlace(kHome, MyHomeSelect, Bind(&FosterParentUI::backMyHome), Bind(&FosterParentUI::enterMyHome));
}

void FosterParentUI::enterMyHome(bool yes) {
  if (!yes) return Declined(Bind(&FosterParentUI::backMyHome));
  AskToLose("FosterParent_Dialog_toLast", kHome, MyHomeSelect, Bind(&FosterParentUI::loseMyHome));
}

void FosterParentUI::loseMyHome(bool yes) {
  if (!yes) return Declined(Bind(&FosterParentUI::backMyHome));
  Audio::PlaySE(Audio::SystemSE().decide);
  // The save changes before reloadTop, which then counts one pet fewer. The state is still MyHome,
  // so backMyHome passes its check and closes the pick window.
  UserData::loseRoomAnimal(RoomIdAt(MyHomeSelect));
  EventNotifier::Notify(Event::Animal_OnReload);
  reloadTop();
  backMyHome();
}

void FosterParentUI::backMyHome() {
  if (nowState == MyHome) BackToTop(kHome, Bind(&FosterParentUI::backMyHome));
}

void FosterParentUI::openHotel() {
  AnimalUtils::ReleaseInRoomAnimals();
  isReloadRoom = true;
  HotelSelect = 0;
  OpenPickWindow(kHotel, _topWindowAnim, HotelSelect, Bind(&FosterParentUI::selectHotel),
                 Bind(&FosterParentUI::decideHotel), Bind(&FosterParentUI::backHotel));
}

void FosterParentUI::selectHotel(int place) {
  if (nowState == Hotel && !MoveCursor(kHotel, HotelSelect, place)) decideHotel();
}

void FosterParentUI::decideHotel() {
  if (nowState == Hotel)
    decidePlace(kHotel, HotelSelect, Bind(&FosterParentUI::backHotel), Bind(&FosterParentUI::enterHotel));
}

void FosterParentUI::enterHotel(bool yes) {
  if (!yes) return Declined(Bind(&FosterParentUI::backHotel));
  AskToLose("FosterParent_Dialog_toLast", kHotel, HotelSelect, Bind(&FosterParentUI::loseHotel));
}

// The guests behind it move up one place.
void FosterParentUI::loseHotel(bool yes) {
  if (!yes) return Declined(Bind(&FosterParentUI::backHotel));
  Audio::PlaySE(Audio::SystemSE().decide);
  // A guest is named by its place in the list, where a pet at home is named by its room's id.
  UserData::loseHotelAnimal(HotelSelect);
  reloadTop();
  backHotel();
}

void FosterParentUI::backHotel() {
  if (nowState == Hotel) BackToTop(kHotel, Bind(&FosterParentUI::backHotel));
}

void FosterParentUI::decidePlace(Column column, int place, const engine::Action& back, EventNotifier::Listener enter) {
  // The back key goes first, so it cannot close the window under the question. RefuseEmptyPlace or
  // Declined puts it back.
  AndroidBackKey::Remove(back);
  IconParticle(column, place);
  if (!PetAt(column, place)) return RefuseEmptyPlace(back);
  AskToLose("FosterParent_Dialog_toLose", column, place, std::move(enter));
}

void FosterParentUI::AskToLose(std::string_view questionId, Column column, int place, EventNotifier::Listener answer) {
  // There must be a pet at this place; decidePlace has checked that before the first question.
  Ask(TextData::Format(questionId, PetAt(column, place)->data.name), std::move(answer));
}

}  // namespace game
