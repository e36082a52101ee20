#pragma once

#include "engine/scene/node.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class CRecordingCamera;

/// The logo that photos and videos bear, on a canvas that the display never shows.
class RecordingUI final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// From now on it lies over that camera's photos and videos.
  void ShowIn(CRecordingCamera& camera);
  /// Fits it to the chosen size.
  void resize();

 private:
  void Start() override { resize(); }

  engine::Ref<engine::RectTransform> recordingTarget;
  engine::Ref<engine::Node> recordingLogo;
};

/// Scales a window to the chosen size.
class MainMenuRecordingUI final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("parent", parent); }
  void resizeWindow();

 private:
  engine::Ref<engine::Node> parent;
};

}  // namespace game
