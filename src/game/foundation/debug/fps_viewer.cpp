#include "game/foundation/debug/fps_viewer.h"

#include "engine/scene/node.h"

namespace game {

fpsViewer& fpsViewer::Instance() {
  static engine::Ref<fpsViewer> instance;
  if (!instance) {
    instance = engine::Node::Create("fpsViewer").Add<fpsViewer>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

void fpsViewer::Update() {
  constexpr float kWindowSeconds = 0.5f;
  ++_frames;
  _elapsed += engine::Time::UnscaledDelta();
  if (_elapsed < kWindowSeconds) return;

  prewfps = std::exchange(fps, static_cast<float>(_frames) / _elapsed);
  if (_hitchTimer > 0) {
    _hitchTimer -= _elapsed;
  } else {
    isHitch = false;
  }
  if (prewfps - fps > HITCH_DWON) {
    isHitch = true;
    _hitchTimer = HITCH_TIME;
  }
  _frames = 0;
  _elapsed = 0;
}

}  // namespace game
