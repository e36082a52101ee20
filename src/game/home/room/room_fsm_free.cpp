#include "engine/runtime/unused_memory.h"
#include "game/content/app_system.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/widgets/gestures.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/menus/status/pet_info_manager.h"
#include "game/pet/body/animal_controller.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/login_bonus/login_bonus.h"
#include "game/progress/tutorial/room_tutorial.h"
#include "game/save/clock_span.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The player is asked for a review once, after so many days of play.
constexpr int kReviewDay = 7;

}  // namespace

void RoomFSM::InitFree() {
  bool showsHint = false;
  if (_tutorial) {
    engine::Node::Create("FirstTouch").Add<FirstTouchTutorial>().Init(Bind([this] { _tutorial = false; }));
  } else {
    _mainMenu->FinishTutorial();
    _mainMenu->PetinfoManager()->SetInputEnable(true);
    if (UserData::IsNewDate()) return BeginNewDay();
    showsHint = CheckNeedHints();
    SetMainMenuFlags();
  }

  _checkMinutes = -1;
  _nextState = showsHint ? States::TutorialNotice : States::Free;
  _mainMenu->UpdateAnimalStatus();
  ShowDirt();
  // The tutorial leads through the menu, so notices wait until it is over.
  if (showsHint || (!_tutorial && (CheckContentsRelease() || CheckAchievement()))) _mainMenu->Hide();

  StartAnimalCamera();
  for (int i = 0; i < _animalCnt; ++i) {
    if (const auto body = BodyAt(i)) body->SetIgnoreAlphaSetting(false);
  }
  const bool staysFree = NextState() == States::Free && _nextState == States::Free;
  if (staysFree) {
    if (std::exchange(_initMenuWindow, false)) _mainMenu->InitMenuWindow();
    engine::ReleaseUnusedMemory();  // What the activity destroyed.
  }

  _mainMenu->ShowCameraInput(true);
  _mainMenu->SwipeInput->SetEnabled(true);
  _mainMenu->TouchInput->SetEnabled(true);
  if (!_tutorial && !_tutorial2nd) AndroidBackKey::Add(ExitApplication);
  AnalyticsUtility::EventScreenVisitMainRoom();
}

void RoomFSM::ExecFree() {
  if (_tutorial) return;
  if (_nextState != States::Free) return SetNextState(_nextState);

  const auto minutes = static_cast<int>(ClockSpan::WholeMinutes(static_cast<std::int64_t>(StateTime())));
  if (std::exchange(_checkMinutes, minutes) != minutes) PassTime();
  _mainMenu->OnFreeCameraInput(_animalCamera);
}

void RoomFSM::FinFree() {
  AndroidBackKey::Remove(ExitApplication);
  if (_animalCamera) _animalCamera->CameraRotateDelta = {};
  _mainMenu->ShowCameraInput(false);
}

void RoomFSM::ShowDirt() const {
  for (int i = 0; i < _animalCnt; ++i) {
    const PetData pet = PetDataAt(i);
    if (const auto body = BodyAt(i); body && pet) body->SetCleanValue(pet->data.clean);
  }
}

/// On the first frame of a stay this charges the minutes of the activity that has just ended, at its rates.
void RoomFSM::PassTime() {
  const std::int64_t minutesSinceStart = ClockSpan::WholeMinutes(UserData::DiffTimeSnapShot());
  for (const PetData& pet : UserData::GetAnimalDatas()) pet->CalcTimeParamFromStart(minutesSinceStart);
  UserData::PlayingAction = PointActionType::None;
}

void RoomFSM::BeginNewDay() {
  UserDataAccessor& user = UserData::GetUserData();
  UserData::UnlockSave();
  _nextState = States::LoginBonus;
  if (user.data.activeDays > 0) user.ResetAnimalARactionCount();
  ++user.data.activeDays;
  _mainMenu->Hide();
  AnalyticsUtility::SendAchievementData(UserData::AnalyticsUserData().data);
}

void RoomFSM::InitLoginBonus() {
  UserDataAccessor& user = UserData::GetUserData();
  ++user.data.loginDateCount;
  for (const PetData& pet : user.AnimalDatas()) pet->ResetExpLimit();

  const NodeRef holder = engine::Node::Create("LoginBonus");
  LoginBonus& bonus = holder->Add<LoginBonus>();
  bonus.LoginDate = user.data.loginDateCount;
  bonus.OnFinished = Bind([this, holder] {
    engine::Destroy(holder);
    OnFinishedLoginBonus();
  });
}

void RoomFSM::OnFinishedLoginBonus() {
  UserSaveData& user = UserData::GetUserData().data;
  if (user.isRequest || user.activeDays < kReviewDay) return ReturnToMenu();
  user.isRequest = true;
  UserData::ReserveAutoSave();
  AppSystem::RequestReview(Bind(&RoomFSM::ReturnToMenu));
}

/// What the activity earned is saved at once; the menu comes back only once every notice that waits has been read, so
/// that it does not flash up under the first.
void RoomFSM::ReturnToMenu() {
  UserData::DoReserveAutoSave();
  _initMenuWindow = true;
  SetNextState(States::Free);
}

}  // namespace game
