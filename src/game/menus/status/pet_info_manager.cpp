/*
 * Builds a row of PetInfo cards, one for each room with a pet, and turns a swipe or an arrow tap
 * into a room switch. Initialize creates the cards and the page marks, and UpdateInfos then gives
 * the cards their pets, so it has to come second. Swipes and arrows both end in ToNextRoom, which
 * passes the first request on to SwitchToRoom. When the animals are reloaded, the cards and marks
 * are thrown away and built again.
 */
#include "game/menus/status/pet_info_manager.h"

#include <utility>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/status/pet_info.h"
#include "game/menus/status/room_switch.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr float kMarkSize = 50;
constexpr float kMarkPitch = 80;

std::vector<int> RoomsWithAPet() {
  std::vector<int> ids;
  for (const auto& room : UserData::GetRoomDatas()) {
    // A negative animal id means that the room has no pet. The order of the rooms here becomes the
    // order of the pages.
    if (room->inRoomAnimalID >= 0) ids.push_back(room->id);
  }
  return ids;
}

void DestroyChildren(const engine::Node& parent) {
  for (engine::Node* child : parent.Children()) engine::Destroy(child);
}

}  // namespace

ENGINE_COMPONENT(PetInfoManager);

void PetInfoManager::Declare(engine::Fields& fields) {
  fields.Required("petInfoTemplate", _petInfoTemplate);
  fields.Required("pageGroup", _pageGroup);
  fields.Required("pageHome", _pageHome);
  fields.Required("pageDot", _pageDot);
  fields.Required("swipeSV", SwipeSV);
}

void PetInfoManager::OnCreate() {
  // There are no cards yet, so this reaches the swipe view alone. Cards added later keep their own
  // button state until the next SetInputEnable.
  SetInputEnable(false);
  EventNotifier::AddListener(Event::Animal_OnReload, Bind(&PetInfoManager::ReloadAnimals));
}

void PetInfoManager::Initialize() {
  const std::vector<int> rooms = RoomsWithAPet();
  const int count = static_cast<int>(rooms.size());
  const int activeRoom = UserData::GetUserData().data.activeRoomId;

  // Several pages form a ring: each end has a copy of the other beside it.
  const int copies = count > 1 ? 1 : 0;
  // With 3 rooms, page runs from -1 to 3 and the cards show rooms 2, 0, 1, 2, 0. Adding count
  // keeps the remainder from going negative at page -1. With no rooms the loop does not run, so
  // nothing is divided by zero.
  for (int page = -copies; page < count + copies; ++page) AddCard(rooms, (page + count) % count);
  AddPageMarks(rooms, activeRoom);

  const auto active = std::ranges::find(rooms, activeRoom);
  // The copy at the front shifts the pages by one: the second of three rooms is at index 2. An
  // active room without a pet is not in the list, and the focus is left alone.
  if (active != rooms.end()) SwipeSV->SetFocusIndex(copies + static_cast<int>(active - rooms.begin()));
  // Bound after the focus is set, so that showing the active room's page does not itself start a
  // switch. A copy has the same ManagerRoomID as its original, so either leads to the same room.
  SwipeSV->OnIndexChanged = Bind([this](int page) { ToNextRoom(_cards[page]->ManagerRoomID); });
}

void PetInfoManager::AddCard(std::span<const int> rooms, int index) {
  const int count = static_cast<int>(rooms.size());
  PetInfo& card = *Instantiate(*_petInfoTemplate, &Pages()).Get<PetInfo>();
  card.ManagerRoomID = rooms[index];
  card.SetArrowDisp(count > 1);
  const auto bindArrow = [&](engine::Button& arrow, int step) {
    // The target room is worked out now and captured by value, because rooms does not outlive
    // Initialize. From index 0 of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2, the last room.
    arrow.onClick.Add(Bind([this, room = rooms[(index + step + count) % count]] {
      ToNextRoom(room);
      SetInputEnable(false);
    }));
  };
  bindArrow(card.LeftButton(), -1);
  bindArrow(card.RightButton(), 1);
  _cards.emplace_back(card);
  SwipeSV->AddItem(card);
}

void PetInfoManager::AddPageMarks(std::span<const int> rooms, int activeRoom) {
  const int count = static_cast<int>(rooms.size());
  _pageGroup->SetActive(count > 1);
  for (int i = 0; i < count; ++i) {
    engine::Node& mark = engine::Node::Create(engine::Format("Room Mark {0}", i), _pageGroup.Get());
    auto& rect = mark.Add<engine::RectTransform>();
    rect.SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
    rect.SetSizeDelta(engine::Vec2(kMarkSize));
    // Centres the row on its parent: 3 marks lie at -80, 0 and 80, and 2 at -40 and 40. Halving as
    // a float keeps the half step that an even count needs.
    rect.SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kMarkPitch, 0});
    mark.Add<engine::SpriteImage>().sprite = rooms[i] == activeRoom ? _pageHome : _pageDot;
  }
}

engine::Node& PetInfoManager::Pages() const {
  return SwipeSV->GetNode().Get<engine::ScrollArea>()->Content().GetNode();
}

void PetInfoManager::UpdateInfos() {
  for (const auto& card : _cards) {
    const auto room = UserData::GetRoomData(card->ManagerRoomID);
    // A missing room gives null, so its card keeps what it shows. The card stores the pet's id,
    // not this pointer.
    card->SetAnimalStatus(room ? room->InRoomAnimalData().get() : nullptr);
  }
}

void PetInfoManager::SetInputEnable(bool enabled) {
  SwipeSV->SetEnabled(enabled);
  for (const auto& card : _cards) {
    card->SetArrowsInteractable(enabled);
  }
}

void PetInfoManager::ToNextRoom(int roomId) {
  // A swipe and an arrow tap can both ask for a room. The exchange sets the flag and tests its old
  // value in one step, and nothing in this class clears it again.
  if (!std::exchange(_isSwitching, true)) SwitchToRoom(roomId);
}

void PetInfoManager::ReloadAnimals() {
  // Unbound first, so that emptying and refilling the view cannot switch rooms. The lists are
  // cleared before their nodes are destroyed, so neither keeps a reference to a card that is going
  // away.
  SwipeSV->OnIndexChanged = {};
  SwipeSV->Items.clear();
  _cards.clear();
  DestroyChildren(Pages());
  DestroyChildren(*_pageGroup);
  Initialize();
  UpdateInfos();
}

}  // namespace game
