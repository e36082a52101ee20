/*
 * Runs a visit to the kennel as a state machine, in which callbacks mostly choose the next state.
 * `Init` prepares the first candidates, and loading then sets up the interface and what stroking
 * needs. A first adoption passes through the title logo and the tutorial, while other visits go
 * straight to `LoadingKennel`. From there, obtained colours are presented one by one, with a new
 * spawn between them, before the detail view opens. `_fromTitle`, `_gachaItems` and
 * `_currentGachaItems` decide the path.
 */
#include "game/home/kennel/kennel_fsm.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/care/touch/touch_communication.h"
#include "game/content/bundles/open_screen.h"
#include "game/content/bundles/required_assets.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/util/node_order.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/pet/cameras/camera_collider.h"
#include "game/pet/stances/stance_choosers.h"
#include "game/progress/tutorial/simple_tutorial.h"

namespace game {
namespace {

constexpr float kFieldOfView = 45;
// How far from the middle the candidates wander, in metres.
constexpr float kPenSide = 2;
constexpr float kPenDepth = 1.4f;

}  // namespace

KennelFSM::KennelFSM(KennelController& parent) : _parent(parent) {
  FSM_BIND_STATES(Loading, TitleLogo, ConfirmReturn, ReturnRoom, Tutorial, LoadingKennel, GachaAnimation, SelectAnimal,
                  SelectSex, SelectColor, Spawn, Detail, Confirm, Touch, NameEntry, RoomSelect, Result,
                  WaitAnimFinished);
}

void KennelFSM::Init() {
  engine::Camera::Main()->fieldOfView = kFieldOfView;
  if (auto arg = SceneManagement::GetSceneArg<KennelController::SceneArg>()) {
    _fromTitle = arg->_fromTitle;
    _gachaItems = std::move(arg->_gachaItems);
  }
  _spawnPoints = engine::Scenes::FindAllWithTag("SpawnPoint");
  ObjectSort::NameNumberSort(_spawnPoints);
  CalcAnimalSelectParam();
  AnimalUtils::ReleaseInRoomAnimals();

  // Without obtained colours the candidates are random. Otherwise only the first colour is spawned
  // here, and `OnGachaItemShown` prepares each later one.
  _randomSpawn = _gachaItems.empty();
  _randomSpawn ? CreateSpawnAnimalParams() : CreateSpawnAnimalParams(_gachaItems.front());
  SetNextState(States::Spawn);

  if (_fromTitle) {
    // The listener only sets a flag, which `ExecTitleLogo` checks. An event that comes before that
    // state is entered is therefore not lost.
    EventNotifier::AddOneListener(Event::Scene_OnFinishedTitleLogo,
                                  Bind([this](const EventArg&) { _finishTitle = true; }));
  }
  AnimalThinkStand::SetRoomEdgeSize(kPenSide, kPenDepth);
}

// The edge size is set on the class rather than on this object, so it would outlast the kennel if
// it were not reset here.
void KennelFSM::Terminate() { AnimalThinkStand::ResetRoomEdgeSize(); }

void KennelFSM::PlayBGM() { Audio::PlayBGM(Audio::BGM().kennel); }

void KennelFSM::InitLoading() {
  static constexpr char kBundle[] = "ui_kennel";
  static constexpr char kAsset[] = "UIKennel";
  const auto onLoaded = [this](UIKennelParam* screen) {
    if (!screen) return ReportDamagedContent(kBundle, kAsset);
    SetUpInterface(*screen);
    // What stroking a candidate needs loads while the cover still hides the kennel, rather than within a frame of it.
    LoadForStroking(Bind([this] {
      SetNextState(_fromTitle ? States::TitleLogo : States::LoadingKennel);
      // On a first adoption no music starts here, since the title logo comes next.
      if (!_fromTitle) PlayBGM();
    }));
  };
  OpenScreen<UIKennelParam>(kBundle, kAsset, Bind(onLoaded), &_parent.GetNode());
}

void KennelFSM::SetUpInterface(UIKennelParam& screen) {
  _controlParam = &screen._controlParam;
  _controlParam->Reset();
  MakeBreedButtons();
  for (NodeRef& mark : _checkMarks) {
    mark = engine::Instantiate(*_controlParam->checkMark, _controlParam->checkMark->Parent());
    mark->SetActive(false);
  }
  // The original serves as the pattern for the copies, so it can go only after the loop. The
  // exchange also empties the parameter's reference to it.
  engine::Destroy(std::exchange(_controlParam->checkMark, {}));
  WireDetailButtons();
}

void KennelFSM::FinLoading() {
  // Otherwise the arrival animation takes the overlay away, once it covers the screen itself.
  if (_fromTitle || _gachaItems.empty()) FinishSceneLoading();
}

void KennelFSM::FinishSceneLoading() {
  // Notifies once, however many callers get here. With two obtained colours and no title,
  // `FinLoading` skips the call, the first arrival notifies, and a later call finds the flag
  // already set.
  if (!std::exchange(_finishSceneLoading, true)) EventNotifier::Notify(Event::Scene_OnFinishedLoading);
}

void KennelFSM::InitTitleLogo() {
  FadeIn(_controlParam->firstTitleMask);
  _controlParam->titlePuppies->Show();
}

void KennelFSM::LiftTitleMask() {
  FadeOut(_controlParam->firstTitleMask);
  _controlParam->titlePuppies->Hide();
}

void KennelFSM::ExecTitleLogo() {
  if (_finishTitle) SetNextState(States::Tutorial);
}

void KennelFSM::InitTutorial() {
  SimpleTutorial::Play(TutorialMessage::Type::Kennel, Bind([this] { SetNextState(States::LoadingKennel); }));
}

void KennelFSM::InitLoadingKennel() { LoadForStroking(Bind(&KennelFSM::OnLoadedKennel)); }

void KennelFSM::LoadForStroking(engine::Action done) {
  // Usually the template is here since `InitLoading`, and `done` runs at once, before this method
  // returns.
  if (_touchCommunicationTemplate) return done();

  MultiLoader batch;
  batch.Load<engine::Template>(TouchCommunication::kBundle, TouchCommunication::kAsset,
                               Bind([this](TemplatePtr activity) { _touchCommunicationTemplate = activity; }));
  batch.Load<engine::Template>(CameraCollider::kBundle, CameraCollider::kAsset, Bind([this](TemplatePtr collider) {
                                 // A second batch can run if the template failed to load the first
                                 // time; the collider made then is kept, not doubled.
                                 if (!collider || _cameraCollider) return;
                                 _cameraCollider = engine::Instantiate(*collider);
                                 _cameraCollider->Get<CameraCollider>()->SetParent(engine::Camera::Main()->GetNode());
                               }));
  batch.OnLoaded(std::move(done));
  batch.Start();
}

void KennelFSM::OnLoadedKennel() {
  if (HasGachaItemsLeft()) return SetNextState(States::GachaAnimation);
  SetNextState(States::Detail);
  FadeIn(_controlParam->rootGroup2);
  // Needed only on this path: an arrival animation lifts the mask in its own loading-off callback.
  if (_fromTitle) LiftTitleMask();
}

void KennelFSM::InitGachaAnimation() {
  UIKennelGachaAnimation& arrival = *_controlParam->gachaAnimation;
  arrival.RegisterLoadingOffEvent(Bind([this] {
    FadeOut(_controlParam->fadePlate);
    LiftTitleMask();
    FinishSceneLoading();
  }));
  arrival.RegisterInformationOnEvent(Bind([this] {
    UpdatePetInfo();
    FadeIn(_controlParam->petInfoGroup);
    FadeIn(_controlParam->gachaMessage);
  }));
  arrival.RegisterInformationOffEvent(Bind(&KennelFSM::OnGachaItemShown));
  // Starts only after all three callbacks are registered, so none of its events can come too
  // early.
  arrival.FadeInGachaAnimation();
}

void KennelFSM::OnGachaItemShown() {
  // Counted before the test: with two colours, the first pass spawns `_gachaItems[1]`, and the
  // second opens the detail view.
  ++_currentGachaItems;
  FadeOut(_controlParam->gachaMessage);
  if (HasGachaItemsLeft()) {
    CreateSpawnAnimalParams(_gachaItems[_currentGachaItems]);
    // Only between arrivals; after the last one the pet's information stays up for the detail
    // view.
    FadeOut(_controlParam->petInfoGroup);
    SetNextState(States::Spawn);
  } else {
    FadeIn(_controlParam->rootGroup2);
    SetNextState(States::Detail);
  }
}

void KennelFSM::InitConfirmReturn() {
  AskYesNo(TextData::GetText("KennelReturnHomeConfirm"), Bind([this](bool yes) {
             // A no goes through `LoadingKennel` rather than straight to `Detail`, because
             // `OnLoadedKennel` also fades `rootGroup2` in.
             SetNextState(yes ? States::ReturnRoom : States::LoadingKennel);
             if (yes) SceneManagement::LoadRoomScene({});
           }));
}

}  // namespace game
