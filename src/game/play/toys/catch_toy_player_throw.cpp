#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/report.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_animal.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_hand.h"
#include "game/play/toys/catch_toy_hud.h"
#include "game/play/toys/catch_toy_player.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "game/play/toys/toy_wear.h"
#include "game/save/user/user_data.h"

namespace game {

namespace {

constexpr float kPickUpDrop = 1;  ///< Metres above the hand from which a toy fetched by the player glides in.

/// The player has nothing to do as the catcher turns for home.
void IgnoreReturnStart(CatchToyAnimal&) {}

}  // namespace

engine::Routine CatchToyPlayer::OnToyThrow() {
  // Without a toy the choice opens again, unless the player has just closed it empty-handed: then the top buttons
  // stay, so that he can open it himself or leave.
  if (!_currentToy && !std::exchange(_choiceClosedEmpty, false)) {
    StartRoutine(OnToySelect());
    co_return;
  }
  // A press left from before this round is dropped; one made while the toy glides in and the view turns is kept.
  Command.ThrowStart = false;
  TakeToyIntoHand();
  co_await engine::NextFrame();
  const Report cameraReady;
  ReadyThrowView(cameraReady);
  while (_lockedThrow) co_await engine::NextFrame();
  co_await AwaitThrow(cameraReady);
}

void CatchToyPlayer::ReadyThrowView(const Report& cameraReady) {
  if (_toyHUD) {
    _toyHUD->SetStandbyMode();
    _toyHUD->ChangeCameraMode(true);
  }
  if (_catchToyCamera) {
    _catchToyCamera->StartToyThrowCamera(cameraReady.Sender());
  } else {
    cameraReady.Send();
  }
}

engine::Routine CatchToyPlayer::AwaitThrow(Report cameraReady) {
  enum class Leave { Select, Thrown, Finish } leave = Leave::Finish;
  bool watching = false;
  for (;;) {
    if (cameraReady.HasCome() && _currentToy && _currentToy->IsThrow()) {
      if (!watching) {
        watching = true;
        SetAnimalAttentionTransform(true);
      }
      const Report thrown;
      // A named callback: a temporary in the awaited call would be destroyed twice.
      const ThrowCallback onThrown = thrown.SenderIfTrue();
      co_await OnThrowPhase(onThrown);
      if (thrown.HasCome()) {
        leave = Leave::Thrown;
        break;
      }
      if (_toyHUD) _toyHUD->SetStandbyMode();
    }
    // A press of the throw area with nothing in the hand asks for a toy: the menu has already put its throw buttons
    // away for the throw, which cannot come.
    if (NextAction == NextActionType::Select || (!_currentToy && Command.ThrowStart)) {
      leave = Leave::Select;
      break;
    }
    if (NextAction == NextActionType::Quit || _timeLimit) break;
    PostToyThrow(cameraReady.HasCome());
    co_await engine::NextFrame();
  }
  // The request is taken here, not dropped when the next round begins: the menu may have made it while no round
  // listened (as the toy in hand was being readied) and moved on to the screen that it asked for.
  NextAction = NextActionType::None;
  if (_catchToyCamera) _catchToyCamera->StopToyThrowCamera();
  switch (leave) {
    case Leave::Select:
      StartRoutine(OnToySelect());
      break;
    case Leave::Thrown:
      StartRoutine(OnWaitToyAnimal());
      break;
    case Leave::Finish:
      FinishCatchToy(_timeLimit);
      break;
  }
}

bool CatchToyPlayer::TakeThrowStart() {
  if (!Command.ThrowStart) return false;
  Command.ThrowStart = false;
  if (_toyHUD) _toyHUD->SetDrawMode();
  _throwRange = ThrowRange.x;  // the gauge starts at a tap's power, not at the last throw's
  _throwStandby = true;
  return true;
}

engine::Routine CatchToyPlayer::ChargeThrow() {
  float held = 0;
  while (!_timeLimit) {
    _throwTwist = 0;
    _throwRange = ThrowRange.x + held / ThrowHoldMaxTime * (ThrowRange.y - ThrowRange.x);
    if (!Command.ThrowHold) break;
    held = std::min(held + engine::Time::Delta(), ThrowHoldMaxTime);
    co_await engine::NextFrame();
  }
}

engine::Routine CatchToyPlayer::OnThrowPhase(ThrowCallback thrown) {
  if (!TakeThrowStart()) {
    thrown(false);
    co_return;
  }
  if (_currentToy) _currentToy->SetThrowPitch(-PositiveThrowPitch);
  _throwPosiNega = true;
  co_await engine::NextFrame();
  co_await ChargeThrow();
  if (_currentToy) _currentToy->SetThrowShift(0, 0);
  _throwStandby = false;
  thrown(true);
}

/// What the wait for the catcher carries from frame to frame, and what the pets' answers leave in it.
struct CatchToyPlayer::CatcherWait {
  bool waiting = true;
  bool lottery = false;
  engine::Ref<CatchToyAnimal> lastCatcher;
  engine::Ref<CatchToyAnimal> returning;
  engine::Ref<CatchToyAnimal> decided;
  engine::Vec3 throwPosition;
  engine::Quat throwRotation{1, 0, 0, 0};
  float collect = 0;
  float focus = 0;
  bool firstCamera = true;
  bool placedOnCatch = false;
  bool guideShown = false;
};

engine::Routine CatchToyPlayer::OnWaitToyAnimal() {
  if (!_toyManager || !_currentToy) {
    StartRoutine(OnToyThrow());
    co_return;
  }
  const auto wait = std::make_shared<CatcherWait>();
  ThrowForCatcher(wait);
  while (wait->waiting && _currentToy) {
    TakeCatcherAnswer(wait);
    FollowThrownToy(*wait);
    if (_currentToy->IsCatched()) {
      OnToyHeldByPet(*wait);
    } else if (CountDownToPickUp(*wait)) {
      wait->returning = {};
      break;
    }
    co_await engine::NextFrame();
  }

  if (Command.OnPickEnd) Command.OnPickEnd();
  if (_toyHUD && wait->guideShown) _toyHUD->ShowPickupGuide(false);
  if (_catchToyCamera) _catchToyCamera->ReverseCamera();
  if (_toyHUD) _toyHUD->ChangeCameraMode(true);

  const engine::Ref<CatchToyAnimal> returning = wait->waiting ? engine::Ref<CatchToyAnimal>() : wait->returning;
  if (returning) {
    co_await ReceiveToyFromPet(returning);
  } else {
    co_await PickUpToyYourself();
  }
}

engine::Callback<void(CatchToyAnimal*, bool)> CatchToyPlayer::AnswerOfCatcher(
    const std::shared_ptr<CatcherWait>& wait) {
  return engine::Unowned([wait](CatchToyAnimal* pet, bool again) {
    if (again) {
      wait->lottery = true;
      wait->lastCatcher = pet;
    } else {
      wait->waiting = false;
      wait->returning = pet;
    }
  });
}

void CatchToyPlayer::ThrowForCatcher(const std::shared_ptr<CatcherWait>& wait) {
  wait->collect = CollectTime;
  wait->focus = FocusWaitTargetTime;
  wait->decided = _toyManager->ThrowToy(_currentToy, _throwRange, IgnoreReturnStart, AnswerOfCatcher(wait));
  if (const engine::Ref<engine::Camera> mainCamera = engine::Camera::Main()) {
    wait->throwPosition = mainCamera->GetNode().Position();
    wait->throwRotation = mainCamera->GetNode().Rotation();
  }
  _toyManager->SetBasePositionToAnimals(wait->throwPosition, wait->throwRotation, wait->decided);
  if (_toyHUD) _toyHUD->SetThrowMode();
  if (Command.OnPickStart) Command.OnPickStart();
}

void CatchToyPlayer::TakeCatcherAnswer(const std::shared_ptr<CatcherWait>& wait) {
  if (!wait->lottery) return;
  wait->decided =
      _toyManager->LotteryDecideAnimal(_currentToy, wait->lastCatcher, IgnoreReturnStart, AnswerOfCatcher(wait));
  _toyManager->SetBasePositionToAnimals(wait->throwPosition, wait->throwRotation, wait->decided);
  wait->lastCatcher = {};
  wait->lottery = false;
}

void CatchToyPlayer::FollowThrownToy(CatcherWait& wait) {
  wait.focus -= engine::Time::Delta();
  if (wait.focus <= 0 && _catchToyCamera) {
    wait.throwRotation = _catchToyCamera->FocusThrowDirectionForTarget(_currentToy->GetNode(), !_toyCamera);
  }
  if (!_currentToy->IsCanCatch()) return;
  bool change = Command.CameraChange;
  Command.CameraChange = false;
  if (wait.firstCamera) {
    wait.firstCamera = false;
    if (_toyCamera) {
      _toyCamera = false;
      change = true;
    }
  }
  if (change) {
    const bool was = _toyCamera;
    if (_catchToyCamera)
      was ? _catchToyCamera->ReverseCamera() : _catchToyCamera->StartFocusToyCamera(_currentToy->GetNode());
    if (_toyHUD) _toyHUD->ChangeCameraMode(was);
    SetToyCamera(!was);
  }
}

void CatchToyPlayer::OnToyHeldByPet(CatcherWait& wait) {
  if (_toyHUD && wait.guideShown) _toyHUD->ShowPickupGuide(false);
  wait.guideShown = false;
  if (!wait.placedOnCatch) {
    wait.placedOnCatch = true;
    _toyManager->SetBasePositionToAnimals(wait.throwPosition, wait.throwRotation, wait.decided);
  }
}

bool CatchToyPlayer::CountDownToPickUp(CatcherWait& wait) {
  if (wait.collect > 0) {
    wait.collect -= engine::Time::Delta();
    if (wait.collect <= 0 && _toyHUD) {
      _toyHUD->ShowPickupGuide(true);
      wait.guideShown = true;
    }
    return false;
  }
  return std::exchange(Command.ForciblyPick, false);
}

engine::Routine CatchToyPlayer::PickUpToyYourself() {
  if (_currentToy) {
    // The pet has let go of it, or it lies where nobody fetches it: the player walks over and picks it up.
    for (const engine::Ref<CatchToyAnimal>& pet : _toyManager->PlayingAnimals()) {
      if (pet->FollowToy() == _currentToy && _currentToy->IsCatched()) pet->DoReleaseObject();
    }
    if (_currentToy->IsCatched()) _currentToy->DoRelease();
    if (_throwIdleLocation) {
      _currentToy->GetNode().SetPosition(_throwIdleLocation->Position() + engine::Vec3{0, kPickUpDrop, 0});
    }
    TakeToyIntoHand();
  }
  const Report broke;
  co_await DecreaseToyDurable(broke.SenderIfTrue());
  GoOnAfterReturn(broke.HasCome(), /*tellReceiveEnd=*/true);
}

engine::Routine CatchToyPlayer::ReceiveToyFromPet(engine::Ref<CatchToyAnimal> returning) {
  const Report arrived, stroked, broke;
  returning->SetAttentionTransform(_throwIdleLocation);
  if (_catchToyCamera) _catchToyCamera->StartReceiveToyCamera(returning->GetNode(), arrived.Sender());
  if (_catchToyCamera) co_await arrived;
  if (_toyHUD) _toyHUD->SetReceiveMode();
  // Named callbacks: a temporary in the awaited call would be destroyed twice.
  const engine::Callback<void(bool)> onStroked = stroked.SenderIfTrue(), onBroke = broke.SenderIfTrue();
  co_await OnSimpleStroke(returning, true, onStroked);
  if (Command.OnReceiveEnd) Command.OnReceiveEnd();
  if (_currentToy) _toyManager->GiveRewards(*_currentToy, _throwPosiNega, stroked.HasCome(), returning);
  if (returning) {
    returning->DoReleaseObject();
    returning->SetAttentionTransform({});
  }
  TakeToyIntoHand();
  if (_catchToyCamera) _catchToyCamera->StartReverseToyCamera();
  if (_currentToy) _toyManager->IncreaseGratificationPoint(*_currentToy);
  co_await DecreaseToyDurable(onBroke);
  GoOnAfterReturn(broke.HasCome(), /*tellReceiveEnd=*/false);
}

void CatchToyPlayer::GoOnAfterReturn(bool broke, bool tellReceiveEnd) {
  if (_timeLimit) return FinishCatchToy(true);
  if (broke) return StartRoutine(OnToySelect());
  if (tellReceiveEnd && Command.OnReceiveEnd) Command.OnReceiveEnd();
  StartRoutine(OnToyThrow());
}

engine::Routine CatchToyPlayer::OnSimpleStroke(engine::Ref<CatchToyAnimal> pet, bool strokeEnable,
                                               engine::Callback<void(bool)> finish) {
  Command.Stroke = false;
  Command.Take = false;
  if (!_timeLimit && Command.OnStrokeStart) Command.OnStrokeStart(strokeEnable);
  const auto strokes = std::make_shared<int>(0);
  const Report complete;
  const int needed = StrokeContinueCnt;
  bool began = false;
  while (!complete.HasCome()) {
    if (began || (!Command.Take && !_timeLimit)) {
      if (strokeEnable && _toyHand && Command.Stroke && pet) {
        Command.Stroke = false;
        _toyHand->VisibleHand(pet->GetStrokeTransform());
        if (!began) {
          began = true;
          _toyHand->OnStroke(engine::Unowned([strokes, complete, needed] {
            if (++*strokes < needed) return true;
            complete.Send();
            return false;
          }));
        }
      }
      co_await engine::NextFrame();
    } else {
      Command.Take = false;
      break;
    }
  }
  if (_toyHand) _toyHand->VisibleHand({});
  if (finish) finish(complete.HasCome());
}

engine::Routine CatchToyPlayer::DecreaseToyDurable(ThrowCallback broke) {
  const auto wear =
      _currentToy ? WearByAUse<Master::ThrowToy>(UserData::GetThrowToyDataList(), _currentToy->ToyID()) : std::nullopt;
  if (wear) UserData::SetThrowToyData(wear->record);
  const bool isBroken = wear && wear->broke, emptyStock = wear && wear->usedUp;
  if (_toyHUD) _toyHUD->UpdateDurable();
  const Report closed;
  if (isBroken) {
    if (Command.OnToyBreak) Command.OnToyBreak();
    co_await engine::NextFrame();
    if (_toyHUD) _toyHUD->StartBreakToyDialog(emptyStock, closed.Sender());
    if (_toyHUD) co_await closed;
  }
  if (broke) broke(isBroken);
}

}  // namespace game
