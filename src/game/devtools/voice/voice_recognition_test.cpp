#include "game/care/voice/training/voice_recognition.h"
#include "game/save/user/user_data.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/content/bundles/open_screen.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/devtools/voice/voice_debugger.h"
#include "game/devtools/voice/voice_tuning_panels.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/overlays/loading.h"
#include "game/save/voice/voice_data.h"

namespace game::devtools {
namespace {

using State = CVoiceDebugger::EDebugVoiceState;

/// How long the matcher may think about a word before the try counts as missed.
constexpr float kAnswerSeconds = 3;
const engine::Vec3 kCameraFrom{0.5f, 0.9f, 2.1f};
const engine::Vec3 kCameraAt{0, 0.3f, 0};

/// Leaves on, under `root`, only the nodes of `kept`, with what lies under them and the nodes on the way to them.
void ShowOnly(engine::Node& root, std::span<engine::Node* const> kept) {
  for (engine::Node* child : root.Children()) {
    if (std::ranges::find(kept, child) != kept.end()) continue;
    const bool onTheWay = std::ranges::any_of(kept, [child](const engine::Node* node) {
      for (; node; node = node->Parent()) {
        if (node == child) return true;
      }
      return false;
    });
    onTheWay ? ShowOnly(*child, kept) : child->SetActive(false);
  }
}

/// Trains the room's pet to words and hears them again, beside the matcher's own panel: the training screen opens on
/// the pet, and the camera mode's microphone counts down, listens and says whether each word heard matched a trained
/// one.
class VoiceRecognitionTest final : public DevScene {
  void Declare(engine::Fields& fields) override { fields("additionScenes", _additionScenes); }

  void OnCreate() override {
    DevPanel& panel = Panel("Voice commands");
    _train = &panel.Button("Train a word", Bind(&VoiceRecognitionTest::StartRecording), 340);
    _listen = &panel.Button("Listen", Bind(&VoiceRecognitionTest::StartMatching), 200);
    _matchingReturn = &panel.Button("Close the microphone", Bind(&VoiceRecognitionTest::LeaveMatching), 440);
    _matchingReturn->GetNode().SetActive(false);
    panel.NextRow();
    _heard = &panel.Label("Loading the trained words");
    panel.NextRow();
    GetNode().Add<CVoiceDebugger>().Build(panel, *_listen, *_heard);
    panel.NextRow();
    panel.Button("Tuning", Bind([] { VoiceRecognitionAdjust::Create(); }), 220);
    panel.Button("Comparison", Bind([] { VoiceRecognitionCompConfirm::Create(); }), 300);
    engine::Node::Create("DebugVoiceRecognitionObjects", &GetNode()).Add<DebugVoiceRecognitionObjects>();
  }

  void Start() override {
    DevScene::Start();
    StartRoutine(SetUpRoutine());
  }

  engine::Routine SetUpRoutine() {
    VoiceData::Init();
    const Report loaded;
    VoiceData::LoadAsync(loaded.Sender());
    co_await loaded;
    co_await LoadAdditionScene(_additionScenes);
    // The training screen changes its steps behind the room's short wipe.
    OpenScreen<ShortLoading>("ui_short_loading", "UIShortLoading", Bind([](ShortLoading* wipe) {
                               if (wipe) wipe->Init();
                             }),
                             &GetNode());
    WithRoomPets(Bind([this](Pets pets) {
      if (pets.empty() || !pets.front()) return _heard->SetText("No pet lives in the room.");
      _animal = pets.front();
      _animal->SetPosition({0, 0, 0});
      // The room's camera stands where the room's own controller would have moved it: it looks at the pet instead,
      // from the room's open side, as the training screen does.
      if (const auto camera = engine::Camera::Main()) {
        camera->GetNode().SetPosition(kCameraFrom);
        camera->GetNode().LookAt(kCameraAt);
        _animal->SetRotation(engine::LookRotation(engine::Vec3(kCameraFrom.x, 0, kCameraFrom.z)));
      }
      _isInitialized = true;
      _heard->SetText("Ready: train a word, or say one after Listen");
    }));
    EventNotifier::AddListener(Event::UI_OnVoiceRecorded, Bind([this](const EventArg& heard) {
                                 if (!std::exchange(_isHearing, false)) return;
                                 if (heard.As<int>() < 0) return CVoiceDebugger::StateLog(State::Idle);
                                 CVoiceDebugger::StateLog(State::Recorded);
                                 StartRoutine(AnswerRoutine());
                               }));
    EventNotifier::AddListener(Event::Voice_OnActionMatch, Bind([this](const EventArg& action) {
                                 if (!_awaitingAnswer) return;
                                 _awaitingAnswer = false;
                                 CVoiceDebugger::StateLog(State::Match);
                                 CVoiceDebugger::ResultLog(true);
                                 _heard->SetText(engine::Format("Heard: {0}", engine::EnumName(action.As<EActions>())));
                               }));
  }

  engine::Routine AnswerRoutine() {
    _awaitingAnswer = true;
    co_await engine::Seconds(kAnswerSeconds);
    if (!_awaitingAnswer) co_return;
    _awaitingAnswer = false;
    CVoiceDebugger::StateLog(State::Dismatch);
    CVoiceDebugger::ResultLog(false);
    _heard->SetText("Heard no trained word");
  }

  void StartRecording() {
    if (!_isInitialized || !_animal || std::exchange(_isOpeningTraining, true)) return;
    OpenScreen<CVoiceRecognition>(
        CVoiceRecognition::kBundle, CVoiceRecognition::kAsset, Bind([this](CVoiceRecognition* training) {
          _isOpeningTraining = false;
          if (!training) return;
          Panel("").ShowBody(false);
          LendBackKey(true);
          const engine::Ref<engine::Node> made = training->GetNode();
          training->StartRecognization(_animal, UserData::GetInRoomAnimalData(), {}, Bind([this, made] {
                                         if (made) engine::Destroy(*made);
                                         Panel("").ShowBody(true);
                                         LendBackKey(false);
                                       }));
        }));
  }

  /// The first press opens the camera mode's screen; a press while it loads waits for it.
  void StartMatching() {
    if (!_isInitialized) return;
    if (_matchingCanvas) return ShowMatching();
    if (std::exchange(_isOpeningMatching, true)) return;
    OpenScreen<ARAssetUI>("ui_arscene", "ARAsset", Bind(&VoiceRecognitionTest::OnMatchingScreenOpened), &GetNode());
  }

  /// The camera mode's screen with only its microphone, the gauge under it, the wave and the count-down left on.
  void OnMatchingScreenOpened(ARAssetUI* ui) {
    _isOpeningMatching = false;
    if (!ui) return;
    engine::Node& copy = ui->GetNode();
    if (!ui->voice.micButton || !ui->voice.micGage) return engine::Destroy(copy);
    _matchingUI = ui->voice;
    const engine::Ref<engine::Animator> dock = ui->select.selectAnim;
    // The screen's own controls would come back as its component starts.
    engine::DestroyImmediate(ui);
    engine::Node& mic = _matchingUI.micButton->GetNode();
    std::vector<engine::Node*> kept{&mic};
    if (const auto band = mic.Parent() ? mic.Parent()->FindChild("Band") : nullptr) kept.push_back(band.Get());
    for (const auto& animator : {_matchingUI.WaveAnim, _matchingUI.CountDown}) {
      if (animator) kept.push_back(&animator->GetNode());
    }
    ShowOnly(copy, kept);
    if (dock) dock->SetBool("In", true);
    _matchingUI.micButton->onClick.Add(Bind(&VoiceRecognitionTest::StartMatchingButton));
    _matchingCanvas = copy;
    ShowMatching();
  }

  void ShowMatching() {
    if (_matchingUI.CountDown) _matchingUI.CountDown->GetNode().SetActive(false);
    if (_matchingUI.WaveAnim) _matchingUI.WaveAnim->GetNode().SetActive(false);
    _matchingUI.micGage->GetNode().SetActive(true);
    CVoiceInputManager::SetRecordingGauge(_matchingUI.micGage);
    _matchingCanvas->SetActive(true);
    for (const auto& button : {_train, _listen}) button->GetNode().SetActive(false);
    _matchingReturn->GetNode().SetActive(true);
  }

  void LeaveMatching() {
    for (const auto& button : {_train, _listen}) button->GetNode().SetActive(true);
    _matchingReturn->GetNode().SetActive(false);
    _matchingCountdown.Stop();
    _matchingCountdown = {};
    if (_matchingCanvas) _matchingCanvas->SetActive(false);
  }

  /// A press during a count-down does nothing, and one while the microphone listens ends the recording.
  void StartMatchingButton() {
    if (_matchingCountdown.IsRunning()) return;
    _matchingCountdown = CountdownRoutine();
    StartRoutine(_matchingCountdown);
  }

  engine::Routine CountdownRoutine() {
    if (_isMatchingVoice) {
      EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
      co_return;
    }
    if (const engine::Ref<engine::Animator> countDown = _matchingUI.CountDown) {
      countDown->GetNode().SetActive(true);
      countDown->SetBool("In", true);
      co_await engine::NextFrame();
      while (countDown && countDown->IsInState("Countdown_In")) co_await engine::NextFrame();
      if (countDown) {
        countDown->SetBool("In", false);
        countDown->GetNode().SetActive(false);
      }
    }
    if (const engine::Ref<engine::Animator> wave = _matchingUI.WaveAnim) {
      wave->GetNode().SetActive(true);
      wave->SetBool("Active", true);
    }
    if (_matchingUI.micGage) {
      _matchingUI.micGage->fillAmount = 0;
      _matchingUI.micGage->GetNode().SetActive(true);
    }
    EventNotifier::AddListener(Event::UI_OnStopRecorgingRequested, Bind(&VoiceRecognitionTest::NotifyEndMatchingVoice));
    EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
    _isMatchingVoice = true;
    _isHearing = true;
    CVoiceDebugger::StateLog(State::Recording);
  }

  void NotifyEndMatchingVoice(const EventArg&) {
    if (const engine::Ref<engine::Animator> wave = _matchingUI.WaveAnim) {
      wave->GetNode().SetActive(false);
      wave->SetBool("Active", false);
    }
    if (_matchingUI.micGage) _matchingUI.micGage->GetNode().SetActive(false);
    EventNotifier::RemoveListener(Event::UI_OnStopRecorgingRequested, this);
    _isMatchingVoice = false;
  }

  void OnDestroy() override {
    DevScene::OnDestroy();
    if (_matchingCanvas) CVoiceInputManager::SetRecordingGauge({});
  }

  std::vector<std::string> _additionScenes;
  engine::Ref<engine::Node> _animal;
  bool _isInitialized = false;
  bool _isOpeningTraining = false;  ///< From a press of the training button until its screen has loaded.
  bool _isOpeningMatching = false;  ///< From the first press of the listening button until its screen has loaded.
  bool _isMatchingVoice = false;    ///< From the end of the count-down until the recording stops.
  bool _isHearing = false;          ///< Until the recording has been heard.
  bool _awaitingAnswer = false;
  engine::Ref<engine::Node> _matchingCanvas;
  AR_Voice _matchingUI;
  engine::Routine _matchingCountdown;
  engine::Ref<engine::Button> _train, _listen, _matchingReturn;
  engine::Ref<engine::Text> _heard;
};

ENGINE_COMPONENT(VoiceRecognitionTest);

}  // namespace
}  // namespace game::devtools
