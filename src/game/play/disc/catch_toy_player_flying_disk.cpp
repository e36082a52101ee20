/*
 * Runs the player's round of disc play as a chain of routines: charge, throw, wait for the disc,
 * take it back, wear it, then throw again, choose another disc or finish. The routines share
 * `_currentToy`, which can go while they wait, so they check it again after a wait. Flight, fouls
 * and the calls to the pets are left to the manager on the same object, and its answers come back
 * through reports that the routines await.
 */
#include "game/play/disc/catch_toy_player_flying_disk.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/asset_bundle_utils.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/report.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/catch_toy_hud_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/toy_wear.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(CatchToyPlayer_FlyingDisk);

namespace {

constexpr float kStandbyInterval = 1;  ///< Seconds between two calls of the pets to their stand-by places.

// Null for an empty reference and also for a toy that is not a flying disc.
engine::Ref<CatchObjectToy_FlyingDisk> AsDisc(const engine::Ref<CatchObjectToy>& toy) {
  return toy ? engine::Ref<CatchObjectToy_FlyingDisk>(dynamic_cast<CatchObjectToy_FlyingDisk*>(toy.Get()))
             : engine::Ref<CatchObjectToy_FlyingDisk>();
}

}  // namespace

void CatchToyPlayer_FlyingDisk::OnStart() { _flyingDiskManager = GetNode().Get<FlyingDiskManager>(); }

void CatchToyPlayer_FlyingDisk::StartToyPlayer(engine::Action finishNotify) {
  _finishNotify = std::move(finishNotify);
  _timeLimit = false;
  // The HUD learns of the competition before the routines start, as its quit question picks its
  // text by that.
  if (_flyingDiskManager && _flyingDiskManager->IsGame()) {
    if (auto* hud = dynamic_cast<CatchToyHUD_FlyingDisk*>(_toyHUD.Get())) hud->SetGameMode();
  }
  StartRoutine(OnChangeThrowLocation());
  StartRoutine(OnInitializeToySelect());
}

void CatchToyPlayer_FlyingDisk::CallTimeLimit() {
  // The HUD closes an open quit question first; then the base class handles the end of the time.
  if (auto* hud = dynamic_cast<CatchToyHUD_FlyingDisk*>(_toyHUD.Get())) hud->CallTimeLimit();
  CatchToyPlayer::CallTimeLimit();
}

engine::Quat CatchToyPlayer_FlyingDisk::GetThrowRotation() const {
  if (_catchToyCamera) return _catchToyCamera->GetThrowRotation();
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // Only the yaw of the main camera counts, so a camera pitched by 20 degrees and turned by 90
  // gives a level direction at 90. Without a camera it is 0.
  return engine::Euler(0, camera ? engine::EulerAngles(camera->GetNode().Rotation()).y : 0, 0);
}

bool CatchToyPlayer_FlyingDisk::IsFoul() const { return _currentToy && _currentToy->IsFoul(); }

engine::Routine CatchToyPlayer_FlyingDisk::OnFoulProcess() {
  if (!_flyingDiskManager) co_return;
  const Report handled;
  // The manager gets the sending end of the report, and the routine sleeps until it is sent.
  _flyingDiskManager->FoulProcess(AsDisc(_currentToy), handled.Sender());
  co_await handled;
}

void CatchToyPlayer_FlyingDisk::SetRewardState() {
  if (_currentToy) engine::Destroy(_currentToy->GetNode());
  // The emptied reference is what makes a routine still waiting on the disc stop at its next
  // check.
  _currentToy = {};
}

engine::Routine CatchToyPlayer_FlyingDisk::LoadAssetBundle(
    int toyId, engine::Callback<void(std::shared_ptr<engine::Template>)> loaded) {
  return AssetBundleUtils::WaitForModel(&AssetBundleUtils::LoadThrowFlyingDiscCacheLoader, _toyCache, toyId,
                                        std::move(loaded));
}

void CatchToyPlayer_FlyingDisk::SetAnimalAttentionTransform(bool) {
  if (_flyingDiskManager) _flyingDiskManager->SetAttentionTransformToAnimals({});
}

engine::Routine CatchToyPlayer_FlyingDisk::OnThrowPhase(ThrowCallback thrown) {
  // Without a throw start to take, the phase ends at once and reports that nothing was thrown.
  if (!TakeThrowStart()) {
    thrown(false);
    co_return;
  }
  co_await engine::NextFrame();
  if (_currentToy) _currentToy->SetThrowPitch(PositiveThrowPitch);
  co_await ChargeThrow();
  if (_currentToy) _currentToy->SetThrowShift(_throwTwist, 0);
  _throwStandby = false;
  // If the time ran out during the charge, this reports false, so the charged throw does not count
  // as made.
  thrown(!_timeLimit);
}

void CatchToyPlayer_FlyingDisk::PostToyThrow(bool cameraReady) {
  if (!cameraReady) {
    // Until the camera is ready the countdown is held at its full length. With frames of 0.25
    // seconds, the pets are first called on the fourth frame after that.
    _resetStandbyLocation = kStandbyInterval;
    return;
  }
  _resetStandbyLocation -= engine::Time::Delta();
  if (_resetStandbyLocation <= 0) {
    if (_flyingDiskManager) _flyingDiskManager->SetStandbyPositionToAnimals();
    _resetStandbyLocation = kStandbyInterval;
  }
}

void CatchToyPlayer_FlyingDisk::DiscIntoHand() {
  if (_currentToy) {
    _currentToy->DoCatch(CatchObjectToy::kHandCatcher, _throwIdleLocation, /*isRelative=*/false, /*warp=*/false);
  }
}

engine::Routine CatchToyPlayer_FlyingDisk::WaitForDisc(std::shared_ptr<engine::Ref<CatchToyAnimal>> returning) {
  const Report ended;
  const engine::Ref<CatchObjectToy_FlyingDisk> disc = AsDisc(_currentToy);
  // The callback holds its own shares of the report and of the result, so both still exist if it
  // comes after this wait has ended.
  _flyingDiskManager->ThrowToy(disc, _throwRange, engine::Unowned([ended, returning](CatchToyAnimal* pet, bool) {
                                 *returning = pet;
                                 ended.Send();
                               }));
  if (_toyHUD) _toyHUD->SetThrowMode();
  double deadline = 0;
  while (!ended.HasCome() && _currentToy) {
    // While a pet has the disc, neither a foul nor the deadline ends the wait, only the manager's
    // report or the loss of the disc.
    if (!_currentToy->IsCatched()) {
      if (_currentToy->IsFoul()) break;
      // Zero means that the disc has not been seen on the ground. The first touch sets the
      // deadline once: touching at 10 with a `CollectTime` of 2 ends the wait just after 12.
      if (deadline <= 0) {
        if (_currentToy->IsTouchGround()) deadline = engine::Time::Now() + CollectTime;
      } else if (engine::Time::Now() > deadline) {
        break;
      }
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CatchToyPlayer_FlyingDisk::OnWaitToyAnimal() {
  if (!_flyingDiskManager || !_currentToy) {
    StartRoutine(OnToyThrow());
    co_return;
  }
  const auto returning = std::make_shared<engine::Ref<CatchToyAnimal>>();
  co_await WaitForDisc(returning);
  if (!_currentToy) co_return;
  // Read from the disc and not from the report, since the wait can end without one.
  const bool caught = _currentToy->IsCatched();
  if (!caught) {
    if (_currentToy->IsFoul()) {
      if (CommandDisk.OnFoul) CommandDisk.OnFoul();
      co_await OnFoulProcess();
    } else {
      _flyingDiskManager->ForceCollectToy(AsDisc(_currentToy));
    }
  }
  const engine::Ref<CatchToyAnimal> pet = *returning;
  // `pet` is empty if no pet was reported, even for a caught disc.
  co_await OnDiscBack(caught, pet);
}

engine::Routine CatchToyPlayer_FlyingDisk::OnDiscBack(bool caught, engine::Ref<CatchToyAnimal> pet) {
  if (!caught) {
    if (_timeLimit && _catchToyCamera) _catchToyCamera->StopToyThrowCamera();
  } else if (!pet) {
    // A caught disc that no pet brings skips the stroke, the records and the wear, and throwing
    // goes on.
    if (Command.OnReceiveEnd) Command.OnReceiveEnd();
    StartRoutine(OnToyThrow());
    co_return;
  } else {
    const Report stroked;
    co_await ReceiveDisc(pet, stroked);
    if (!_currentToy) co_return;
    RecordCatch(pet, stroked.HasCome());
  }

  // Misses and fouls cost a use too, as this runs for them as well. The worn record is saved
  // before the HUD is told to refresh.
  const auto wear = WearByAUse<Master::Disc>(UserData::GetDiscDataList(), _currentToy->ToyID());
  if (wear) UserData::SetDiscData(wear->record);
  if (_toyHUD) _toyHUD->UpdateDurable();
  _flyingDiskManager->IncreaseGratificationPoint(*_currentToy);

  // The end of the time goes before a break: a disc that broke on the last throw opens no dialog.
  // A foul disc is not put back into the hand.
  if (_timeLimit) {
    if (!_currentToy->IsFoul()) DiscIntoHand();
    FinishCatchToy(true);
  } else if (wear && wear->broke) {
    co_await OnDiscBroke(wear->usedUp);
  } else {
    if (Command.OnReceiveEnd) Command.OnReceiveEnd();
    StartRoutine(OnToyThrow());
  }
}

engine::Routine CatchToyPlayer_FlyingDisk::ReceiveDisc(engine::Ref<CatchToyAnimal> pet, Report stroked) {
  if (_catchToyCamera) {
    const Report arrived;
    _catchToyCamera->StartReceiveToyCamera(pet->GetNode(), arrived.Sender());
    co_await arrived;
  }
  if (_toyHUD) _toyHUD->SetReceiveMode();
  // A disc whose result is a failure is still received, but without a stroke.
  const bool strokeEnable = _currentToy && _currentToy->ResultType() != CatchObjectToy::RESULTTYPE::FAILED;
  // A named callback: a temporary in the awaited call would be destroyed twice.
  const engine::Callback<void(bool)> onStroked = stroked.SenderIfTrue();
  co_await OnSimpleStroke(pet, strokeEnable, onStroked);
}

void CatchToyPlayer_FlyingDisk::RecordCatch(engine::Ref<CatchToyAnimal> pet, bool stroked) {
  // The reward is for free play only, while the distance below is recorded in the competition too.
  // The level keeps its default if the disc has no master record.
  if (pet && !_flyingDiskManager->IsGame()) {
    ThrowToyParam level;
    if (const auto master = Master::Disc::GetParam(_currentToy->ToyID())) level.lv = master->lv;
    pet->GiveReward(level, _throwPosiNega, stroked, /*current=*/true);
  }
  // The pet lets go only after its reward has been given.
  if (pet) pet->DoReleaseObject();
  const float distance = _currentToy->GetCatchedRange();
  UserData::AddAchivementValue(AchievementType::DiscDistance, distance);
  AnalyticsUtility::EventGameplayInfoFlyingDiskDistance(distance);
  UserData::AnalyticsUserData().AddDiscDistance(distance);
  if (_catchToyCamera) {
    // The view goes one of three ways: it stops when the time is up, turns back after an ordinary
    // catch, or is left to the manager when the disc is at a warning foul.
    if (_timeLimit) {
      _catchToyCamera->StopToyThrowCamera();
    } else if (!_currentToy->IsWarningFoul()) {
      _catchToyCamera->StartReverseToyCamera();
    } else {
      _flyingDiskManager->WarningFoulPosition(AsDisc(_currentToy));
    }
  }
}

engine::Routine CatchToyPlayer_FlyingDisk::OnDiscBroke(bool emptyStock) {
  DiscIntoHand();
  if (Command.OnToyBreak) Command.OnToyBreak();
  co_await engine::NextFrame();
  if (_toyHUD) {
    const Report closed;
    _toyHUD->StartBreakToyDialog(emptyStock, closed.Sender());
    // The choice of another disc must not open before the player has closed the dialog.
    co_await closed;
  }
  StartRoutine(OnToySelect());
}

void CatchToyPlayer_FlyingDisk::FinishCatchToy(bool timeLimit) {
  // Quitting by hand asks first, and the callback ends play or resumes throwing. With the time up,
  // or without a HUD, play ends at once.
  if (!timeLimit && _toyHUD) {
    if (CommandDisk.OnFinishDialog) CommandDisk.OnFinishDialog();
    _toyHUD->FinishCatchToyHUD(Bind([this](bool finish) {
      if (!finish) {
        if (CommandDisk.OnFinishDialogBack) CommandDisk.OnFinishDialogBack();
        return StartRoutine(OnToyThrow());
      }
      _toyCache->Terminate();
      if (_flyingDiskManager) _flyingDiskManager->CallManualQuit();
      // The notify is emptied before it is called, so that play reports its end once however many
      // ways lead here.
      if (_finishNotify) std::exchange(_finishNotify, {})();
    }));
    return;
  }
  // An empty notify means that the end has already been told, or that nobody waits for it.
  if (!_finishNotify) return;
  _toyCache->Terminate();
  std::exchange(_finishNotify, {})();
}

}  // namespace game
