/*
 * Opens the screens that cover the room: lodging, the house menu's choices and the camera view.
 * House screens share _houseObj as their owner, and closing them normally runs OnFinishedHouse,
 * which destroys that node and returns to the menu. Furniture placement can leave for the shop
 * instead. Lodging screens and the camera view have their own nodes and endings.
 */
#include "engine/scene/template.h"
#include "game/foundation/dialogs/notation_controller.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/decor/room_changer.h"
#include "game/home/decor/room_theme_changer.h"
#include "game/home/hotel/foster_parent_ui.h"
#include "game/home/hotel/hotel_ui.h"
#include "game/home/placement/interior_changer.h"
#include "game/home/room/room_fsm.h"
#include "game/home/view/view_mode.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/menus/options/option.h"
#include "game/menus/options/screen_settings.h"
#include "game/menus/options/ui_option_extra.h"
#include "game/progress/achievements/achievement.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/transfer/screens/migration_controller.h"
#include "game/save/user/user_data.h"

namespace game {

void RoomFSM::InitHotel() {
  engine::LogInfo("To Hotel");
  OpenScreen<HotelUI>("ui_hotel", "UIHotel", Bind([this](HotelUI& hotel) {
                        const NodeRef screen = hotel.GetNode();
                        // The node is kept in the handler so that closing can destroy the screen
                        // that was opened here.
                        hotel.openHotel(Bind([this, screen] { OnFinishedLodging(screen); }));
                      }));
}

void RoomFSM::InitFosterParent() {
  engine::LogInfo("To FosterParent");
  OpenScreen<FosterParentUI>("ui_fosterparent", "UIFosterParent", Bind([this](FosterParentUI& fosterParent) {
                               const NodeRef screen = fosterParent.GetNode();
                               fosterParent.openFosterParent(Bind([this, screen] { OnFinishedLodging(screen); }));
                               Audio::PlayBGM(Audio::BGM().fosterParent);
                             }));
}

// Common ending of the hotel and the foster parent. The room's music is started again here because
// the foster parent screen puts its own in place.
void RoomFSM::OnFinishedLodging(NodeRef screen) {
  UserData::ReserveAutoSave();
  ReturnToMenu();
  engine::Destroy(screen);
  PlayRoomBGM(/*draw=*/false);
}

void RoomFSM::InitHouse() {
  // Created for every choice, even those whose screen lives elsewhere, so the components have an
  // owner and OnFinishedHouse can end them all alike.
  _houseObj = engine::Node::Create("House");
  const engine::Action finish = Bind(&RoomFSM::OnFinishedHouse);
  switch (_selectHouseConfType) {
    case HouseConfType::Interior:
      return OpenFurniturePlacement();
    case HouseConfType::Pattern:
      return OpenRoomPatterns();
    case HouseConfType::Theme:
      // Themes need their bundles first. Without storage no screen opens, so the house state is
      // ended at once; otherwise the room would wait for a close that never comes.
      if (!Download(AssetBundleDownloadTiming::HomeTheme, Bind(&RoomFSM::OpenRoomThemes))) OnFinishedHouse();
      return;
    case HouseConfType::Achievement:
      _houseObj->Add<Achievement>().OnFinished = finish;
      return AnalyticsUtility::EventScreenVisitAchievement();
    case HouseConfType::Option:
      _houseObj->Add<Option>().OnFinished = finish;
      return AnalyticsUtility::EventScreenVisitOption();
    case HouseConfType::Screen:
      _houseObj->Add<ScreenSettings>().OnFinished = finish;
      // The screen settings are counted as a visit to the options.
      return AnalyticsUtility::EventScreenVisitOption();
    case HouseConfType::Credit:
      OpenNotation("Credits_Title", "Credits_Text");
      return AnalyticsUtility::EventScreenVisitCredit();
    case HouseConfType::License:
      OpenNotation("License_Title", "License_Text");
      return AnalyticsUtility::EventScreenVisitLicense();
    case HouseConfType::CashClear:
      return OpenScreen<UIOptionExtra>("ui_option_extra", "UIOptionExtra",
                                       Bind([finish](UIOptionExtra& screen) { screen.OnBackRoom = finish; }), finish);
    case HouseConfType::Migration:
      return SaveDataMigrationController::StartAsOptionWindow(finish);
  }
}

// Hands the room's furniture, pets and spawn points to the changer, and takes the furniture list
// back when it finishes.
void RoomFSM::OpenFurniturePlacement() {
  InteriorChanger& changer = _houseObj->Add<InteriorChanger>();
  changer._interiorIdList = UserData::GetUserData().GetActiveRoom()->interiorIds;
  changer._interiorList = _interiorList;
  changer._animals = _animals;
  changer._spawnPoints = _spawnPoints;
  changer.OnLoadedResources = Bind(&RoomFSM::StopAnimalCamera);
  // The changer is a component of _houseObj, so the list and IsGoShop have to be read before that
  // node is destroyed.
  changer.OnFinished = Bind([this, &changer] {
    _interiorList = changer._interiorList;
    if (!changer.IsGoShop) return OnFinishedHouse();
    // Going to the shop skips OnFinishedHouse, because that would also return to the menu; the
    // node is therefore destroyed here.
    engine::Destroy(std::exchange(_houseObj, {}));
    GoShopping(ShoppingType::Interior);
  });
  AnalyticsUtility::EventScreenVisitCustomInterior();
}

void RoomFSM::OpenRoomPatterns() {
  RoomChanger& changer = _houseObj->Add<RoomChanger>();
  // The changer starts from the active room's own data id and pattern ids.
  const auto room = UserData::GetUserData().GetActiveRoom();
  changer._roomDataId = room->roomDataId;
  changer._idList = room->roomPatternIds;
  OpenDecorScreen(changer);
  AnalyticsUtility::EventScreenVisitCustomPattern();
}

void RoomFSM::OpenRoomThemes() {
  OpenDecorScreen(_houseObj->Add<RoomThemeChanger>());
  AnalyticsUtility::EventScreenVisitCustomTheme();
}

// The wiring shared by the pattern and theme screens: the whole room comes into view once a screen
// has loaded, and closing it ends the house state.
void RoomFSM::OpenDecorScreen(DecorScreen& screen) {
  screen.OnLoaded = Bind(&RoomFSM::ShowWholeRoom);
  screen.OnFinished = Bind(&RoomFSM::OnFinishedHouse);
}

void RoomFSM::OpenNotation(std::string titleId, std::string textId) {
  // The ids are captured by value, so they remain valid however late the window opens.
  OpenScreen<NotationController>("ui_notation", "UINotation", Bind([this, titleId, textId](NotationController& window) {
                                   Audio::PlayBGM(Audio::BGM().credit, /*loop=*/false);
                                   window.Init(TextData::GetText(titleId), TextData::GetText(textId), std::nullopt,
                                               /*isDispWindow=*/true, /*isFromTitle=*/false);
                                   window.OnFinished = Bind([this] {
                                     // The credit music replaced the room's and plays only once.
                                     // OnFinishedHouse does not touch music, so the room's has to
                                     // be restarted here.
                                     PlayRoomBGM(/*draw=*/false);
                                     OnFinishedHouse();
                                   });
                                 }),
                                 Bind(&RoomFSM::OnFinishedHouse));
}

void RoomFSM::OnFinishedHouse() {
  // The exchange empties the member as the node goes, so no reference to a destroyed node stays
  // behind.
  engine::Destroy(std::exchange(_houseObj, {}));
  ReturnToMenu();
}

void RoomFSM::InitCamera() {
  const NodeRef control = engine::Node::Create("ViewControl");
  // The pet the view ended on becomes the room's selected pet. The state goes straight to Free,
  // and the recording set up below is taken down here.
  const auto finish = [this, control](int petIndex) {
    _animalSelectIndex = petIndex;
    SetNextState(States::Free);
    engine::Destroy(control);
    _mainMenu->DestroyRecording();
  };
  control->Add<ViewMode>().Init({_animals, _camera, _animalCamera, _roomCameras, _mainMenu}, _animalSelectIndex,
                                Bind(finish));
  // Hidden again by the view mode itself when it finishes.
  _mainMenu->ShowCameraInput(true);
  AnalyticsUtility::EventScreenVisitCaretaker();
  _mainMenu->SetupRecording();
}

}  // namespace game
