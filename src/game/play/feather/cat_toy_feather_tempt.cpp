// The main loop of feather play: rest and tempt, the cat's attack, and the wear of the wand.

#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/report.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/cat_toy_feather_animal.h"
#include "game/play/feather/cat_toy_feather_camera.h"
#include "game/play/feather/cat_toy_feather_hud.h"
#include "game/play/feather/cat_toy_feather_object.h"
#include "game/play/toys/toy_wear.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {

void CatToyFeather::RunPlayCallbacks() {
  if (_command.Play) {
    if (_command.OnPlayStart) std::exchange(_command.OnPlayStart, {})();
  } else if (_command.OnPlayEnd) {
    std::exchange(_command.OnPlayEnd, {})();
  }
}

engine::Routine CatToyFeather::OnTemptAnimal() {
  if (!_currentFeather) {
    StartRoutine(OnFeatherSelect());
    co_return;
  }
  if (_featherAnimal) _featherAnimal->SetFeatherToy(_currentFeather);
  co_await engine::NextFrame();

  bool tempt = false;
  bool selectToy = false;
  if (_currentFeather) _currentFeather->StartStandBy();
  if (_featherCamera) _featherCamera->ChangeCameraStanceStandby();

  for (;;) {
    RunPlayCallbacks();
    if (!tempt) {
      if (_command.Quit) {
        _command.Quit = false;
        break;
      }
      if (_command.Select) {
        _command.Select = false;
        if (_currentFeather) _currentFeather->StartStandBy();
        selectToy = true;
        break;
      }
    }
    if (!_currentFeather) {  // Gone with the scene: nothing to play with any more.
      selectToy = true;
      break;
    }
    const engine::Vec2 direction = FeatherDirection();
    _currentFeather->SetFeatherDirectionEuler(direction.x, direction.y);

    if (_command.Play != tempt) {
      tempt = _command.Play;
      if (tempt) {
        _currentFeather->StartTemptaion();
        if (_featherCamera) _featherCamera->ChangeCameraStanceTempt();
      } else {
        _currentFeather->StartStandBy();
        if (_featherCamera) _featherCamera->ChangeCameraStanceStandby();
      }
    }

    if (_attackedAnimal) {
      if (_featherCamera) _featherCamera->ChangeCameraStanceAvoidance();
      const bool lastTempt = tempt;
      co_await OnAvoidanceAnimal();
      tempt = true;  // The wand never dodges, so the cat's attack always leaves it tempting.
      if (_featherCamera) _featherCamera->ChangeCameraStanceTempt();
      if (!lastTempt && _currentFeather) _currentFeather->StartTemptaion();
      if (_currentFeather && _currentFeather->IsHitted()) {
        const auto broke = std::make_shared<bool>(false);
        co_await DecreaseToyDurable(broke);
        // Cleared on a break too: choosing the same wand again keeps its model, and the next sequence must not
        // wear it without a swat of its own.
        if (_currentFeather) _currentFeather->ClearHitted();
        if (*broke) {
          selectToy = true;
          break;
        }
      }
    }
    if (_featherCamera && _featherAnimal) _featherCamera->SetTemptValue(_featherAnimal->TemptValue());
    co_await engine::NextFrame();
  }

  if (selectToy) {
    StartRoutine(OnFeatherSelect());
    co_return;
  }
  co_await FinishFeatherToy();
  if (_finishNotify) std::exchange(_finishNotify, {})();
}

engine::Routine CatToyFeather::OnAvoidanceAnimal() {
  co_await engine::NextFrame();
  while (_attackedAnimal) {
    if (_currentFeather) {
      const engine::Vec2 direction = FeatherDirection();
      _currentFeather->SetFeatherDirectionEuler(direction.x, direction.y);
    }
    co_await engine::NextFrame();
  }
  if (_currentFeather) {
    _currentFeather->ClearAvoidance();
    if (_featherAnimal) _featherAnimal->GiveReward(_currentFeather->ToyID());
  }
  UserData::AddAchievementCount(AchievementType::FeatherPunch, 1);
  AnalyticsUtility::EventGameplayInfoFeatherPunchCount();
  UserData::AnalyticsUserData().AddFeatherPunch(1);
}

engine::Routine CatToyFeather::DecreaseToyDurable(std::shared_ptr<bool> broke) {
  *broke = false;
  if (!_currentFeather) co_return;
  const auto wear = WearByAUse<Master::Feather>(UserData::GetFeatherDataList(), _currentFeather->ToyID());
  if (!wear) co_return;  // A wand that does not wear.
  UserData::SetFeatherData(wear->record);
  *broke = wear->broke;
  if (_featherHUD) _featherHUD->UpdateDurable();

  if (*broke) {
    if (_command.OnToyBreak) _command.OnToyBreak();
    // The wand rests, and the camera with it: from there the whole cat shows above the question.
    if (_currentFeather) _currentFeather->StartStandBy();
    if (_featherCamera) _featherCamera->ChangeCameraStanceStandby();
    co_await engine::NextFrame();
    if (_featherHUD) {
      const Report closed;
      _featherHUD->StartBreakToyDialog(wear->usedUp, closed.Sender());
      co_await closed;
    }
  }
}

}  // namespace game
