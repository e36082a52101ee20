/*
 * Turns the player's picks in the menu windows into the room's next state. The handlers only
 * record the choice in _nextState, with a selection beside it where the target state has several
 * screens; ExecFree notices that _nextState is no longer Free and makes the switch. Picks that
 * need a willing or suitable pet first pass through Refuse, which shows a message and leaves the
 * room where it is.
 */
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

void RoomFSM::OnOutCommCommandWindow(int entry) {
  using Entry = MenuController::Communication;
  // PlayingAction is set along with the state because it has to outlast the activity: PassTime
  // resets it to None only after the elapsed minutes have been charged.
  const auto play = [this](States activity, PointActionType action) {
    _nextState = activity;
    UserData::PlayingAction = action;
  };
  switch (static_cast<Entry>(entry)) {
    case Entry::Storoke:
    case Entry::Brushing:
      // Both entries lead to the same state, so this flag is all that tells brushing from stroking
      // there.
      _isBrush = static_cast<Entry>(entry) == Entry::Brushing;
      play(States::TouchCommunication, PointActionType::Touch);
      break;
    case Entry::Meal:
      // A refusal leaves _nextState untouched, so ExecFree sees no change and the room stays free.
      if (!Refuse({GetVeryBadMoodAnimalText()})) _nextState = States::Meal;
      break;
    case Entry::Water:
      if (!Refuse({GetVeryBadMoodAnimalText()})) _nextState = States::Water;
      break;
    case Entry::Throw:
      // The order is the priority: if one pet is too hungry and another sulks, only the hunger
      // text is shown.
      if (!Refuse({GetThrowAnimalsHungerText(), GetVeryBadMoodAnimalText()}))
        play(States::ThrowToy, PointActionType::Toy);
      break;
    case Entry::CatTease:
      // With no cat in the room and no pet sulking, the second text is shown and the third, which
      // would be true as well, is not.
      if (!Refuse({GetVeryBadMoodAnimalText(), Unless(_existCat, "NoExistCat_InRoom"),
                   Unless(IsSelected(Animal::Cat), "NoSelectCat_ToFeather")})) {
        play(States::Feather, PointActionType::Feather);
      }
      break;
    case Entry::Training:
      _nextState = States::Traning;
      break;
    case Entry::Hotel:
      _nextState = States::Hotel;
      break;
    case Entry::FosterParent:
      _nextState = States::FosterParent;
      break;
    default:
      _mainMenu->InitMenuWindow();
  }
}

void RoomFSM::OnOutShopCommandWindow(int entry) {
  using Entry = MenuController::Shopping;
  switch (static_cast<Entry>(entry)) {
    case Entry::FoodShop:
      return Choose(ShoppingType::Food);
    case Entry::ClothesShop:
      return Choose(ShoppingType::Dress);
    case Entry::ToyShop:
      return Choose(ShoppingType::Toy);
    case Entry::InteriorShop:
      return Choose(ShoppingType::Interior);
  }
  // Reached only by an entry that matched no case, since each case returns.
  _mainMenu->InitMenuWindow();
}

void RoomFSM::OnOutPetSetCommandWindow(int entry) {
  using Entry = MenuController::PetSetting;
  switch (static_cast<Entry>(entry)) {
    case Entry::Option:
      return Choose(HouseConfType::Option);
    case Entry::Screen:
      return Choose(HouseConfType::Screen);
    case Entry::Credit:
      return Choose(HouseConfType::Credit);
    case Entry::License:
      return Choose(HouseConfType::License);
    case Entry::CashClear:
      return Choose(HouseConfType::CashClear);
    case Entry::Migration:
      return Choose(HouseConfType::Migration);
  }
  _mainMenu->InitMenuWindow();
}

// The first two entries open screens of the Animal state, the other three screens of the House
// state.
void RoomFSM::OnOutHouseSetCommandWindow(int entry) {
  using Entry = MenuController::HouseSetting;
  switch (static_cast<Entry>(entry)) {
    case Entry::DressUp:
      return Choose(AnimalConfType::Accesory);
    case Entry::CharmPoint:
      return Choose(AnimalConfType::Stencil);
    case Entry::InteriorLayout:
      return Choose(HouseConfType::Interior);
    case Entry::ChangeWallPaper:
      return Choose(HouseConfType::Pattern);
    case Entry::Renovation:
      return Choose(HouseConfType::Theme);
  }
}

void RoomFSM::UI_OnPressedCallButton() {
  if (!SelectedPet()) return;
  AnimalThinkBase::AnimalCall(SelectedPet());
  Audio::PlaySE(Audio::SystemSE().callPet);
}

// The enum type of the argument picks the overload and with it the state. The selection must be
// stored too, as the state reads it on entry; InitAnimal, for one, branches on
// _selectAnimalConfType.
void RoomFSM::Choose(ShoppingType shop) {
  _nextState = States::Shopping;
  _selectShoppingType = shop;
}

void RoomFSM::Choose(HouseConfType screen) {
  _nextState = States::House;
  _selectHouseConfType = screen;
}

void RoomFSM::Choose(AnimalConfType screen) {
  _nextState = States::Animal;
  _selectAnimalConfType = screen;
}

// Shows the first refusal that holds a text and returns true; an empty list, or one without any
// text, returns false. The caller has already evaluated all the checks by then, so they must not
// have side effects.
bool RoomFSM::Refuse(std::initializer_list<Refusal> checks) {
  for (const Refusal& refusal : checks) {
    if (!refusal) continue;
    DispInfoAtFreeMessage(*refusal);
    return true;
  }
  return false;
}

RoomFSM::Refusal RoomFSM::Unless(bool condition, std::string_view textId) {
  return condition ? Refusal() : TextData::GetText(textId);
}

bool RoomFSM::IsSelected(Animal kind) const {
  const PetData pet = SelectedPetData();
  return pet && pet->data.animal == kind;
}

RoomFSM::Refusal RoomFSM::GetVeryBadMoodAnimalText() const {
  const auto sulkOf = [](const PetData& pet) {
    return pet && pet->data.mood == AnimalMood::VeryBad ? TextData::Format("Gekiokopunpunmaru", pet->data.name)
                                                        : Refusal();
  };
  // The selected pet is asked first, then the others by index. If pets 0 and 2 both sulk and 2 is
  // selected, the text names pet 2.
  Refusal sulk = sulkOf(SelectedPetData());
  for (int i = 0; !sulk && i < _animalCnt; ++i) sulk = sulkOf(PetDataAt(i));
  return sulk;
}

RoomFSM::Refusal RoomFSM::GetNeedText(std::string_view hungryId, std::string_view thirstyId) const {
  const PetData pet = SelectedPetData();
  // Hunger goes before thirst, so a pet with both needs gets the hunger text only.
  if (pet && pet->IsHunger()) return TextData::Format(hungryId, pet->data.name);
  if (pet && pet->IsThirsty()) return TextData::Format(thirstyId, pet->data.name);
  return std::nullopt;
}

}  // namespace game
