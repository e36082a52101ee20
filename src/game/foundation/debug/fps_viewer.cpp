#include "game/foundation/debug/fps_viewer.h"

#include "engine/runtime/frame_loop.h"
#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/debug_panel.h"

namespace game {
namespace {

/// One decimal, and no zero before the point.
std::string Figure(float rate) {
  const std::string digits = engine::Format("{0:f1}", rate);
  return digits.starts_with('0') ? digits.substr(1) : digits;
}

}  // namespace

fpsViewer& fpsViewer::Instance() {
  static engine::Ref<fpsViewer> instance;
  if (!instance) {
    instance = engine::Node::Create("fpsViewer").Add<fpsViewer>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

void fpsViewer::OnCreate() { _panel = DebugPanel::Create(GetNode(), /*cross=*/{10, 10}, /*firstLine=*/{80, 10}, 300); }

void fpsViewer::Start() {
  if (const auto developerMode = DebugManager::Instance()) {
    developerMode->addDebugEvent({Bind(&fpsViewer::changeShow), debugType::openFPS});
  }
}

void fpsViewer::changeShow() { _panel->Toggle(); }

void fpsViewer::Draw() {
  std::vector<DebugPanel::Line> lines{{engine::Format("{0}fps  avg {1}fps", Figure(fps), Figure(prewfps))}};
  if (isHitch) lines.push_back({"to Hitch", {1, 0, 0, 1}});
  _panel->Show(lines);
}

void fpsViewer::Update() {
  constexpr float kWindowSeconds = 0.5f;
  if (_panel->IsShown()) Draw();
  ++_frames;
  _elapsed += engine::RealFrameSeconds();  // Unclamped: a slow machine must read as slow.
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
