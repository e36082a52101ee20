#include "game/home/hotel/pet_places_screen.h"

#include "engine/scene/scenes.h"
#include "game/content/params/game_param.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Column = PetPlacesScreen::Column;

constexpr float kColumnEffectScale = 4;
constexpr float kIconEffectScale = 1.5f;

std::string PlaceName(Column column, int place) {
  const char* prefix = column == PetPlacesScreen::kHome ? "MyHome_RoomName_" : "FriendHotel_RoomName_";
  return TextData::GetText(std::string(prefix) + static_cast<char>('A' + place));
}

bool IsLocked(Column column, int place) {
  return column == PetPlacesScreen::kHome && place > UserData::GetUserData().data.roomExpandCount;
}

std::optional<int> LevelThatOpens(int place) {
  int rooms = 0;
  for (const PlayerPointParam& level : GameParam::PlayerPointParam().Params()) {
    if ((rooms += level.room) >= place) return level.lv;
  }
  return std::nullopt;
}

}  // namespace

void PetPlacesScreen::Window::Declare(engine::Fields& fields) {
  fields.Required("fade", fade);
  fields.Required("decide", decide);
  fields.Required("back", back);
}

void PetPlacesScreen::ColumnView::Declare(engine::Fields& fields) {
  fields.Required("button", button);
  fields.Required("frame", frame);
  fields.Required("rows", rows);
  fields.Required("window", window);
  fields.Required("icons", icons);
}

void PetPlacesScreen::Declare(engine::Fields& fields) {
  fields.Required("top", _top);
  fields.Required("home", _columns[kHome]);
  fields.Required("hotel", _columns[kHotel]);
  fields.Required("roomIcons", _spriteMyHomeIcon);
  fields.Required("loading", _loadingObject);
  fields.Required("particle", _particleTemplate);
  fields.Required("animalImage", _AnimalImage);
}

PetPlacesScreen::Pet PetPlacesScreen::PetAt(Column column, int place) {
  if (column == kHotel) {
    const auto guests = UserData::GetHotelAnimalDatas();
    return place < std::ssize(guests) ? guests[place] : nullptr;
  }
  const auto room = UserData::GetRoomData(RoomIdAt(place));
  return room && !IsLocked(column, place) ? room->InRoomAnimalData() : nullptr;
}

int PetPlacesScreen::PetCount(Column column) {
  int count = 0;
  for (int place = 0; place < (column == kHome ? kHomePlaces : kHotelPlaces); ++place)
    count += PetAt(column, place) ? 1 : 0;
  return count;
}

int PetPlacesScreen::RoomIdAt(int place) {
  const auto rooms = UserData::GetRoomDatas();
  return place < std::ssize(rooms) ? rooms[place]->id : -1;
}

void PetPlacesScreen::Open(std::string_view noticeId, engine::Action finish) {
  finishAction = std::move(finish);
  for (const Window& window : {_top, _columns[kHome].window, _columns[kHotel].window}) {
    AnimationUtil::ChangeFadeAnim(window.fade, FadeAnimStates::Init);
  }
  ShowMessage(TextData::GetText(noticeId), Bind(&PetPlacesScreen::OpenTopWindow));
  Audio::PlayBGM(Audio::BGM().hotel);
}

void PetPlacesScreen::Start() {
  _preview.emplace(_AnimalImage);
  _loadingObject->SetActive(false);
  _top.decide->onClick.Add(Bind(&PetPlacesScreen::onTopDecide));
  _top.back->onClick.Add(Bind(&PetPlacesScreen::OnBack));
  for (const Column column : {kHome, kHotel}) {
    const ColumnView& view = _columns[column];
    view.button->onClick.Add(Bind([this, column] { onTopSelect(column); }));
    view.window.decide->onClick.Add(Bind(&PetPlacesScreen::OnPickDecide));
    view.window.back->onClick.Add(Bind(&PetPlacesScreen::OnBack));
    for (int place = 0; place < std::ssize(view.icons); ++place) {
      view.icons[place]->IconButton().onClick.Add(Bind([this, place] { OnPickSelect(place); }));
    }
  }
}

// While a popup shows or a preview loads, no window takes input and the back key is not ours.
void PetPlacesScreen::SetState(state now) {
  nowState = now;
  (now == state::none ? AndroidBackKey::Remove : AndroidBackKey::Add)(Bind(&PetPlacesScreen::OnBack));
}

void PetPlacesScreen::ShowWindow(const Window& shown) {
  const Window* previous = std::exchange(_shownWindow, &shown);
  if (previous == &shown) return;
  if (previous) AnimationUtil::ChangeFadeAnim(previous->fade, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(shown.fade, FadeAnimStates::FadeIn);
}

void PetPlacesScreen::CreateParticle(engine::Node& target, float scale) const {
  Instantiate(*_particleTemplate, &target).SetLocalScale(engine::Vec3(scale));
}

void PetPlacesScreen::Refuse(std::string_view errorId, state resume) {
  Audio::PlaySE(Audio::SystemSE().cancel);
  ShowMessage(TextData::GetText(errorId), Bind([this, resume](const EventArg&) { SetState(resume); }));
}

void PetPlacesScreen::OnBack() {
  if (nowState == state::top) {
    Audio::PlaySE(Audio::SystemSE().back);
    Finish();
  } else if (nowState == state::pick) {
    _pick.back ? _pick.back() : CancelPick();
  }
}

void PetPlacesScreen::OpenTopWindow() {
  for (const ColumnView& view : _columns) view.frame->SetActive(false);
  ReturnToTop();
}

void PetPlacesScreen::ReturnToTop() {
  _preview->Release();
  reloadTop();
  ShowWindow(_top);
  SetState(state::top);
}

void PetPlacesScreen::CancelPick() {
  Audio::PlaySE(Audio::SystemSE().cancel);
  ReturnToTop();
}

void PetPlacesScreen::reloadTop() {
  using condition = HotelStatusParam::condition;
  engine::LogInfo("can use room : {0}", UserData::GetUserData().data.roomExpandCount + 1);
  for (const Column column : {kHome, kHotel}) {
    for (int place = 0; place < std::ssize(_columns[column].rows); ++place) {
      HotelStatusParam& row = *_columns[column].rows[place];
      const Pet pet = PetAt(column, place);
      const bool locked = IsLocked(column, place);
      row.serRoomName(PlaceName(column, place));
      row.setCondition(locked ? condition::_lock : pet ? condition::_active : condition::_blank);
      if (pet) row.setAnimalData(*pet);
      if (const auto level = LevelThatOpens(place); locked && level) row.setLockLevel(*level);
    }
  }
}

void PetPlacesScreen::onTopSelect(Column column) {
  if (nowState != state::top) return;
  if (std::exchange(topSelect, column) == column) return onTopDecide();
  for (const Column each : {kHome, kHotel}) _columns[each].frame->SetActive(each == column);
  Audio::PlaySE(Audio::SystemSE().next);
}

void PetPlacesScreen::onTopDecide() {
  if (nowState != state::top) return;
  if (!topSelect) return Audio::PlaySE(Audio::SystemSE().cancel);
  SetState(state::none);
  CreateParticle(*_columns[*topSelect].frame, kColumnEffectScale);
  DecideColumn(*topSelect);
}

void PetPlacesScreen::RefuseColumn(std::string_view errorId) { Refuse(errorId, state::top); }

void PetPlacesScreen::AcceptColumn(std::string_view noticeId, engine::Action decide) {
  PickAfterNotice(noticeId, {.column = *topSelect, .decide = std::move(decide)});
}

void PetPlacesScreen::PickAfterNotice(std::string_view noticeId, Pick pick) {
  Audio::PlaySE(Audio::SystemSE().decide);
  ShowMessage(TextData::GetText(noticeId), Bind([this, pick](const EventArg&) { OpenPick(pick); }));
}

void PetPlacesScreen::OpenPick(Pick pick) {
  AnimalUtils::ReleaseInRoomAnimals();
  isReloadRoom = true;
  _pick = std::move(pick);
  PreviewCursor(Bind([this] {
    SetUpIcons();
    ShowWindow(_columns[_pick.column].window);
  }));
}

void PetPlacesScreen::PreviewCursor(engine::Action then) {
  SetState(state::none);
  _loadingObject->SetActive(true);
  _preview->Show(PetAt(_pick.column, _pick.cursor), Bind([this, then] {
                   _loadingObject->SetActive(false);
                   SetState(state::pick);
                   then();
                 }));
}

void PetPlacesScreen::SetUpIcons() {
  const Column column = _pick.column;
  for (int place = 0; place < std::ssize(_columns[column].icons); ++place) {
    HotelSelectIcon& icon = *_columns[column].icons[place];
    const auto room = IsLocked(column, place) ? nullptr : UserData::GetRoomData(RoomIdAt(place));
    const bool hasPicture = room && room->roomDataId >= 0 && room->roomDataId < std::ssize(_spriteMyHomeIcon);
    icon.setIcon(PlaceName(column, place),
                 column == kHome ? _spriteMyHomeIcon[hasPicture ? room->roomDataId : 0] : nullptr);
    icon.setAnimal(PetAt(column, place) != nullptr);
    icon.setLock(IsLocked(column, place));
    icon.setSelect(place == _pick.cursor);
  }
}

void PetPlacesScreen::OnPickSelect(int place) {
  if (nowState != state::pick || IsLocked(_pick.column, place)) return;
  if (std::exchange(_pick.cursor, place) == place) return OnPickDecide();
  Audio::PlaySE(Audio::SystemSE().next);
  SetUpIcons();
  PreviewCursor({});
}

void PetPlacesScreen::OnPickDecide() {
  if (nowState != state::pick) return;
  SetState(state::none);
  CreateParticle(_columns[_pick.column].icons[_pick.cursor]->GetNode(), kIconEffectScale);
  _pick.decide();
}

PetPlacesScreen::Pet PetPlacesScreen::RequirePet() {
  Pet pet = PetAt(_pick.column, _pick.cursor);
  if (!pet) Refuse("FriendHotel_Error_NotFriend", state::pick);
  return pet;
}

void PetPlacesScreen::Ask(const std::string& question, engine::Action onYes, bool afterYes) {
  if (!afterYes) Audio::PlaySE(Audio::SystemSE().decide);
  AskYesNo(question, Bind([this, onYes](bool yes) {
             Audio::PlaySE(yes ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
             yes ? onYes() : SetState(state::pick);
           }));
}

void PetPlacesScreen::Finish() {
  SetState(state::none);
  _preview->Terminate();
  if (isReloadRoom) ReloadRoom();
  std::exchange(finishAction, {})();
}

// Into the same room if a pet still lives there, else into the first that has one.
void PetPlacesScreen::ReloadRoom() const {
  int& activeRoomId = UserData::GetUserData().data.activeRoomId;
  const auto isLivedIn = [](const auto& room) { return room && room->InRoomAnimalData(); };
  const auto rooms = UserData::GetRoomDatas();
  const auto firstLivedIn = std::ranges::find_if(rooms, isLivedIn);
  if (!isLivedIn(UserData::GetRoomData(activeRoomId)) && firstLivedIn != rooms.end())
    activeRoomId = (*firstLivedIn)->id;

  UserData::ReserveAutoSave();
  if (const auto rig = engine::Scenes::FindComponent<AnimalCameraController>()) rig->Terminate();
  SceneManagement::LoadRoomScene({});
}

}  // namespace game
