/*
 * Runs the AR camera screen as a small state machine: setup prepares the pet and the buttons and
 * enters the floor search, and changeState swaps that for the photo and video controls. Delayed
 * actions go through waitTime or waitFrame, which hold isLock until they run. Moves are requested
 * from the pet's move manager, and _currentMove follows the one that started last. setupAnimal
 * takes the pet out of its normal behaviour, and endAnimal must hand it back before the room
 * loads.
 */
#include "game/ar/controller/ar_recording_controller.h"

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/ar/floor/ar_floor_manager.h"
#include "game/ar/floor/ar_place_mark.h"
#include "game/ar/light/light_adjustment.h"
#include "game/ar/tracking/ar_session.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/capture/recording_camera.h"
#include "game/menus/capture/recording_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(ARRecordingController);

// The first animal in the room, or an empty reference, which callers have to test for.
engine::Ref<engine::Node> ARRecordingController::Pet() {
  return AnimalUtils::_inRoomAnimals.empty() ? engine::Ref<engine::Node>() : AnimalUtils::_inRoomAnimals[0];
}

std::shared_ptr<AnimalDataAccessor> ARRecordingController::PetRecord() { return UserData::GetInRoomAnimalData(); }

void ARRecordingController::Declare(engine::Fields& fields) {
  fields.Required("recorder", recorder);
  fields.Required("raycastManager", raycastManager);
  fields.Required("floorManager", floorManager);
  fields.Required("placeMark", _placeMark);
  fields.Required("lightAdjustment", lightAdjustment);
  fields.Required("ARPlayer", ARPlayer);
  fields.Required("recordingCamera", recordingCamera);
  fields("buttonAnimWaitTime", buttonAnimWaitTime);
}

void ARRecordingController::OnCreate() {
  centerPoint = engine::Screen::Size() / 2.0f;
  // Kept in a field, so that the back key is removed with the same action that was added.
  _backHandler = Bind(&ARRecordingController::toBackButton);
}

// Leaving while the microphone listens must leave nothing of this screen behind in the resident voice input.
void ARRecordingController::OnDestroy() {
  RemoveBackKey();
  EventNotifier::RemoveListener(Event::UI_OnStopRecorgingRequested, this);
  if (ARAsset) CVoiceInputManager::SetRecordingGauge({});
}

void ARRecordingController::setup(ARAssetUI& ui) {
  // Comes first, because the button bindings and both change functions below reach the screen
  // through it.
  ARAsset = ui;
  StartRoutine(FirstTutorialRoutine());
  setupAnimal();
  bindButtons();

  for (const engine::Ref<engine::Animator>& sign : {ui.voice.CountDown, ui.voice.WaveAnim}) {
    sign->GetNode().SetActive(false);
    _voiceSigns.emplace_back(sign->GetNode(), sign->GetNode().Get<engine::RectTransform>()->AnchoredPosition());
  }
  CVoiceInputManager::SetRecordingGauge(ui.voice.micGage);
  ui.voice.micGage->GetNode().SetActive(false);
  ui.voice.micButton->GetNode().SetActive(false);

  setActionList();
  setupSizeDropdown();

  // The lock is up from construction, so the look and back handlers ignore presses until this
  // point. The state changes from init here, so neither of changeState's leaving branches runs.
  isLock = false;
  changeState(state::rader);
  changeMode(mode::photo);
  ui.select.selectAnim->SetBool("In", false);
}

engine::Routine ARRecordingController::FirstTutorialRoutine() {
  if (!UserData::PlayTutorial(TutorialType::ARPet)) co_return;
  const Report finished;
  Tutorial::Play(TutorialType::ARPet, finished.Sender(), {}, Tutorial::kHowToPlayTitle);
  // Waiting keeps the Report alive in this routine until the tutorial has signalled it.
  co_await finished;
}

void ARRecordingController::setupAnimal() {
  const engine::Ref<engine::Node> pet = Pet();
  if (!pet) return;
  const engine::Layer arLayer = engine::Layer::Named("ARAnimal");
  for (const auto& renderer : pet->GetAllInChildren<engine::Renderer>()) {
    // Meshes and oldLayers grow together: the layer at an index belongs to the renderer at that
    // index, and endAnimal relies on it. The old layer has to be read before the new one is set.
    Meshes.push_back(renderer);
    oldLayers.push_back(renderer->GetNode().GetLayer());
    renderer->GetNode().SetLayer(arLayer);
  }
  AnimalThinkBase::DetachThink(pet);
  // The forced idle cuts in first, and the ordinary idle is requested only once it has started.
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMoveForce<AnimalMoveForceIdle>(
      Bind([this](AnimalMoveForceIdle& move) {
        _currentMove = move;
        SwitchMove<AnimalMoveIdle>();
      }));
}

template <class Move>
void ARRecordingController::SwitchMove(engine::Action onStarted) {
  const engine::Ref<engine::Node> pet = Pet();
  if (!pet) return;
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMove<Move>(Bind([this, onStarted](Move& move) {
    _currentMove = move;
    if (onStarted) onStarted();
  }));
}

void ARRecordingController::bindButtons() {
  ARAssetUI& ui = *ARAsset;
  ui.rader.raderButton->onClick.Add(Bind(&ARRecordingController::onRaderButton));
  for (const auto& label : ui.rader.goOutText) {
    if (label) label->SetText(TextData::GetText("ArPet_GoOut"));
  }
  ui.select.animalButton->onClick.Add(Bind(&ARRecordingController::toAnimalButton));
  ui.select.photoButton->onClick.Add(Bind([this] {
    // The lock is tested at the press, and the mode changes only after the wait.
    if (!isLock) waitTime(buttonAnimWaitTime, Bind([this] { changeMode(mode::photo); }));
  }));
  ui.select.recordingButton->onClick.Add(Bind([this] {
    if (!isLock) waitTime(buttonAnimWaitTime, Bind([this] { changeMode(mode::recording); }));
  }));
  ui.select.lookButton->onClick.Add(Bind(&ARRecordingController::toLookButton));
  ui.photo.photoButton->onClick.Add(Bind(&ARRecordingController::onPhotoButton));
  ui.recording.recordingButton->onClick.Add(Bind(&ARRecordingController::onRecordingButton));

  // The popup's parts and the labels may be absent and are tested; the other buttons are used
  // untested and must exist.
  if (ui.popup.cancelButton) ui.popup.cancelButton->onClick.Add(Bind([this] { onPopupButton(false); }));
  for (const auto& confirm : {ui.popup.confirmButton, ui.popup.confirmButton2}) {
    if (confirm) confirm->onClick.Add(Bind([this] { onPopupButton(true); }));
  }
  if (ui.popup.description) ui.popup.description->SetText(TextData::GetText("ArPet_SaveDescription"));
  for (const auto& label : ui.popup.textYes) {
    if (label) label->SetText(TextData::GetText("ArPet_SaveYes"));
  }
  if (ui.popup.textNo) ui.popup.textNo->SetText(TextData::GetText("ArPet_SaveNo"));

  ui.voice.micButton->onClick.Add(Bind(&ARRecordingController::toVoiceButton));
  ui.action.actionButton->onClick.Add(Bind(&ARRecordingController::toActionButton));
  ui.action.missButton->onClick.Add(Bind(&ARRecordingController::toMissButton));
  ui.backButton->onClick.Add(Bind(&ARRecordingController::toBackButton));
  AddBackKey();
}

// Once the player has chosen to leave, nothing gives the back key to this screen again.
void ARRecordingController::AddBackKey() {
  if (!_isLeaving) AndroidBackKey::Add(_backHandler);
}
void ARRecordingController::RemoveBackKey() { AndroidBackKey::Remove(_backHandler); }

void ARRecordingController::waitTime(float seconds, engine::Action action) {
  // Raised at once and not in the routine, so that a second press is refused from this moment on.
  isLock = true;
  StartRoutine(WaitRoutine(seconds, false, std::move(action)));
}

void ARRecordingController::waitFrame(engine::Action action) {
  isLock = true;
  StartRoutine(WaitRoutine(0, true, std::move(action)));
}

engine::Routine ARRecordingController::WaitRoutine(float seconds, bool oneFrame, engine::Action action) {
  if (oneFrame) {
    co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(seconds);
  }
  // The lock falls before the action runs, so that the action can raise it again. The look
  // button's action does so through waitFrame, and the back button's sets it for good; clearing it
  // afterwards would undo both.
  isLock = false;
  if (action) action();
}

// Closes the old state's controls, then opens the new one's. Entering select may be put off by a
// tutorial, in which case EnterSelect shows the controls when it ends.
void ARRecordingController::changeState(state next) {
  ARAssetUI& ui = *ARAsset;
  if (nowState == state::select) {
    ui.backButton->GetNode().SetActive(false);
    RemoveBackKey();
    ui.select.selectAnim->SetBool("In", false);
  }
  if (nowState == state::rader) {
    ui.rader.raderAnim->SetBool("Disabled", true);
    _placeMark->Hide();
  }
  // Set before EnterSelect can run, since that does nothing in any other state.
  nowState = next;
  if (next == state::select) {
    // Once the tutorial has been shown the flag short-circuits the test, and later returns to
    // select go straight to EnterSelect.
    if (!_isTutorialPlayed && UserData::PlayTutorial(TutorialType::ARPet2)) {
      _isTutorialPlayed = true;
      return Tutorial::Play(TutorialType::ARPet2, Bind(&ARRecordingController::EnterSelect), {},
                            Tutorial::kHowToPlayTitle);
    }
    EnterSelect();
  } else if (next == state::rader) {
    ui.backButton->GetNode().SetActive(true);
    AddBackKey();
    ui.rader.raderAnim->SetBool("Disabled", false);
  }
}

void ARRecordingController::EnterSelect() {
  // The tutorial may end after the state has moved on, and then the controls must stay hidden.
  if (nowState != state::select) return;
  ARAsset->backButton->GetNode().SetActive(true);
  AddBackKey();
  ARAsset->select.selectAnim->SetBool("In", true);
}

void ARRecordingController::changeMode(mode next) {
  nowMode = next;
  const bool photo = next == mode::photo;
  ARAssetUI& ui = *ARAsset;
  // The visible button is the one that leads to the other mode: in photo mode the recording button
  // shows, and the reverse.
  ui.select.recordingButton->GetNode().SetActive(photo);
  ui.photo.parent->SetActive(photo);
  ui.select.photoButton->GetNode().SetActive(!photo);
  ui.recording.parent->SetActive(!photo);
}

void ARRecordingController::onBackSelect() {
  waitTime(buttonAnimWaitTime, Bind([this] { changeState(state::select); }));
}

void ARRecordingController::Update() {
  if (nowState == state::rader && ARAsset) checkRader();
}

void ARRecordingController::toLookButton() {
  if (isLock) return;
  Audio::PlaySE(Audio::SystemSE().callPet);
  waitTime(buttonAnimWaitTime, Bind([this] {
             waitFrame(Bind([this] {
               // An earlier look ends first, or two routines would steer the pet. A press three
               // seconds into a look thus starts a whole new one.
               StopLook();
               _lookRoutine = OnLookRoutine();
               StartRoutine(_lookRoutine);
             }));
           }));
}

void ARRecordingController::StopLook() {
  if (_lookRoutine) _lookRoutine.Stop();
  _lookRoutine = {};
}

engine::Routine ARRecordingController::OnLookRoutine() {
  constexpr float kShortest = 5, kLongest = 7;
  float seconds = engine::Random::Range(kShortest, kLongest);
  const Report idle;
  SwitchMove<AnimalMoveIdle>(idle.Sender());
  // The turn towards the player is requested only after the idle has begun.
  co_await idle;
  const engine::Ref<engine::Node> pet = Pet();
  if (pet) {
    AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMove<AnimalAttentionLocation>(
        Bind([this](AnimalAttentionLocation& move) {
          _currentMove = move;
          move.SetAttentionLocation(ARPlayer);
        }));
  }
  // Counts frame time from the request, not from the start of the move: 6 seconds at 0.02 a frame
  // take about 300 frames. Then the pet goes back to idle.
  while (seconds > 0) {
    seconds -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
  SwitchMove<AnimalMoveIdle>();
  _lookRoutine = {};
}

void ARRecordingController::toBackButton() {
  if (isLock || _isLeaving) return;
  Audio::PlaySE(Audio::SystemSE().back);
  RemoveBackKey();
  // From here AddBackKey does nothing, so a state change during the wait cannot bring the back key
  // back.
  _isLeaving = true;
  waitTime(buttonAnimWaitTime, Bind([this] {
             endAnimal();
             // WaitRoutine has just cleared the lock; raising it again keeps the buttons that test
             // it dead while the room loads.
             isLock = true;
             SceneManagement::LoadRoomScene({});
           }));
}

void ARRecordingController::endAnimal() {
  const engine::Ref<engine::Node> pet = Pet();
  if (!pet) return;
  if (const auto animator = pet->GetInChildren<engine::Animator>()) animator->Play("Idle", 0);
  if (Meshes.empty()) return;
  for (std::size_t i = 0; i < Meshes.size(); ++i) {
    // A renderer may have gone since set-up, and is skipped without shifting the pairing of the
    // rest.
    if (Meshes[i]) Meshes[i]->GetNode().SetLayer(oldLayers[i]);
  }
  // A look still running would request its own moves after the forced idle below.
  StopLook();
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMoveForce<AnimalMoveForceIdle>(
      engine::Unowned([pet](AnimalMoveForceIdle&) { AnimalThinkBase::AttachThink(pet, PetRecord(), false); }));
}

}  // namespace game
