/*
 * Builds the main menu from its loaded template and keeps its locks, news marks and reward display
 * in step with the save data. SetMainMenuFlags runs on creation and again whenever InitFree starts
 * a free stay outside the tutorial and no new day begins, so content released by an activity shows
 * up on return. Locks and MarkNews do the work common to the windows.
 */
#include <algorithm>
#include <array>

#include "engine/scene/template.h"
#include "game/content/params/game_param.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Menu = MenuController;

/// By competition class.
constexpr auto& TROPHY_EVENT_FLAGS = UserData::GAME_VICTORY_FLAGS;

/// The locks of a window whose last entry is `last`. An entry that is listed stays shut until one of its releases.
template <class Entry>
std::vector<bool> Locks(Entry last,
                        std::initializer_list<std::pair<Entry, std::initializer_list<ContentReleaseFlag>>> releases) {
  // One slot per entry up to and including `last`, all false at first, so an entry that is not
  // listed is open. `last` must therefore be the highest value used as an index.
  std::vector<bool> closed(static_cast<int>(last) + 1);
  for (const auto& [entry, opening] : releases) {
    // A single release is enough: with FoodShopCat released and FoodShopDog not, none_of is false
    // and the food shop opens.
    closed[static_cast<int>(entry)] = std::ranges::none_of(
        opening, [](ContentReleaseFlag release) { return UserData::GetUserData().IsReleasedContent(release); });
  }
  return closed;
}

/// Marks each entry that has news, and the window's own button if any has.
template <class Entry>
void MarkNews(Menu& menu, Menu::Window window, std::initializer_list<std::pair<Entry, EventFlags>> news) {
  bool any = false;
  for (const auto& [entry, flag] : news) {
    const bool waits = UserData::GetUserData().IsOnEventFlag(flag);
    // Called for entries without news as well, so that a mark from an earlier pass is switched
    // off.
    menu.SwitchActiveNotifierIcon(waits, static_cast<int>(window), static_cast<int>(entry));
    any = any || waits;
  }
  menu.SwitchActiveNotifierIcon(any, static_cast<int>(window), Menu::kTopButton);
}

}  // namespace

void RoomFSM::CreateMainMenuUI() {
  // The template is moved out of _mainUi, so it is freed once the copy is made, and a second call
  // would need it loaded again.
  _mainMenu = engine::Instantiate(*std::exchange(_mainUi, {})).Get<Menu>();
  _mainMenu->InitPetInfo(_animalCnt);
  _mainMenu->InitMenuWindow();
  for (int discClass = 0; discClass < Menu::kClassCount; ++discClass) {
    _mainMenu->ChangeRewardTicket(discClass, RewardTicketOf(discClass));
  }
  _mainMenu->OnDispReward = Bind(&RoomFSM::OnDispGameReward);
  // The flags are set on the menu just made, so this cannot move above the instantiation.
  SetMainMenuFlags();
  if (_tutorial) _mainMenu->StartTutorial();
  _mainMenu->UpdateAnimalStatus();
}

TicketType RoomFSM::RewardTicketOf(int discClass) const {
  // The offset rotates the tickets through the classes and the modulo wraps them round. If Count
  // were 3, an offset of 2 would give classes 0, 1 and 2 the tickets 2, 0 and 1.
  return static_cast<TicketType>((discClass + _discGameBeginnerRewardTicket) % static_cast<int>(TicketType::Count));
}

void RoomFSM::SetMainMenuFlags() {
  SetMainMenuLocks();
  SetMainMenuMarks();
}

void RoomFSM::SetMainMenuLocks() {
  using Release = ContentReleaseFlag;
  Menu& menu = *_mainMenu;
  menu.CommunicationClosedFlags =
      Locks(Menu::Communication::FosterParent,
            {{Menu::Communication::Throw, {Release::Toy}}, {Menu::Communication::CatTease, {Release::Feather}}});
  menu.GoOutClosedFlags =
      Locks(Menu::GoOut::FosterParent, {{Menu::GoOut::Walk, {Release::Walk}}, {Menu::GoOut::Frisbee, {Release::Disc}}});
  for (int discClass = 0; discClass < Menu::kClassCount; ++discClass) {
    // A class opens once the level exceeds its index: level 1 opens class 0, while class 1 stays
    // shut because 1 <= 1. This writes into the vector that Locks has just sized, so GOOUT_DIFF +
    // discClass must not exceed GoOut::FosterParent.
    menu.GoOutClosedFlags[Menu::GOOUT_DIFF + discClass] = UserData::GetUserData().data.discGameLv <= discClass;
  }
  // The food and toy shops serve dogs and cats: a cat's levels open them as a dog's do.
  menu.ShoppingClosedFlags =
      Locks(Menu::Shopping::InteriorShop, {{Menu::Shopping::FoodShop, {Release::FoodShopDog, Release::FoodShopCat}},
                                           {Menu::Shopping::ClothesShop, {Release::DressShop}},
                                           {Menu::Shopping::ToyShop, {Release::ToyShopDog, Release::ToyShopCat}},
                                           {Menu::Shopping::InteriorShop, {Release::Interia}}});
  menu.HouseSettingClosedFlags =
      Locks(Menu::HouseSetting::Renovation, {{Menu::HouseSetting::InteriorLayout, {Release::Interia}},
                                             {Menu::HouseSetting::ChangeWallPaper, {Release::House}},
                                             {Menu::HouseSetting::Renovation, {Release::House}}});
  menu.FeatherOffered = _existCat;
  // Comes last because the flags of all windows have to be in place before the buttons are set up
  // from them.
  menu.SetupWindowButtonLock();
}

void RoomFSM::SetMainMenuMarks() {
  const UserDataAccessor& user = UserData::GetUserData();
  Menu& menu = *_mainMenu;
  menu.SwitchActiveAchievementNotifierIcon(user.IsOnEventFlag(EventFlags::AchievementNotify));
  MarkNews<Menu::Shopping>(menu, Menu::Window::Shopping,
                           {{Menu::Shopping::FoodShop, EventFlags::MenuInfoFoodShop},
                            {Menu::Shopping::ClothesShop, EventFlags::MenuInfoDressShop},
                            {Menu::Shopping::ToyShop, EventFlags::MenuInfoToyShop},
                            {Menu::Shopping::InteriorShop, EventFlags::MenuInfoInteriorShop}});
  MarkNews<Menu::HouseSetting>(menu, Menu::Window::HouseSetting,
                               {{Menu::HouseSetting::Renovation, EventFlags::MenuInfoRoomTheme},
                                {Menu::HouseSetting::ChangeWallPaper, EventFlags::MenuInfoRoomPattern}});
  for (int discClass = 0; discClass < Menu::kClassCount; ++discClass) {
    // The flag table is indexed by class, so it needs an entry for each of the kClassCount
    // classes.
    menu.SwitchActiveTrophyIcon(user.IsOnEventFlag(TROPHY_EVENT_FLAGS[discClass]), discClass);
  }
}

void RoomFSM::OnDispGameReward(int discClass) {
  constexpr int kFirstPlace = 0;
  for (const PointTableParam& row : GameParam::PointTableParam()) {
    // Only the row for first place in this class counts. If several rows match, the last one wins;
    // if none does, the menu keeps the values it had.
    if (row.type != PointActionType::DiscGame || row.param0 != discClass || row.param1 != kFirstPlace) continue;
    _mainMenu->GameRewardPoint = row.pointBase;
    _mainMenu->GameRewardTicketCount = row.ticketCount;
  }
}

}  // namespace game
