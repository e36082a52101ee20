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

}  // namespace

engine::Routine CatchToyPlayer::OnToyThrow() {
  const Report cameraReady;
  const auto thrown = std::make_shared<std::optional<bool>>();
  const ThrowCallback onThrown = engine::Unowned([thrown](bool made) { *thrown = made; });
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
  if (_toyHUD) {
    _toyHUD->SetStandbyMode();
    _toyHUD->ChangeCameraMode(true);
  }
  if (_catchToyCamera) {
    _catchToyCamera->StartToyThrowCamera(cameraReady.Sender());
  } else {
    cameraReady.Send();
  }
  while (_lockedThrow) co_await engine::NextFrame();

  enum class Leave { Select, Thrown, Finish } leave = Leave::Finish;
  bool watching = false;
  for (;;) {
    if (cameraReady.HasCome() && _currentToy && _currentToy->IsThrow()) {
      if (!watching) {
        watching = true;
        SetAnimalAttentionTransform(true);
      }
      thrown->reset();
      co_await OnThrowPhase(onThrown);
      if (thrown->value_or(false)) {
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

engine::Routine CatchToyPlayer::OnWaitToyAnimal() {
  struct Wait {
    bool waiting = true;
    bool lottery = false;
    engine::Ref<CatchToyAnimal> lastCatcher;
    engine::Ref<CatchToyAnimal> returning;
  };
  const auto wait = std::make_shared<Wait>();
  const auto onFinish = engine::Unowned([wait](CatchToyAnimal* pet, bool again) {
    if (again) {
      wait->lottery = true;
      wait->lastCatcher = pet;
    } else {
      wait->waiting = false;
      wait->returning = pet;
    }
  });
  const CatchToyAnimal::ReturnStartNotify onReturn = engine::Unowned([](CatchToyAnimal&) {});
  const auto broke = std::make_shared<bool>(false);
  const ThrowCallback onBroke = engine::Unowned([broke](bool value) { *broke = value; });
  const auto stroked = std::make_shared<bool>(false);
  const engine::Callback<void(bool)> onStroked = engine::Unowned([stroked](bool done) { *stroked = done; });
  const Report arrived;
  engine::Ref<CatchToyAnimal> decided, returning;
  const engine::Ref<engine::Camera> mainCamera = engine::Camera::Main();
  if (!_toyManager || !_currentToy) {
    StartRoutine(OnToyThrow());
    co_return;
  }
  float collect = CollectTime;
  float focus = FocusWaitTargetTime;
  bool firstCamera = true;
  bool placedOnCatch = false;
  bool guideShown = false;

  decided = _toyManager->ThrowToy(_currentToy, _throwRange, onReturn, onFinish);
  const engine::Vec3 throwPosition = mainCamera ? mainCamera->GetNode().Position() : engine::Vec3{};
  engine::Quat throwRotation = mainCamera ? mainCamera->GetNode().Rotation() : engine::Quat{1, 0, 0, 0};
  _toyManager->SetBasePositionToAnimals(throwPosition, throwRotation, decided);
  if (_toyHUD) _toyHUD->SetThrowMode();
  if (Command.OnPickStart) Command.OnPickStart();

  while (wait->waiting && _currentToy) {
    if (wait->lottery) {
      decided = _toyManager->LotteryDecideAnimal(_currentToy, wait->lastCatcher, onReturn, onFinish);
      _toyManager->SetBasePositionToAnimals(throwPosition, throwRotation, decided);
      wait->lastCatcher = {};
      wait->lottery = false;
    }
    focus -= engine::Time::Delta();
    if (focus <= 0 && _catchToyCamera) {
      throwRotation = _catchToyCamera->FocusThrowDirectionForTarget(_currentToy->GetNode(), !_toyCamera);
    }
    if (_currentToy->IsCanCatch()) {
      bool change = Command.CameraChange;
      Command.CameraChange = false;
      if (firstCamera) {
        firstCamera = false;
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
    if (_currentToy->IsCatched()) {
      if (_toyHUD && guideShown) _toyHUD->ShowPickupGuide(false);
      guideShown = false;
      if (!placedOnCatch) {
        placedOnCatch = true;
        _toyManager->SetBasePositionToAnimals(throwPosition, throwRotation, decided);
      }
      co_await engine::NextFrame();
      continue;
    }
    if (collect > 0) {
      collect -= engine::Time::Delta();
      if (collect <= 0 && _toyHUD) {
        _toyHUD->ShowPickupGuide(true);
        guideShown = true;
      }
    } else if (Command.ForciblyPick) {
      Command.ForciblyPick = false;
      wait->returning = {};
      break;
    }
    co_await engine::NextFrame();
  }

  if (Command.OnPickEnd) Command.OnPickEnd();
  if (_toyHUD && guideShown) _toyHUD->ShowPickupGuide(false);
  if (_catchToyCamera) _catchToyCamera->ReverseCamera();
  if (_toyHUD) _toyHUD->ChangeCameraMode(true);

  returning = wait->waiting ? engine::Ref<CatchToyAnimal>() : wait->returning;
  if (!returning) {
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
    co_await DecreaseToyDurable(onBroke);
    GoOnAfterReturn(*broke, /*tellReceiveEnd=*/true);
    co_return;
  }

  returning->SetAttentionTransform(_throwIdleLocation);
  if (_catchToyCamera) _catchToyCamera->StartReceiveToyCamera(returning->GetNode(), arrived.Sender());
  if (_catchToyCamera) co_await arrived;
  if (_toyHUD) _toyHUD->SetReceiveMode();
  co_await OnSimpleStroke(returning, true, onStroked);
  if (Command.OnReceiveEnd) Command.OnReceiveEnd();
  if (_currentToy) _toyManager->GiveRewards(*_currentToy, _throwPosiNega, *stroked, returning);
  if (returning) {
    returning->DoReleaseObject();
    returning->SetAttentionTransform({});
  }
  TakeToyIntoHand();
  if (_catchToyCamera) _catchToyCamera->StartReverseToyCamera();
  if (_currentToy) _toyManager->IncreaseGratificationPoint(*_currentToy);
  co_await DecreaseToyDurable(onBroke);
  GoOnAfterReturn(*broke, /*tellReceiveEnd=*/false);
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
  const auto complete = std::make_shared<bool>(false);
  const int needed = StrokeContinueCnt;
  bool began = false;
  while (!*complete) {
    if (began || (!Command.Take && !_timeLimit)) {
      if (strokeEnable && _toyHand && Command.Stroke && pet) {
        Command.Stroke = false;
        _toyHand->VisibleHand(pet->GetStrokeTransform());
        if (!began) {
          began = true;
          _toyHand->OnStroke(engine::Unowned([strokes, complete, needed] {
            if (++*strokes < needed) return true;
            *complete = true;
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
  if (finish) finish(*complete);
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
