#pragma once

#include "engine/scene/component.h"

namespace game {

class DebugPanel;

/// Measures the frame rate over windows of half a second. Pets brake by it, so there is always one.
class fpsViewer final : public engine::Component {
 public:
  /// Creates the persistent meter on first use.
  static fpsViewer& Instance();

  /// 0 until the first window closes.
  float getFPS() const { return fps; }
  void changeShow();

  float fps = 0;
  float prewfps = 0;
  bool isHitch = false;

 private:
  static constexpr float HITCH_DWON = 15;
  static constexpr float HITCH_TIME = 3;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Draw();

  engine::Ref<DebugPanel> _panel;
  int _frames = 0;
  double _stepSeconds = 0;  ///< The game time that the open window's steps took, unscaled.
  /// The seconds lost when the open window began.
  double _windowLost = 0;
  float _hitchTimer = 0;
};

}  // namespace game
