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
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Column = PetPlacesScreen::Column;

constexpr float kColumnEffectScale = 4;
constexpr float kIconEffectScale = 1.5f;

std::string PlaceName(Column column, int place) {
  return TextData::GetText(column == PetPlacesScreen::kHome ? PetPlacesScreen::MyHomeRoom_name[place]
                                                            : PetPlacesScreen::HotelRoom_name[place]);
}

bool IsLocked(Column column, int place) {
  return column == PetPlacesScreen::kHome && place > UserData::GetUserData().data.roomExpandCount;
}

/// The first level at which the rooms that levels give add up to `place`.
std::optional<int> LevelThatOpens(int place) {
  int rooms = 0;
  for (const PlayerPointParam& level : GameParam::PlayerPointParam().Params()) {
    if ((rooms += level.room) >= place) return level.lv;
  }
  return std::nullopt;
}

bool IsLivedIn(const std::shared_ptr<RoomDataAccessor>& room) { return room && room->InRoomAnimalData(); }

}  // namespace

void PetPlacesScreen::Declare(engine::Fields& fields) {
  fields.Required("topWindow", _topWindowAnim);
  fields.Required("myhomeWindow", _myhomeWindowAnim);
  fields.Required("hotelWindow", _hotelWindowAnim);
  fields.Required("myHomeList", _myHomeList);
  fields.Required("hotelList", _hotelList);
  fields.Required("myHomeSelectObject", _myHomeSelectObject);
  fields.Required("hotelSelectObject", _hotelSelectObject);
  fields.Required("topSelectButton", _topSelectButton);
  fields.Required("topDecideButton", _topDecideButton);
  fields.Required("topBackButton", _topBackButton);
  fields.Required("selectHotelIcon", _selectHotelIcon);
  fields.Required("hotelDecideButton", _hotelDecideButton);
  fields.Required("hotelBackButton", _hotelBackButton);
  fields.Required("selectMyHomeIcon", _selectMyHomeIcon);
  fields.Required("spriteMyHomeIcon", _spriteMyHomeIcon);
  fields.Required("myhomeDecideButton", _myhomeDecideButton);
  fields.Required("myhomeBackButton", _myhomeBackButton);
  fields.Required("loadingObject", _loadingObject);
  fields.Required("particleTemplate", _particleTemplate);
  fields.Required("AnimalImage", _AnimalImage);
}

PetPlacesScreen::Pet PetPlacesScreen::PetAt(Column column, int place) {
  if (column == kHotel) {
    const auto guests = UserData::GetHotelAnimalDatas();
    return place < std::ssize(guests) ? guests[place] : nullptr;
  }
  const auto room = UserData::GetRoomData(RoomIdAt(place));
  return room && !IsLocked(column, place) ? room->InRoomAnimalData() : nullptr;
}

int PetPlacesScreen::RoomIdAt(int place) {
  const auto rooms = UserData::GetRoomDatas();
  return place >= 0 && place < std::ssize(rooms) ? rooms[place]->id : -1;
}

const std::vector<engine::Ref<HotelStatusParam>>& PetPlacesScreen::Rows(Column column) const {
  return column == kHome ? _myHomeList : _hotelList;
}

const std::vector<engine::Ref<HotelSelectIcon>>& PetPlacesScreen::Icons(Column column) const {
  return column == kHome ? _selectMyHomeIcon : _selectHotelIcon;
}

const engine::Ref<engine::Node>& PetPlacesScreen::Frame(Column column) const {
  return column == kHome ? _myHomeSelectObject : _hotelSelectObject;
}

const engine::Ref<engine::Animator>& PetPlacesScreen::WindowAnim(Column column) const {
  return column == kHome ? _myhomeWindowAnim : _hotelWindowAnim;
}

// The room opens the screen in the frame that makes it, so this runs before the opening notice can close.
void PetPlacesScreen::Start() {
  _preview.emplace(_AnimalImage);
  _loadingObject->SetActive(false);
  _topDecideButton->onClick.Add(Bind(&PetPlacesScreen::onTopDecide));
  _topBackButton->onClick.Add(Bind(&PetPlacesScreen::onTopBack));
  for (const Column column : {kHome, kHotel}) {
    _topSelectButton[column]->onClick.Add(Bind([this, column] { onTopSelect(column); }));
    for (int place = 0; place < std::ssize(Icons(column)); ++place) {
      Icons(column)[place]->IconButton().onClick.Add(Bind([this, place] { OnPickSelect(place); }));
    }
  }
  for (const auto& button : {_myhomeDecideButton, _hotelDecideButton})
    button->onClick.Add(Bind(&PetPlacesScreen::OnPickDecide));
  for (const auto& button : {_myhomeBackButton, _hotelBackButton})
    button->onClick.Add(Bind([this] {
      if (nowState == _pick.state) _pick.back();
    }));
}

void PetPlacesScreen::Open(std::string_view noticeId, engine::Action finish) {
  finishAction = std::move(finish);
  nowState = top;
  for (const auto& window : {_topWindowAnim, _myhomeWindowAnim, _hotelWindowAnim}) {
    AnimationUtil::ChangeFadeAnim(window, FadeAnimStates::Init);
  }
  ShowMessage(TextData::GetText(noticeId), Bind(&PetPlacesScreen::openWindow));
  Audio::PlayBGM(Audio::BGM().hotel);
}

// While a popup shows or a preview loads the back key is not ours.
void PetPlacesScreen::ListenBackKey(bool listen) {
  (listen ? AndroidBackKey::Add : AndroidBackKey::Remove)(Bind(&PetPlacesScreen::OnBackKey));
}

void PetPlacesScreen::OnBackKey() {
  if (nowState == top) {
    onTopBack();
  } else if (nowState == _pick.state) {
    _pick.back();
  }
}

void PetPlacesScreen::FadeTo(const engine::Ref<engine::Animator>& shown) {
  const engine::Ref<engine::Animator> previous = std::exchange(_shownWindow, shown);
  if (previous == shown) return;
  if (previous) AnimationUtil::ChangeFadeAnim(previous, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(shown, FadeAnimStates::FadeIn);
}

void PetPlacesScreen::CreateParticle(engine::Node& target, float scale) const {
  Instantiate(*_particleTemplate, &target).SetLocalScale(engine::Vec3(scale));
}

void PetPlacesScreen::Refuse(std::string_view errorId, int resume) {
  Audio::PlaySE(Audio::SystemSE().cancel);
  ShowMessage(TextData::GetText(errorId), Bind([this, resume](const EventArg&) {
                nowState = resume;
                ListenBackKey(true);
              }));
}

void PetPlacesScreen::openWindow() {
  const auto rooms = UserData::GetRoomDatas();
  const auto active = UserData::GetRoomData(UserData::GetUserData().data.activeRoomId);
  const auto pet = active ? active->InRoomAnimalData() : nullptr;
  const auto here = std::ranges::find_if(rooms, [&](const auto& room) {
    const auto resident = room->InRoomAnimalData();
    return pet && resident && resident->data.id == pet->data.id;
  });
  nowRoomCursor = here == rooms.end() ? 0 : static_cast<int>(here - rooms.begin());
  isReloadRoom = false;
  topSelect = -1;
  for (const Column column : {kHome, kHotel}) Frame(column)->SetActive(false);
  BackToTop(/*withCancel=*/false);
}

void PetPlacesScreen::BackToTop(bool withCancel) {
  _preview->Release();
  if (withCancel) Audio::PlaySE(Audio::SystemSE().cancel);
  reloadTop();
  FadeTo(_topWindowAnim);
  nowState = top;
  ListenBackKey(true);
}

void PetPlacesScreen::reloadTop() {
  using condition = HotelStatusParam::condition;
  engine::LogInfo("can use room : {0}", UserData::GetUserData().data.roomExpandCount + 1);
  nowMyHomeFriends = 0;
  nowHotelFriends = 0;
  for (const Column column : {kHome, kHotel}) {
    for (int place = 0; place < std::ssize(Rows(column)); ++place) {
      HotelStatusParam& row = *Rows(column)[place];
      const Pet pet = PetAt(column, place);
      const bool locked = IsLocked(column, place);
      row.serRoomName(PlaceName(column, place));
      row.setCondition(locked ? condition::_lock : pet ? condition::_active : condition::_blank);
      if (pet) {
        ++(column == kHome ? nowMyHomeFriends : nowHotelFriends);
        row.setAnimalData(*pet);
      }
      if (const auto level = LevelThatOpens(place); locked && level) row.setLockLevel(*level);
    }
  }
}

void PetPlacesScreen::onTopSelect(Column column) {
  if (nowState != top) return;
  if (std::exchange(topSelect, column) == column) return onTopDecide();
  for (const Column each : {kHome, kHotel}) Frame(each)->SetActive(each == column);
  Audio::PlaySE(Audio::SystemSE().next);
}

void PetPlacesScreen::onTopDecide() {
  if (nowState != top) return;
  if (topSelect < 0) return Audio::PlaySE(Audio::SystemSE().cancel);
  ListenBackKey(false);
  CreateParticle(*Frame(Column(topSelect)), kColumnEffectScale);
  DecideColumn(Column(topSelect));
}

void PetPlacesScreen::onTopBack() {
  if (nowState != top) return;
  nowState = none;
  ListenBackKey(false);
  Audio::PlaySE(Audio::SystemSE().back);
  finishPlaces();
}

void PetPlacesScreen::RefuseColumn(std::string_view errorId) { Refuse(errorId, top); }

void PetPlacesScreen::StepAfterNotice(int nextState, std::string_view noticeId, engine::Action open) {
  Audio::PlaySE(Audio::SystemSE().decide);
  nowState = nextState;
  ShowMessage(TextData::GetText(noticeId), Bind([open](const EventArg&) { open(); }));
}

void PetPlacesScreen::BeginPicking() {
  AnimalUtils::ReleaseInRoomAnimals();
  isReloadRoom = true;
}

void PetPlacesScreen::OpenPick(Pick pick) {
  _pick = std::move(pick);
  PreviewCursor(Bind([this] {
    SetUpIcons();
    FadeTo(WindowAnim(_pick.column));
  }));
}

// Input waits for the pet to load; the step's state comes back with it.
void PetPlacesScreen::PreviewCursor(engine::Action then) {
  nowState = none;
  ListenBackKey(false);
  _loadingObject->SetActive(true);
  _preview->Show(PetAt(_pick.column, *_pick.cursor), Bind([this, then] {
                   _loadingObject->SetActive(false);
                   nowState = _pick.state;
                   ListenBackKey(true);
                   if (then) then();
                 }));
}

void PetPlacesScreen::SetUpIcons() {
  const Column column = _pick.column;
  for (int place = 0; place < std::ssize(Icons(column)); ++place) {
    HotelSelectIcon& icon = *Icons(column)[place];
    const auto room = IsLocked(column, place) ? nullptr : UserData::GetRoomData(RoomIdAt(place));
    const bool hasPicture = room && room->roomDataId >= 0 && room->roomDataId < std::ssize(_spriteMyHomeIcon);
    icon.setIcon(PlaceName(column, place),
                 column == kHome ? _spriteMyHomeIcon[hasPicture ? room->roomDataId : 0] : nullptr);
    icon.setAnimal(PetAt(column, place) != nullptr);
    icon.setLock(IsLocked(column, place));
    icon.setSelect(place == *_pick.cursor);
  }
}

void PetPlacesScreen::OnPickSelect(int place) {
  if (nowState != _pick.state || IsLocked(_pick.column, place)) return;
  if (std::exchange(*_pick.cursor, place) == place) return OnPickDecide();
  Audio::PlaySE(Audio::SystemSE().next);
  SetUpIcons();
  PreviewCursor({});
}

void PetPlacesScreen::OnPickDecide() {
  if (nowState != _pick.state) return;
  ListenBackKey(false);
  nowState = none;
  CreateParticle(Icons(_pick.column)[*_pick.cursor]->GetNode(), kIconEffectScale);
  _pick.decide();
}

PetPlacesScreen::Pet PetPlacesScreen::RequirePet() {
  Pet pet = PetAt(_pick.column, *_pick.cursor);
  if (!pet) Refuse("FriendHotel_Error_NotFriend", _pick.state);
  return pet;
}

void PetPlacesScreen::Ask(const std::string& question, engine::Action onYes, bool afterYes) {
  if (!afterYes) Audio::PlaySE(Audio::SystemSE().decide);
  AskYesNo(question, Bind([this, onYes](bool yes) {
             Audio::PlaySE(yes ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
             if (yes) return onYes();
             nowState = _pick.state;
             ListenBackKey(true);
           }));
}

// Once a pick has begun the room's pets are gone, so the room loads again: the one that was on screen if a pet still
// lives there, else the first that has one.
void PetPlacesScreen::finishPlaces() {
  _preview->Terminate();
  if (isReloadRoom) {
    const auto rooms = UserData::GetRoomDatas();
    const auto firstLivedIn = std::ranges::find_if(rooms, IsLivedIn);
    if (nowRoomCursor < std::ssize(rooms) && IsLivedIn(rooms[nowRoomCursor])) {
      ToNextRoom(rooms[nowRoomCursor]->id);
    } else if (firstLivedIn != rooms.end()) {
      ToNextRoom((*firstLivedIn)->id);
    } else if (!rooms.empty()) {
      ToNextRoom(rooms.front()->id);
    }
  }
  std::exchange(finishAction, {})();
}

void PetPlacesScreen::ToNextRoom(int roomId) const {
  UserData::GetUserData().data.activeRoomId = roomId;
  UserData::ReserveAutoSave();
  AnimalUtils::ReleaseInRoomAnimals();
  if (const auto rig = engine::Scenes::FindComponent<AnimalCameraController>()) rig->Terminate();
  SceneManagement::LoadRoomScene({});
}

}  // namespace game
