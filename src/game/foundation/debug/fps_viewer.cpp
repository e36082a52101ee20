#include "game/foundation/debug/fps_viewer.h"

#include "engine/runtime/frame_loop.h"
#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/debug_panel.h"
#include "game/foundation/screen/screen_util.h"

namespace game {
namespace {

/// The rate of the last window and of the one before it, each with one decimal and no zero before the point.
constexpr std::string_view FPSViewTempStr = "{0:##.0}fps  avg {1:##.0}fps";
constexpr engine::Color fpsStyle = engine::kWhite;
constexpr engine::Color hitchStyle{1, 0, 0, 1};
constexpr float top = ScreenUtil::safeTop_native + 10;

}  // namespace

fpsViewer& fpsViewer::Instance() {
  static engine::Ref<fpsViewer> instance;
  if (!instance) {
    instance = engine::Node::Create("fpsViewer").Add<fpsViewer>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

void fpsViewer::OnCreate() {
  _panel = DebugPanel::Create(GetNode(), /*cross=*/{10, top}, /*firstLine=*/{80, top}, 300);
  _windowLost = engine::SecondsLost();
}

void fpsViewer::Start() {
  if (const auto developerMode = DebugManager::Instance()) {
    developerMode->addDebugEvent({Bind(&fpsViewer::changeShow), debugType::openFPS});
  }
}

void fpsViewer::changeShow() { _panel->Toggle(); }

void fpsViewer::Draw() {
  std::vector<DebugPanel::Line> lines{{engine::Format(FPSViewTempStr, fps, prewfps), fpsStyle}};
  if (isHitch) lines.push_back({"to Hitch", hitchStyle});
  _panel->Show(lines);
}

void fpsViewer::Update() {
  constexpr float kWindowSeconds = 0.5f;
  if (_panel->isShow()) Draw();
  // The world's frames, its steps, against the real time that they stood for: their own, and whatever time a machine
  // too slow to keep pace let go of. So the pet's braking, which reads the rate, simulates the steps that the world
  // takes, 60 a second however few frames are drawn, and only a machine that falls behind reads as slow.
  ++_frames;
  _stepSeconds += engine::Time::UnscaledDelta();
  const auto elapsed = static_cast<float>(_stepSeconds + engine::SecondsLost() - _windowLost);
  if (elapsed < kWindowSeconds) return;

  prewfps = std::exchange(fps, static_cast<float>(_frames) / elapsed);
  if (_hitchTimer > 0) {
    _hitchTimer -= elapsed;
  } else {
    isHitch = false;
  }
  if (prewfps - fps > HITCH_DWON) {
    isHitch = true;
    _hitchTimer = HITCH_TIME;
  }
  _frames = 0;
  _stepSeconds = 0;
  _windowLost = engine::SecondsLost();
}

}  // namespace game
