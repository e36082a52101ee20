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
    if (!tempt && TakeLeave(selectToy)) break;
    if (!_currentFeather) {  // Gone with the scene: nothing to play with any more.
      selectToy = true;
      break;
    }
    const engine::Vec2 direction = FeatherDirection();
    _currentFeather->SetFeatherDirectionEuler(direction.x, direction.y);
    FollowPlay(tempt);
    if (_attackedAnimal) {
      const Report broke;
      co_await OnAttacked(tempt, broke);
      tempt = true;  // The wand never dodges, so the cat's attack always leaves it tempting.
      if (broke.HasCome()) {
        selectToy = true;
        break;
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

bool CatToyFeather::TakeLeave(bool& selectToy) {
  if (_command.Quit) {
    _command.Quit = false;
    return true;
  }
  if (!_command.Select) return false;
  _command.Select = false;
  if (_currentFeather) _currentFeather->StartStandBy();
  selectToy = true;
  return true;
}

void CatToyFeather::FollowPlay(bool& tempt) {
  if (_command.Play == tempt) return;
  tempt = _command.Play;
  if (tempt) {
    _currentFeather->StartTemptaion();
    if (_featherCamera) _featherCamera->ChangeCameraStanceTempt();
  } else {
    _currentFeather->StartStandBy();
    if (_featherCamera) _featherCamera->ChangeCameraStanceStandby();
  }
}

engine::Routine CatToyFeather::OnAttacked(bool lastTempt, Report broke) {
  if (_featherCamera) _featherCamera->ChangeCameraStanceAvoidance();
  co_await OnAvoidanceAnimal();
  if (_featherCamera) _featherCamera->ChangeCameraStanceTempt();
  if (!lastTempt && _currentFeather) _currentFeather->StartTemptaion();
  if (!_currentFeather || !_currentFeather->IsHitted()) co_return;
  // A named callback: a temporary in the awaited call would be destroyed twice.
  const engine::Callback<void(bool)> onBroke = broke.SenderIfTrue();
  co_await DecreaseToyDurable(onBroke);
  // Cleared on a break too: choosing the same wand again keeps its model, and the next sequence must not wear it
  // without a swat of its own.
  if (_currentFeather) _currentFeather->ClearHitted();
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

engine::Routine CatToyFeather::DecreaseToyDurable(engine::Callback<void(bool)> finish) {
  const auto wear = _currentFeather
                        ? WearByAUse<Master::Feather>(UserData::GetFeatherDataList(), _currentFeather->ToyID())
                        : std::nullopt;
  if (!wear) {  // No wand, or one that does not wear.
    if (finish) finish(false);
    co_return;
  }
  UserData::SetFeatherData(wear->record);
  if (_featherHUD) _featherHUD->UpdateDurable();

  if (wear->broke) {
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
  if (finish) finish(wear->broke);
}

}  // namespace game
