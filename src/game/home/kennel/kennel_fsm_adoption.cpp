/*
 * Takes the candidate on offer home: it asks for confirmation, a name and a room, then writes the
 * save record and moves to the room scene. The states run Confirm, NameEntry, RoomSelect, Result
 * and ReturnRoom, and a lack of room leads back to Detail. The answers travel in `_name` and
 * `_placeRoomKey`, which must be set before Result reads them. The first visit skips the early
 * check for a free room and the room selector.
 */
#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/content/master/master.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/home/kennel/windows/name_input.h"
#include "game/home/room/room_controller.h"
#include "game/menus/windows/button_wiring.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The theme that a new room starts with.
constexpr int kFirstTheme = 1;

}  // namespace

void KennelFSM::InitConfirm() {
  if (!_fromTitle && UserData::GetEmptyRoomCount() <= 0) return RefuseForLackOfRoom();
  AskYesNo(TextData::GetText("KennelAnimalSelectConfirm"), Bind([this](bool yes) {
             // An answer that arrives after the machine has left Confirm is dropped, so it cannot
             // pull a later state back.
             if (State() == States::Confirm) SetNextState(yes ? States::NameEntry : States::Detail);
           }));
}

void KennelFSM::FinConfirm() { FadeOut(_controlParam->petInfoGroup); }

void KennelFSM::RefuseForLackOfRoom() {
  ShowMessage(TextData::GetText("Kennel_NoAvailableRoom"),
              Bind([this](const EventArg&) { SetNextState(States::Detail); }));
}

void KennelFSM::InitNameEntry() {
  ShowMessage(TextData::GetText("KennelNameInputEmpty"), Bind(&KennelFSM::FinishNameEntryDialog));
}

void KennelFSM::FinishNameEntryDialog() {
  const engine::Ref<NameInput> window = engine::Instantiate(*_controlParam->nameInputTemplate).Get<NameInput>();
  window->OnFinished = Bind([this, window] {
    _name = window->InputName();
    SetNextState(States::RoomSelect);
  });
}

// Gathers the rooms without a pet, plus at most one that could still be made, and takes the first
// by sort number as the default. With 3 active rooms of which 2 exist, the extra entry is {-1, 1,
// 2}, so it sorts after rooms numbered 0 and 1.
void KennelFSM::InitRoomSelect() {
  const auto rooms = UserData::GetRoomDatas();
  std::vector<RoomSelectorRoomInfo> places;
  for (const auto& room : rooms) {
    if (!room->InRoomAnimalData()) places.push_back({room->id, room->roomDataId, room->sortNumber});
  }
  const int roomCount = static_cast<int>(rooms.size());
  if (UserData::GetActiveRoomCount() > roomCount) places.push_back({kNewRoom, kFirstTheme, roomCount});
  std::ranges::stable_sort(places, {}, &RoomSelectorRoomInfo::_sortNumber);

  _placeRoomKey = places.empty() ? kNewRoom : places.front()._roomId;
  // A lone place needs no question. The first visit goes on even with no place at all, keeping
  // `kNewRoom` as its key.
  if (_fromTitle || places.size() == 1) return SetNextState(States::Result);
  places.empty() ? RefuseForLackOfRoom() : ShowRoomSelector(places);
}

// `places` must be sorted and not empty: its first entry is highlighted and has to match the
// `_placeRoomKey` that InitRoomSelect chose. Buttons beyond the last place are hidden, and places
// beyond the last button are not offered.
void KennelFSM::ShowRoomSelector(const std::vector<RoomSelectorRoomInfo>& places) {
  const KennelControlParam& ui = *_controlParam;
  _selectRoomIndex = places.front()._sortNumber;
  for (int position = 0; position < std::ssize(ui.roomSelectorRoomButtons); ++position) {
    UIKennelRoomSelectorButton& button = *ui.roomSelectorRoomButtons[position];
    button.GetNode().SetActive(position < std::ssize(places));
    if (position >= std::ssize(places)) continue;
    const RoomSelectorRoomInfo place = places[position];
    button.Init(place._sortNumber);
    if (const auto* picture = FindRoomThemeImageSprite(place._roomDataId)) ShowLinked(button.Picture(), *picture);
    button.SetSelectFlag(position == 0);
    ReplaceClick(button.Button(), Bind([this, position, place] { OnRoomButton(position, place); }));
  }
  ui.roomSelectorTitleText->SetText(TextData::GetText("Kennel_RoomSelect_Title"));
  ui.roomSelectorDescriptionText->SetText(TextData::GetText("Kennel_RoomSelect_Description"));
  ui.roomSelectorDecideButton->onClick.Add(Bind(&KennelFSM::OpenRoomSelectConfirmDialog));
  FadeIn(ui.roomSelector);
}

void KennelFSM::OnRoomButton(int position, RoomSelectorRoomInfo place) {
  if (State() != States::RoomSelect) return;
  const auto& buttons = _controlParam->roomSelectorRoomButtons;
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelectFlag(i == position);
  // A tap on the room already highlighted counts as the decision; a tap on another only moves the
  // highlight.
  if (place._sortNumber == _selectRoomIndex) return OpenRoomSelectConfirmDialog();
  _selectRoomIndex = place._sortNumber;
  _placeRoomKey = place._roomId;
  Audio::PlaySE(Audio::SystemSE().select);
}

// Builds the picture's name from the theme's room and its grade counted from 1: room 3 at grade 0
// gives "ui_preview_room03_01". Null means an unknown theme or no such picture, and the caller
// then leaves the button's image alone.
const engine::AssetLink<engine::Sprite>* KennelFSM::FindRoomThemeImageSprite(int themeId) const {
  const auto theme = Master::RoomTheme::GetParam(themeId);
  if (!theme) return nullptr;
  const std::string name = engine::Format("ui_preview_room{0:d2}_{1:d2}", theme->roomId, theme->grade + 1);
  for (const auto& sprite : _controlParam->roomThemeImageSprites) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

void KennelFSM::OpenRoomSelectConfirmDialog() {
  if (State() != States::RoomSelect) return;
  AskYesNo(TextData::GetText("Kennel_RoomSelect_Confirm"), Bind([this](bool yes) {
             if (yes && State() == States::RoomSelect) SetNextState(States::Result);
           }));
}

void KennelFSM::InitResult() {
  const std::shared_ptr<AnimalDataAccessor> pet = AddPetRecord();
  if (!pet) {
    FadeOut(_controlParam->roomSelector);
    return RefuseForLackOfRoom();
  }
  ToRoomScene(*pet);
  UserData::DoAutoSave();
}

// A key of `kNewRoom` with rooms already present first makes a room that holds nobody, then puts
// the pet in by the new room's id. The result is null when that room could not be made.
std::shared_ptr<AnimalDataAccessor> KennelFSM::AddPetRecord() const {
  // Only the very first room is made together with its pet.
  if (_placeRoomKey != kNewRoom || UserData::GetRoomDatas().empty()) return UserData::AddAnimalData(_placeRoomKey);
  const auto room = UserData::AddRoomData(RoomDataAccessor::kNobody);
  return room ? UserData::AddAnimalData(room->id) : nullptr;
}

void KennelFSM::ToRoomScene(AnimalDataAccessor& pet) {
  SetNextState(States::ReturnRoom);
  // The record must be filled before the analytics event and the cat check read it.
  SetAnimalDataParam(pet.data, _detailTarget);
  AnalyticsUtility::EventNewAnimal(pet.data);
  if (pet.data.animal == Animal::Cat) UserData::AddAchievementCount(AchievementType::KeepCat, 1);
  UserData::AddAchievementCount(AchievementType::KeepAnimal, 1);

  // The puppy itself goes on into the room scene, so the mind that InitDetail attached with a
  // temporary record is detached first.
  const NodeRef adopted = _animals[_detailTarget];
  AnimalThinkBase::DetachThink(adopted);
  adopted->KeepAcrossScenes();
  AnimalUtils::_inRoomAnimals = {adopted};

  UserData::SetAchievementCount(AchievementType::AnimalLvMax, 1);
  UserData::SetAchievementCount(AchievementType::InRoomAnimals, std::ssize(AnimalUtils::_inRoomAnimals));
  pet.ReleaseContents();

  // The first save waits for the end of the tutorial, so that a player who quits before then starts afresh.
  if (_fromTitle) UserData::LockSave();
  // The room loads from the save's callback whatever result it reports, so a failed save does not
  // hold the player here.
  UserData::SaveAsync(
      Bind([this](bool) { SceneManagement::LoadRoomScene(RoomController::SceneArg{._fromFirstKennel = _fromTitle}); }));
}

}  // namespace game
