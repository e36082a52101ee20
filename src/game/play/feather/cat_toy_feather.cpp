/*
 * Runs a cat's play with a feather wand, from its approach to the choice of a toy and the
 * tempting. StartFeatherToy stores the cat and starts a chain of routines: the cat walks to the
 * camera, its move is swapped for the playing one, an optional tutorial runs, and the HUD offers
 * the toys. Each choice restarts the creation of the wand, whose handle `_createFeatherRoutine` is
 * set for as long as a wand is being made. Tempting begins only after the HUD has finished and
 * that handle is clear.
 */
#include "game/play/feather/cat_toy_feather.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/asset_bundle_utils.h"
#include "game/foundation/flow/report.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/play/feather/cat_toy_feather_animal.h"
#include "game/play/feather/cat_toy_feather_approach.h"
#include "game/play/feather/cat_toy_feather_camera.h"
#include "game/play/feather/cat_toy_feather_hud.h"
#include "game/play/feather/cat_toy_feather_object.h"
#include "game/play/feather/cat_toy_feather_tempt_settings.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(CatToyFeather);

namespace {

constexpr float kApproachMps = 1;
constexpr float kNearWithoutRig = 0.5f;  ///< Metres short of the camera that the cat stops without a rig.

}  // namespace

void CatToyFeather::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields("toyObjectPin", ToyObjectPin);
  fields("toyObjectPinOffset", ToyObjectPinOffset);
  fields("verticalLimit", VerticalLimit);
  fields("horizontalLimit", HorizontalLimit);
  fields("featherOffset", FeatherOffset);
  fields("standbyDirecion", StandbyDirecion);
  fields.Required("tempSettings", TempSettings);
  fields("avoidnceContinueValue", AvoidnceContinueValue);
  fields.Required("attackSettings", AttackSettings);
  fields("keepTemptTime", KeepTemptTime);
  fields.Required("attackReadyTimes", AttackReadyTimes);
}

// The camera rig and the HUD may both be missing, and later steps test for them. `_initialized`
// lets routines that were started earlier go on.
void CatToyFeather::Start() {
  _featherCamera = GetNode().Get<CatToyFeatherCamera>();
  if (_featherCamera) _featherCamera->Initialize();
  _featherHUD = GetNode().GetInChildren<CatToyFeatherHUD>();
  _initialized = true;
}

void CatToyFeather::StartFeatherToy(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> accessor,
                                    engine::Action finish) {
  _targetAnimal = pet;
  _animalAccessor = std::move(accessor);
  _finishNotify = std::move(finish);
  StartRoutine(OnStartFeatherToy());
}

// Turns the input into pitch and yaw, each side having a limit of its own. The factor is never
// negative, so the sign of the angle comes from the limit: with VerticalLimit of (-40, 30), an
// input y of 0.5 gives a pitch of -20 and one of -0.5 gives 15.
engine::Vec2 CatToyFeather::FeatherDirection() const {
  const float x = std::clamp(_command.FeatherPosition.x, -1.0f, 1.0f);
  const float y = std::clamp(_command.FeatherPosition.y, -1.0f, 1.0f);
  const float pitch = y > 0 ? y * VerticalLimit.x : -y * VerticalLimit.y;
  const float yaw = x < 0 ? -x * HorizontalLimit.x : x * HorizontalLimit.y;
  return {pitch, yaw};
}

// The play is counted as soon as it starts, before the cat has arrived or a toy is chosen.
engine::Routine CatToyFeather::OnStartFeatherToy() {
  while (!_initialized) co_await engine::NextFrame();
  UserData::AddAchievementCount(AchievementType::Feather, 1);
  AnalyticsUtility::EventGameplayInfoFeatherCount();
  UserData::AnalyticsUserData().AddFeather(1);
  if (_featherCamera) _featherCamera->SetFeatherAnimal(_targetAnimal);
  if (_featherHUD) _featherHUD->SetFeatherAnimal(_animalAccessor);
  co_await OnWaitApproach();
}

// Brings the cat to its place and sets up the play. Without a cat it ends here, and no choice of
// toy opens.
engine::Routine CatToyFeather::OnWaitApproach() {
  if (!_targetAnimal) co_return;
  engine::Vec3 approachPoint;
  if (_featherCamera && _featherCamera->MainCameraParent()) {
    approachPoint = _featherCamera->MainCameraParent()->Position();
  } else if (const auto camera = engine::Camera::Main()) {
    approachPoint = camera->GetNode().Position();
  }
  // With a rig, its own point is the goal; otherwise the cat walks towards the main camera.
  if (_featherCamera) approachPoint = _featherCamera->StartApproachCamera();

  // Detached first, so that the cat's own thinking does not compete with the moves given to it
  // below.
  AnimalThinkBase::DetachThink(_targetAnimal);
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(*_targetAnimal);
  // The new move is handed over through a callback, perhaps some frames later. The slot is shared
  // with that callback, and the routine polls it until the move is there.
  const auto approach = std::make_shared<engine::Ref<CatToyFeatherApproach>>();
  moves.ChangeAnimalMove<CatToyFeatherApproach>(
      engine::Unowned([approach](CatToyFeatherApproach& move) { *approach = move; }));
  while (!*approach) co_await engine::NextFrame();
  const Report arrived;
  (*approach)->StartApproach(approachPoint, kApproachMps,
                             _featherCamera ? _featherCamera->GetStandbyRange() : kNearWithoutRig, arrived.Sender());
  co_await arrived;

  const auto play = std::make_shared<engine::Ref<CatToyFeatherAnimal>>();
  // Swapped only after the arrival, because this move replaces the approach that walks the cat
  // here.
  moves.ChangeAnimalMove<CatToyFeatherAnimal>(engine::Unowned([play](CatToyFeatherAnimal& move) { *play = move; }));
  while (!*play) co_await engine::NextFrame();
  _featherAnimal = *play;

  CatToyFeatherAnimal& cat = *_featherAnimal;
  // The play's owner, pet record and settings are all passed in before StartFeatherPlay, so that
  // the play begins with them.
  cat.SetFeatherAnimal(*this, _animalAccessor);
  cat.AvoidnceContinueValue = AvoidnceContinueValue;
  cat.AttackSettings = AttackSettings;
  cat.KeepTemptTime = KeepTemptTime;
  cat.AttackReadyTimes = AttackReadyTimes;
  // The two callbacks bracket an attack: `_attackedAnimal` is true from the first until the
  // second.
  cat.StartFeatherPlay(Bind([this] { _attackedAnimal = true; }), Bind([this] { _attackedAnimal = false; }));
  if (_featherCamera) _featherCamera->StartFeatherCamera();

  if (UserData::PlayTutorial(TutorialType::Feather)) {
    const Report closed;
    Tutorial::Play(TutorialType::Feather, closed.Sender(), {}, Tutorial::kHowToPlayTitle);
    co_await closed;
    // Called only if the tutorial was really shown.
    if (OnTutorialFinish) OnTutorialFinish();
  }
  co_await OnInitializeFeatherSelect();
}

engine::Routine CatToyFeather::OnInitializeFeatherSelect() {
  while (!_initialized) co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await ChooseThenTempt(/*opening=*/true);
}

engine::Routine CatToyFeather::OnFeatherSelect() { return ChooseThenTempt(/*opening=*/false); }

// Both ways into the choice share this routine and differ only in the HUD call. The change
// callback may come several times before the finish report, once for each toy tried.
engine::Routine CatToyFeather::ChooseThenTempt(bool opening) {
  if (_featherHUD) {
    const Report finished;
    const CatToyFeatherHUD::SelectCallback change = Bind(&CatToyFeather::RestartFeatherCreation);
    if (opening) {
      _featherHUD->InitializeToySelect(change, finished.Sender());
    } else {
      _featherHUD->SelectFeatherToy(change, finished.Sender());
    }
    co_await finished;
  }
  while (_createFeatherRoutine) co_await engine::NextFrame();
  // No creation is running at this point, so the tempting finds either the finished wand or none.
  StartRoutine(OnTemptAnimal());
}

// The latest choice wins: a creation still under way is stopped, and its handle is replaced by the
// new one.
void CatToyFeather::RestartFeatherCreation(int toyId) {
  if (_createFeatherRoutine) _createFeatherRoutine.Stop();
  // Stored before it runs: its first step may already be its last, which clears the handle.
  _createFeatherRoutine = CreateNewCatToyFeather(toyId);
  StartRoutine(_createFeatherRoutine);
}

engine::Routine CatToyFeather::CreateNewCatToyFeather(int toyId) {
  // Negative ids count as toy 0.
  const int id = std::max(toyId, 0);
  // Choosing the toy already in hand keeps the wand, but the handle must still be cleared or the
  // choice would wait forever.
  if (_currentFeather && _currentFeather->ToyID() == id) {
    _createFeatherRoutine = {};
    co_return;
  }
  if (_currentFeather) engine::Destroy(_currentFeather->GetNode());
  // Emptied before the load. If toy 1 is swapped for toy 2 and chosen again before toy 2 arrives,
  // it is no longer taken for the current one and is made anew.
  _currentFeather = {};

  // Shared with the loading callback, because the load runs as a routine of its own and may answer
  // after this one has been stopped.
  const auto model = std::make_shared<std::shared_ptr<engine::Template>>();
  const Report loaded;
  // Started on its own rather than awaited: a cached model answers at once, inside the call.
  StartRoutine(LoadAssetBundle(id, engine::Unowned([model, loaded](std::shared_ptr<engine::Template> answer) {
                                 *model = std::move(answer);
                                 loaded.Send();
                               })));
  co_await loaded;
  if (*model) {
    engine::Node& wand = engine::Instantiate(**model);
    _currentFeather = wand.Get<CatToyFeatherObject>();
    if (!_currentFeather) {
      // A model without the feather component cannot be played with, so its instance is removed at
      // once and `_currentFeather` stays empty.
      engine::Destroy(wand);
    } else {
      // The pin is put back to its neutral pose first, since the wand keeps its local pose under
      // it and would otherwise take on what the last wand left there. Without a pin the wand hangs
      // from this node.
      if (ToyObjectPin) {
        ToyObjectPin->SetPosition({});
        ToyObjectPin->SetRotation({1, 0, 0, 0});
      }
      wand.SetParent(ToyObjectPin ? ToyObjectPin.Get() : &GetNode(), engine::Keep::Local);
      _currentFeather->SetFeatherData(id, _targetAnimal, *this, FeatherOffset, StandbyDirecion, ToyObjectPinOffset);
      _currentFeather->SetTemptSettings(TempSettings);
    }
  }
  // On every way out, so that a choice that waits for it goes on; without a wand the main routine reopens the choice.
  _createFeatherRoutine = {};
}

engine::Routine CatToyFeather::LoadAssetBundle(int toyId,
                                               engine::Callback<void(std::shared_ptr<engine::Template>)> loaded) {
  return AssetBundleUtils::WaitForModel(&AssetBundleUtils::LoadCatToyFeatherCacheLoader, _toyCache, toyId,
                                        std::move(loaded));
}

// Ends the cat's play and puts the wand on standby before the HUD closes. The toy cache is ended
// last, once the HUD has reported; the HUD's answer itself is not used.
engine::Routine CatToyFeather::FinishFeatherToy() {
  if (_featherAnimal) _featherAnimal->FinishFeatherPlay();
  if (_currentFeather) _currentFeather->StartStandBy();
  if (_featherHUD) {
    const Report done;
    _featherHUD->FinishFeatherHUD(engine::Unowned([done](bool) { done.Send(); }));
    co_await done;
  }
  _toyCache->Terminate();
}

}  // namespace game
