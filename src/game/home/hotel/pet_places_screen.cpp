/*
 * Provides the base for screens that pick pets from the rooms at home or from the hotel. A top
 * window lists both columns, and a derived class decides what a chosen column leads to; the pick
 * windows then share one cursor, preview and icon mechanism. Previews load asynchronously into one
 * slot per place, and nowState is none meanwhile, which blocks input. The save data is the source
 * for each list, so reloadTop must run after it changes. Closing releases the previews, loads a
 * room again if needed and runs the finish action.
 */
#include "game/home/hotel/pet_places_screen.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/runtime/unused_memory.h"
#include "game/content/params/game_param.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/previews/chase_animal.h"
#include "game/menus/status/room_switch.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/pet/dress/dress_changer.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Column = PetPlacesScreen::Column;

constexpr float kColumnEffectScale = 4;
constexpr float kIconEffectScale = 1.5f;
constexpr engine::Vec3 kChaserTurn{0, -135, 0};  ///< Degrees.
constexpr float kPetYaw = 90;                    ///< Degrees.

std::string PlaceName(Column column, int place) {
  return TextData::GetText(column == PetPlacesScreen::kHome ? PetPlacesScreen::MyHomeRoom_name[place]
                                                            : PetPlacesScreen::HotelRoom_name[place]);
}

bool IsLocked(Column column, int place) {
  // The first room needs no expansion: a count of 0 opens place 0 alone, and a count of 2 opens
  // places 0 to 2. Hotel places are not locked.
  return column == PetPlacesScreen::kHome && place > UserData::GetUserData().data.roomExpandCount;
}

/// The first owner level, in the table's order, at which the rooms that the levels give add up to `place`.
std::optional<int> LevelThatOpens(int place) {
  // If successive levels give 0, 1, 0 and 1 rooms, place 1 opens at the second of them and place 2
  // at the fourth. When the sum never gets that far there is no level to show.
  int rooms = 0;
  for (const PlayerPointParam& level : GameParam::PlayerPointParam().Params()) {
    if ((rooms += level.room) >= place) return level.lv;
  }
  return std::nullopt;
}

bool IsLivedIn(const std::shared_ptr<RoomDataAccessor>& room) { return room && room->InRoomAnimalData(); }

}  // namespace

void PetPlacesScreen::Declare(engine::Fields& fields) {
  fields.Required("topWindowName", _topWindowName);
  fields.Required("topWindowButtonText", _topWindowButtonText);
  fields.Required("topMyHomeName", _topMyHomeName);
  fields.Required("topFriendHotelName", _topFriendHotelName);
  fields.Required("myhomeWindowName", _myhomeWindowName);
  fields.Required("myhomeWindowButtonText", _myhomeWindowButtonText);
  fields.Required("hotelWindowName", _hotelWindowName);
  fields.Required("hotelWindowButtonText", _hotelWindowButtonText);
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

// Null stands for an empty place, a place out of range and a locked room alike, so callers that
// must tell a locked room apart ask IsLocked first.
PetPlacesScreen::Pet PetPlacesScreen::PetAt(Column column, int place) {
  if (column == kHotel) {
    const auto guests = UserData::GetHotelAnimalDatas();
    return place >= 0 && place < std::ssize(guests) ? guests[place] : nullptr;
  }
  const auto room = UserData::GetRoomData(RoomIdAt(place));
  return room && !IsLocked(column, place) ? room->InRoomAnimalData() : nullptr;
}

int PetPlacesScreen::RoomIdAt(int place) {
  const auto rooms = UserData::GetRoomDatas();
  // Rooms are chosen by place but saved by id, and the two need not match. The -1 marks a place
  // with no room, which the deciding methods check for.
  return place >= 0 && place < std::ssize(rooms) ? rooms[place]->id : -1;
}

const std::vector<engine::Ref<HotelSelectIcon>>& PetPlacesScreen::Icons(Column column) const {
  return column == kHome ? _selectMyHomeIcon : _selectHotelIcon;
}

const engine::Ref<engine::Node>& PetPlacesScreen::Frame(Column column) const {
  return column == kHome ? _myHomeSelectObject : _hotelSelectObject;
}

// The room opens the screen in the frame that makes it, so this runs before the opening notice can close.
void PetPlacesScreen::Start() {
  HideAnimalImage();
  _dogOverDisplay.Init(_AnimalImage);
  // The chaser is a node of its own, so ClosePlaces has to destroy it explicitly.
  _animalChaser = engine::Node::Create("AnimalChaser").Add<ChaseAnimal>();
  _animalChaser->SetEulerOffset(kChaserTurn);
  _dogOverDisplay.Chaser = _animalChaser->GetNode();
  _dogOverDisplay.Disp3DObject();

  _topWindowName->SetTextId(_topWindowNameId);
  _topWindowButtonText->SetTextId("Window_Decide");
  _topMyHomeName->SetTextId("HeaderName_MyHome");
  _topFriendHotelName->SetTextId("HeaderName_Kennel_Hotel");
  _myhomeWindowName->SetTextId("HeaderName_Kennel_Hotel");
  _myhomeWindowButtonText->SetTextId("Window_Decide");
  _hotelWindowName->SetTextId("HeaderName_MyHome");
  _hotelWindowButtonText->SetTextId("Window_Decide");

  _topDecideButton->onClick.Add(Bind(&PetPlacesScreen::onTopDecide));
  _topBackButton->onClick.Add(Bind(&PetPlacesScreen::onTopBack));
  // The column is captured by value, as each button's handler outlives its turn of the loop.
  for (const Column column : {kHome, kHotel})
    _topSelectButton[column]->onClick.Add(Bind([this, column] { onTopSelect(column); }));
  _loadingObject->SetActive(false);
}

// A preview that outlives the screen would stay, since previews survive the change of scene.
void PetPlacesScreen::OnDestroy() {
  releaseAllRoomAnimal();
  releaseAllHotelAnimal();
}

void PetPlacesScreen::Open(std::string_view noticeId, engine::Action finish) {
  finishAction = std::move(finish);
  // The state is top already, but the windows are put in their initial state and the top one fades
  // in only when the notice is closed.
  nowState = top;
  for (const auto& window : {_topWindowAnim, _myhomeWindowAnim, _hotelWindowAnim})
    AnimationUtil::ChangeFadeAnim(window, FadeAnimStates::Init);
  ShowMessage(TextData::GetText(noticeId), Bind(&PetPlacesScreen::openHotelWindow));
  Audio::PlayBGM(Audio::BGM().hotel);
}

void PetPlacesScreen::openHotelWindow() {
  AnimationUtil::ChangeFadeAnim(_topWindowAnim, FadeAnimStates::FadeIn);
  // Stays false until a pick window is opened, so a visit that ends at the top does not load the
  // room again.
  isReloadRoom = false;
  const auto rooms = UserData::GetRoomDatas();
  const auto active = UserData::GetRoomData(UserData::GetUserData().data.activeRoomId);
  const auto pet = active ? active->InRoomAnimalData() : nullptr;
  // Looks for the active room by the id of the pet living in it. If that room is empty, nothing
  // matches and the cursor falls back to 0.
  const auto here = std::ranges::find_if(rooms, [&](const auto& room) {
    const auto resident = room->InRoomAnimalData();
    return pet && resident && resident->data.id == pet->data.id;
  });
  nowRoomCursor = here == rooms.end() ? 0 : static_cast<int>(here - rooms.begin());
  // No column is chosen yet, so both frames are hidden and the decide button answers with the
  // cancel sound.
  topSelect = -1;
  for (const Column column : {kHome, kHotel}) Frame(column)->SetActive(false);
  reloadTop();
}

void PetPlacesScreen::reloadTop() {
  using condition = HotelStatusParam::condition;
  engine::LogInfo("can use room : {0}", UserData::GetUserData().data.roomExpandCount + 1);
  // Both counts start again from zero and follow the save data. The derived screens use them to
  // refuse a column, so a stale count would let the wrong step through.
  nowMyHomeFriends = 0;
  nowHotelFriends = 0;
  for (const Column column : {kHome, kHotel}) {
    const auto& rows = column == kHome ? _myHomeList : _hotelList;
    for (int place = 0; place < std::ssize(rows); ++place) {
      HotelStatusParam& row = *rows[place];
      const Pet pet = PetAt(column, place);
      row.serRoomName(PlaceName(column, place));
      // Tested first, because PetAt gives null for a locked room too and the row would otherwise
      // be shown as blank.
      if (IsLocked(column, place)) {
        row.setCondition(condition::_lock);
        if (const auto level = LevelThatOpens(place)) row.setLockLevel(*level);
      } else if (pet) {
        ++(column == kHome ? nowMyHomeFriends : nowHotelFriends);
        row.setCondition(condition::_active);
        row.setAnimalData(*pet);
      } else {
        row.setCondition(condition::_blank);
      }
    }
  }
  // The top window takes input again after each reload, so its back key is registered here.
  AndroidBackKey::Add(Bind(&PetPlacesScreen::onTopBack));
}

void PetPlacesScreen::onTopSelect(Column column) {
  if (nowState != top) return;
  // The first tap on a column selects it and a second tap decides. The choice survives a pick, so
  // after coming back one tap on the same column is enough.
  if (std::exchange(topSelect, column) == column) return onTopDecide();
  for (const Column each : {kHome, kHotel}) Frame(each)->SetActive(each == column);
  Audio::PlaySE(Audio::SystemSE().next);
}

// With no column chosen the back key stays with the overview.
void PetPlacesScreen::onTopDecide() {
  if (nowState != top) return;
  if (topSelect < 0) return Audio::PlaySE(Audio::SystemSE().cancel);
  DecideColumn(Column(topSelect));
}

void PetPlacesScreen::RefuseColumn(std::string_view errorId) {
  // The state stays top, so without this the back key could close the screen while the error is
  // showing. It returns when the message closes.
  AndroidBackKey::Remove(Bind(&PetPlacesScreen::onTopBack));
  Audio::PlaySE(Audio::SystemSE().cancel);
  CreateParticle(*Frame(Column(topSelect)), kColumnEffectScale);
  ShowMessage(TextData::GetText(errorId),
              Bind([this](const EventArg&) { AndroidBackKey::Add(Bind(&PetPlacesScreen::onTopBack)); }));
}

void PetPlacesScreen::StepAfterNotice(int nextState, std::string_view noticeId, engine::Action open) {
  AndroidBackKey::Remove(Bind(&PetPlacesScreen::onTopBack));
  Audio::PlaySE(Audio::SystemSE().decide);
  CreateParticle(*Frame(Column(topSelect)), kColumnEffectScale);
  // Leaving the top state before the notice opens makes the buttons behind it ignore taps. The
  // pick window itself opens when the notice closes.
  nowState = nextState;
  ShowMessage(TextData::GetText(noticeId), Bind([open](const EventArg&) { open(); }));
}

bool PetPlacesScreen::LeaveTop() {
  if (nowState != top) return false;
  // A second call finds the state changed and returns false, so the caller closes the screen once.
  nowState = none;
  Audio::PlaySE(Audio::SystemSE().back);
  AndroidBackKey::Remove(Bind(&PetPlacesScreen::onTopBack));
  return true;
}

// Once a pick has begun the room's pets are gone, so the room loads again: the one that was on screen if a pet still
// lives there, else the first that has one. The screen never lets the last pet at home go.
void PetPlacesScreen::ClosePlaces() {
  releaseAllRoomAnimal();
  releaseAllHotelAnimal();
  _dogOverDisplay.Terminate();
  engine::Destroy(_animalChaser->GetNode());
  if (isReloadRoom) {
    const auto rooms = UserData::GetRoomDatas();
    const auto firstLivedIn = std::ranges::find_if(rooms, IsLivedIn);
    // The range is checked because the cursor is 0 even with no rooms, and the list is read afresh
    // since pets may have moved while the screen was open.
    if (nowRoomCursor < std::ssize(rooms) && IsLivedIn(rooms[nowRoomCursor])) {
      SwitchToRoom(rooms[nowRoomCursor]->id);
    } else if (firstLivedIn != rooms.end()) {
      SwitchToRoom((*firstLivedIn)->id);
    } else if (!rooms.empty()) {
      // With no pet in any room, the first room is shown rather than none.
      SwitchToRoom(rooms.front()->id);
    }
  }
  // The action is taken out before it runs, so it cannot run twice, and one that opens the screen
  // again can store a new action without losing it.
  std::exchange(finishAction, {})();
}

// The copy keeps the template's name, and its local position under the target.
void PetPlacesScreen::CreateParticle(engine::Node& target, float scale) const {
  Instantiate(*_particleTemplate, &target).SetLocalScale(engine::Vec3(scale));
}

void PetPlacesScreen::displayRoomAnimal(int place, engine::Action shown) {
  displayAnimal(_roomAnimal, PetAt(kHome, place), place, std::move(shown));
}

void PetPlacesScreen::displayHotelAnimal(int place, engine::Action shown) {
  displayAnimal(_hotelAnimal, PetAt(kHotel, place), place, std::move(shown));
}

// Ends in one of three ways: an empty place hides the image, a model already in its slot is shown
// again, and anything else is loaded. The first two call shown before returning; the last calls it
// later, so callers must put whatever depends on the preview into that callback.
void PetPlacesScreen::displayAnimal(Slots& slots, Pet animal, int place, engine::Action shown) {
  if (!animal) {
    HideAnimalImage();
    return shown();
  }
  if (slots[place]) {
    finishDisplay(slots[place]);
    return shown();
  }
  HideAnimalImage();
  // The slots are held by reference until the load ends, so they must be members of the screen and
  // not locals. If no model comes, the slot stays empty and shown still runs, so the step goes on
  // without a picture.
  loadAnimal(animal, Bind([this, &slots, place, shown](engine::Ref<engine::Node> model) {
               if (model) {
                 slots[place] = model;
                 OverrideDisplay::ChangeLayer(*model, /*all=*/true);
                 finishDisplay(model);
               }
               shown();
             }));
}

// Input waits for the pet; the step that asked for it takes input again once it stands there dressed.
void PetPlacesScreen::loadAnimal(Pet animal, engine::Callback<void(engine::Ref<engine::Node>)> loaded) {
  // With the state at none, the checks in the select, decide and back methods turn input away. The
  // saved value is put back at the end, so a caller that wants another state must set it before
  // asking for a preview.
  const int state = std::exchange(nowState, none);
  _loadingObject->SetActive(true);
  const AnimalSaveData& record = animal->data;
  const engine::Action ready = Bind([this, animal, state, loaded] {
    const engine::Ref<engine::Node> model = _loader.Instantiate(0);
    // Runs on the failing path too; otherwise the loading sign would stay up and the screen would
    // take no more input.
    const engine::Action done = Bind([this, model, state, loaded] {
      if (model) {
        model->SetPosition({});
        model->SetRotation(engine::Euler(0, kPetYaw, 0));
      }
      nowState = state;
      _loadingObject->SetActive(false);
      loaded(model);
    });
    if (!model) return done();
    model->KeepAcrossScenes();
    LoadStencils(model, animal->data.stencilData);
    LoadAccessories(animal, model, done);
  });
  MultiLoader batch = _loader.PrepareLoadAnimalsAsync({{record.animal, record.typeInAnimal, record.color}}, ready);
  // The shader joins the same batch as the model, and both are requested before Start, because
  // LoadAccessories uses _cs once the batch is ready.
  DressChanger::LoadBlendShader(batch, Bind([this](std::shared_ptr<engine::Shader> blend) { _cs = blend; }));
  batch.Start();
}

void PetPlacesScreen::LoadAccessories(Pet animal, engine::Ref<engine::Node> model, engine::Action loaded) {
  const engine::Ref<AnimalController> body = model->Get<AnimalController>();
  if (!body) {
    // The shader is held only while a pet is being dressed, so both ways out let go of it. A model
    // without a controller is shown undressed instead of stopping the load.
    _cs = nullptr;
    return loaded();
  }
  DressChanger::Loader(_cs, /*validCounter=*/false).LoadClothData(body, *animal, Bind([this, loaded] {
                                                                    _cs = nullptr;
                                                                    loaded();
                                                                  }));
}

void PetPlacesScreen::finishDisplay(const engine::Ref<engine::Node>& model) {
  // The model may be the one already shown, for example when its slot is reused, and then it must
  // not be switched off. The model passed in must not be null.
  if (_nowAnimal && _nowAnimal != model) _nowAnimal->SetActive(false);
  _nowAnimal = model;
  model->SetActive(true);
  _animalChaser->SetTarget(model);
  _AnimalImage->GetNode().SetActive(true);
}

void PetPlacesScreen::releaseAllRoomAnimal() { releaseAll(_roomAnimal); }

void PetPlacesScreen::releaseAllHotelAnimal() { releaseAll(_hotelAnimal); }

void PetPlacesScreen::releaseAll(Slots& slots) {
  for (engine::Ref<engine::Node>& model : slots) {
    // Forgets the shown pet along with its model, or the next finishDisplay would try to hide a
    // destroyed node.
    if (model && model == _nowAnimal) _nowAnimal = {};
    // Emptying the slot makes displayAnimal load the pet again next time. The memory is released
    // after the loop, when the references are gone.
    engine::Destroy(std::exchange(model, {}));
  }
  engine::ReleaseUnusedMemory();
}

void PetPlacesScreen::HideAnimalImage() const { _AnimalImage->GetNode().SetActive(false); }

void PetPlacesScreen::OpenPickWindow(Column column, const engine::Ref<engine::Animator>& shown, int cursor,
                                     Select select, engine::Action decide, engine::Action back) {
  // Captures copies, since loading may finish long after this method has returned. The old window
  // stays until the first pet is ready, and the icons and back key come to life together with the
  // new one.
  const engine::Action open = Bind([=, this] {
    ChangeWindow(shown, column == kHome ? _myhomeWindowAnim : _hotelWindowAnim);
    SetUpIcons(column, cursor, select, decide, back);
    AndroidBackKey::Add(back);
  });
  column == kHome ? displayRoomAnimal(cursor, open) : displayHotelAnimal(cursor, open);
}

void PetPlacesScreen::SetUpIcons(Column column, int cursor, const Select& select, const engine::Action& decide,
                                 const engine::Action& back) {
  for (int place = 0; place < std::ssize(Icons(column)); ++place) {
    HotelSelectIcon& icon = *Icons(column)[place];
    const bool locked = IsLocked(column, place);
    // Only the home column uses the room, for its picture. A locked room is treated as having
    // none.
    const auto room = locked ? nullptr : UserData::GetRoomData(RoomIdAt(place));
    // The picture is chosen by the room's roomDataId and not by its place. With 5 pictures, ids 0
    // to 4 have their own, and any other id gets picture 0, as does a missing room.
    const bool hasPicture = room && room->roomDataId >= 0 && room->roomDataId < std::ssize(_spriteMyHomeIcon);
    icon.setIcon(PlaceName(column, place),
                 column == kHome ? _spriteMyHomeIcon[hasPicture ? room->roomDataId : 0] : nullptr);
    icon.setAnimal(PetAt(column, place).get());
    icon.setLock(locked);
    // The window can open many times, so earlier handlers are removed first; otherwise one tap
    // would call select several times.
    icon.IconButton().onClick.RemoveOwner(Life());
    // A locked icon gets no handler, which keeps the cursor off rooms that cannot be used.
    if (!locked) icon.IconButton().onClick.Add(Bind([select, place] { select(place); }));
  }
  Icons(column)[cursor]->setSelect(true);
  const auto& [decideButton, backButton] = column == kHome ? std::tie(_myhomeDecideButton, _myhomeBackButton)
                                                           : std::tie(_hotelDecideButton, _hotelBackButton);
  // The two buttons are cleared for the same reason: each opening brings its own actions, and old
  // ones would run beside them.
  decideButton->onClick.RemoveOwner(Life());
  decideButton->onClick.Add(decide);
  backButton->onClick.RemoveOwner(Life());
  backButton->onClick.Add(back);
}

// Returns false without doing anything when the place is already chosen, which callers take as a
// decision. Otherwise it drops the old preview before loading the new one, so visited places do
// not pile up in memory. The cursor refers to the derived screen's own field and must be a valid
// icon index on entry.
bool PetPlacesScreen::MoveCursor(Column column, int& cursor, int place) {
  if (place == cursor) return false;
  Audio::PlaySE(Audio::SystemSE().next);
  column == kHome ? releaseAllRoomAnimal() : releaseAllHotelAnimal();
  Icons(column)[cursor]->setSelect(false);
  Icons(column)[place]->setSelect(true);
  cursor = place;
  column == kHome ? displayRoomAnimal(place, {}) : displayHotelAnimal(place, {});
  return true;
}

void PetPlacesScreen::IconParticle(Column column, int place) const {
  CreateParticle(Icons(column)[place]->GetNode(), kIconEffectScale);
}

void PetPlacesScreen::RefuseEmptyPlace(const engine::Action& back) {
  Audio::PlaySE(Audio::SystemSE().cancel);
  // The caller has taken its back action off already; it comes back only when the message closes,
  // so the key cannot act beneath it.
  ShowMessage(TextData::GetText("FriendHotel_Error_NotFriend"),
              Bind([back](const EventArg&) { AndroidBackKey::Add(back); }));
}

void PetPlacesScreen::Ask(const std::string& question, EventNotifier::Listener answer) {
  Audio::PlaySE(Audio::SystemSE().decide);
  AskYesNo(question, std::move(answer));
}

void PetPlacesScreen::Declined(const engine::Action& back) {
  Audio::PlaySE(Audio::SystemSE().cancel);
  // The state did not change while the question was open, so the back key is all that has to be
  // restored for the pick to go on.
  AndroidBackKey::Add(back);
}

// Undoes OpenPickWindow for the column. The caller passes the same back action that it registered,
// so that the pick's key is removed and the top's takes over; with both left in place the key
// could still act for a closed window.
void PetPlacesScreen::BackToTop(Column column, const engine::Action& back) {
  column == kHome ? releaseAllRoomAnimal() : releaseAllHotelAnimal();
  nowState = top;
  HideAnimalImage();
  Audio::PlaySE(Audio::SystemSE().cancel);
  ChangeWindow(column == kHome ? _myhomeWindowAnim : _hotelWindowAnim, _topWindowAnim);
  AndroidBackKey::Remove(back);
  AndroidBackKey::Add(Bind(&PetPlacesScreen::onTopBack));
}

void PetPlacesScreen::ChangeWindow(const engine::Ref<engine::Animator>& out,
                                   const engine::Ref<engine::Animator>& in) const {
  // Both fades are started in the same call, so the windows cross over instead of following one
  // another.
  AnimationUtil::ChangeFadeAnim(out, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(in, FadeAnimStates::FadeIn);
}

}  // namespace game
