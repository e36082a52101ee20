#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/devtools/camera/virtual_camera_blend.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"

namespace game::devtools {
namespace {

/// The track of a camera timeline that a virtual camera follows.
constexpr char kVirtualCameraTrack[] = "VirtualCamera";

/// Plays a camera timeline in the room around its pet: the timeline moves a virtual camera from shot to shot, and the
/// main camera films through it, blending across each cut.
class CameraTimelineTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields("additionScenes", _additionScenes);
    fields.Required("timelineTemplate", _timelineTemplate);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Camera timeline");
    panel.NextRow();
    _state = &panel.Label("Loading the room");
  }

  void Start() override {
    DevScene::Start();
    StartRoutine(SetUp());
  }

  engine::Routine SetUp() {
    co_await LoadAdditionScene(_additionScenes);
    WithRoomPets(Bind([this](Pets pets) {
      // The timeline's shots frame the middle of the room, where the pet stands still for them.
      if (!pets.empty() && pets.front()) {
        pets.front()->SetPosition(engine::Vec3(0));
        pets.front()->SetRotation(engine::Quat(1, 0, 0, 0));
      }
      Play();
    }));
  }

  void Play() {
    const auto camera = engine::Camera::Main();
    if (!camera) return _state->SetText("The scene has no main camera");
    engine::Node& copy = engine::Instantiate(*_timelineTemplate);
    copy.SetParent(&GetNode());
    _timeline = copy.GetInChildren<engine::Timeline>();
    if (!_timeline) return _state->SetText("The timeline's template has no timeline");
    _blend = camera->GetNode().Add<VirtualCameraBlend>();
    const auto names = _timeline->TrackNames();
    const auto track = std::ranges::find(names, std::string_view(kVirtualCameraTrack));
    if (track == names.end()) return _state->SetText("The timeline has no virtual camera's track");
    _timeline->Bind(*track, _blend->Shot());
    _timeline->Play();
  }

  void Update() override {
    if (!_timeline || !_blend) return;
    _state->SetText(engine::Format("{0:f1} of {1:f1} s  cuts {2}{3}", _timeline->Time(), _timeline->Length(),
                                   _blend->Cuts(), _blend->Blending() > 0 ? "  blending" : ""));
  }

  void OnDestroy() override {
    if (_blend) engine::Destroy(_blend);
    DevScene::OnDestroy();
  }

  std::vector<std::string> _additionScenes;
  std::shared_ptr<engine::Template> _timelineTemplate;
  engine::Ref<engine::Timeline> _timeline;
  engine::Ref<VirtualCameraBlend> _blend;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(CameraTimelineTest);

}  // namespace
}  // namespace game::devtools
