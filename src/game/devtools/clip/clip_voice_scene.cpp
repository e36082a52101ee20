/*
 * Lets one clip and a list of voices be tried out on a loaded Shiba. OnCreate takes the
 * ClipAnimation and AnimalVoiceTest from the scene's own node and builds the buttons from them;
 * either may be absent. Start loads the pet and hands its animator to the clip player, and Update
 * then shows the playing time.
 */
#include "engine/render/camera.h"
#include "game/devtools/clip/animal_voice_test.h"
#include "game/devtools/clip/clip_animation.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/foundation/debug/development_info.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_loader.h"

namespace game::devtools {
namespace {

constexpr float kBelowOverlay = 300;

/// A Shiba that plays one clip by itself, its time in the development overlay, beside a row of voices to listen to.
class ClipVoiceScene final : public DevScene {
  void OnCreate() override {
    _clip = GetNode().Get<ClipAnimation>();
    _voices = GetNode().Get<AnimalVoiceTest>();
    // Below the overlay, which shows the clip's time.
    DevPanel& panel = Panel("Clip and voices", "Back", BackToCommands, kBelowOverlay);
    panel.Button("Play the clip", Bind([this] {
                   if (_clip) _clip->Play();
                 }),
                 300);
    _loop = &panel.Button("Loop: off", Bind(&ClipVoiceScene::ToggleLoop), 240);
    panel.NextRow();
    if (_voices) {
      int inRow = 0;
      for (const TestVoiceParam& voice : _voices->ParamList()) {
        // Three voices to a row: the fourth finds inRow at 3, opens a new row and counts as its
        // first, so seven voices make rows of 3, 3 and 1.
        if (inRow++ == 3) {
          panel.NextRow();
          inRow = 1;
        }
        // The name is captured by value because the button is pressed long after this loop.
        // PlayVoice looks it up again, so voices of the same name all play the first one's clip.
        panel.Button(voice._name, Bind([this, name = voice._name] { PlayVoice(name); }), 340);
      }
      panel.NextRow();
    }
    _state = &panel.Label("Loading the Shiba");
    panel.NextRow();
    _voice = &panel.Label("");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    // The clip's time shows in the overlay, which stays on only as long as the scene if it was off.
    _overlayWasOn = DevelopmentInfo::IsShown();
    DevelopmentInfo::Disp(true, false);
    _loader->InstantiateAsync({Animal::Dog, static_cast<int>(DogType::Shiba), 0},
                              Bind([this](engine::Ref<engine::Node> pet) {
                                if (!pet) return _state->SetText("The Shiba could not be loaded");
                                pet->SetParent(&GetNode());
                                // Until the animator is set here, the play button has no effect,
                                // as ClipAnimation::Play returns without one.
                                if (_clip) _clip->SetAnimator(pet->GetInChildren<engine::Animator>());
                                if (const auto camera = engine::Camera::Main())
                                  camera->GetNode().LookAt(pet->Position() + engine::Vec3(0, 0.22f, 0));
                                _state->SetText(engine::Format("Clip {0}", _clip ? _clip->Clip() : ""));
                              }));
  }

  void Update() override {
    // IsPlaying stays true after the first successful Play, so the label keeps showing the time
    // even when the clip has ended.
    if (_clip && _clip->IsPlaying()) {
      _state->SetText(engine::Format("Clip {0} at {1} s", _clip->Clip(), _clip->TimeText()));
    }
  }

  void OnDestroy() override {
    if (!_overlayWasOn) DevelopmentInfo::Disp(false, false);
    DevScene::OnDestroy();
  }

  // The player reads the flag every frame, so switching works during playback. Once the time has
  // been held at the end, switching the loop on does not restart it; that takes another Play.
  void ToggleLoop() {
    if (!_clip) return;
    _clip->SetLoop(!_clip->IsLooping());
    _loop->GetNode().GetInChildren<engine::Text>()->SetText(_clip->IsLooping() ? "Loop: on" : "Loop: off");
  }

  void PlayVoice(const std::string& name) {
    const sounds::Clip clip = _voices->GetAudioClip(name);
    if (!clip) return _voice->SetText(engine::Format("No voice is called {0}", name));
    Audio::PlaySE(clip);
    _voice->SetText(engine::Format("Voice {0}", name));
  }

  engine::Ref<ClipAnimation> _clip;
  engine::Ref<AnimalVoiceTest> _voices;
  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  bool _overlayWasOn = false;
  engine::Ref<engine::Button> _loop;
  engine::Ref<engine::Text> _state, _voice;
};

ENGINE_COMPONENT(ClipVoiceScene);

}  // namespace
}  // namespace game::devtools
