#include "game/care/voice/training/voice_recognition.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/devtools/voice/voice_debugger.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/loading.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/voice/voice_data.h"

namespace game::devtools {
namespace {

using State = CVoiceDebugger::EDebugVoiceState;

/// How long the matcher may think about a word before the try counts as missed.
constexpr float kAnswerSeconds = 3;

/// Trains the room's pet to words and hears them again, beside the matcher's own panel: the training screen opens on
/// the pet, and each word heard says whether it matched a trained one.
class VoiceRecognitionTest final : public DevScene {
  void Declare(engine::Fields& fields) override { fields("additionScenes", _additionScenes); }

  void OnCreate() override {
    DevPanel& panel = Panel("Voice commands");
    _train = &panel.Button("Train a word", Bind(&VoiceRecognitionTest::StartRecording), 340);
    _listen = &panel.Button("Listen", Bind(&VoiceRecognitionTest::StartMatchingButton), 200);
    panel.NextRow();
    _heard = &panel.Label("Loading the trained words");
    panel.NextRow();
    GetNode().Add<CVoiceDebugger>().Build(panel);
  }

  void Start() override {
    DevScene::Start();
    StartRoutine(SetUpRoutine());
  }

  engine::Routine SetUpRoutine() {
    VoiceData::Init();
    _loaded = false;
    VoiceData::LoadAsync(Bind([this](bool) { _loaded = true; }));
    co_await engine::Until([this] { return _loaded; });
    co_await LoadAdditionScene(_additionScenes);
    // The training screen changes its steps behind the room's short wipe.
    if (const auto wipe = AssetBundleLoader::LoadAsset<engine::Template>("ui_short_loading", "UIShortLoading")) {
      engine::Instantiate(*wipe, &GetNode()).Get<ShortLoading>()->Init();
    }
    WithRoomPets(Bind([this](Pets pets) {
      if (pets.empty() || !pets.front()) return _heard->SetText("No pet lives in the room.");
      _animal = pets.front();
      _animal->Get<AnimalController>()->SetEnabled(true);
      _animal->SetPosition({0, 0, 0});
      _isInitialized = true;
      _heard->SetText("Ready: train a word, or say one after Listen");
    }));
    EventNotifier::AddListener(Event::UI_OnVoiceRecorded, Bind([this](const EventArg& heard) {
                                 if (!_isMatchingVoice) return;
                                 _isMatchingVoice = false;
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
    if (!_isInitialized || !_animal) return;
    const auto screen =
        AssetBundleLoader::LoadAsset<engine::Template>(CVoiceRecognition::kBundle, CVoiceRecognition::kAsset);
    if (!screen) return;
    engine::Node& copy = engine::Instantiate(*screen);
    const auto training = copy.Get<CVoiceRecognition>();
    if (!training) return engine::Destroy(copy);
    Panel("").ShowBody(false);
    LendBackKey(true);
    const engine::Ref<engine::Node> made = &copy;
    training->StartRecognization(_animal, RoomPetRecord(), {}, Bind([this, made] {
                                   if (made) engine::Destroy(*made);
                                   Panel("").ShowBody(true);
                                   LendBackKey(false);
                                 }));
  }

  /// A press during a recording ends it; otherwise one begins.
  void StartMatchingButton() {
    if (!_isInitialized) return;
    if (_isMatchingVoice) return EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
    _isMatchingVoice = true;
    CVoiceDebugger::StateLog(State::Recording);
    EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
  }

  std::vector<std::string> _additionScenes;
  engine::Ref<engine::Node> _animal;
  bool _loaded = false;
  bool _isInitialized = false;
  bool _isMatchingVoice = false;
  bool _awaitingAnswer = false;
  engine::Ref<engine::Button> _train, _listen;
  engine::Ref<engine::Text> _heard;
};

ENGINE_COMPONENT(VoiceRecognitionTest);

}  // namespace
}  // namespace game::devtools
