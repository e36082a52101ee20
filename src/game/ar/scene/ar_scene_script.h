#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace game {

class ARAssetUI;
class ARFloorManager;
class ARRecordingController;
class ARSaveWindow;
class CameraRenderBlur;
class CRecordingCamera;
class LightAdjustment;
class RecordingController;
class SetupRenderTexture;

/// Builds the camera mode around its scene: the picture behind the pet, the screen, the blur and the save prompt,
/// and hands them to the controller once all have loaded.
class ARSceneScript final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  void OnScreenLoaded(std::shared_ptr<engine::Template> screen);
  void OnBlurLoaded(std::shared_ptr<engine::Material> blur);
  void OnSaveWindowLoaded(std::shared_ptr<engine::Template> window);
  void OnAllLoaded();

  engine::Ref<SetupRenderTexture> parentRenderTexture;
  engine::Ref<ARRecordingController> _ARRecordingController;
  engine::Ref<RecordingController> _RecordingController;
  engine::Ref<ARFloorManager> _ARFloorManager;
  engine::Ref<CameraRenderBlur> _CameraRenderBlur;
  engine::Ref<LightAdjustment> _LightAdjustment;
  engine::Ref<CRecordingCamera> _RecordingCamera;
  engine::Ref<SetupRenderTexture> addRenderTexture;
  engine::Ref<ARAssetUI> _ARAssetUI;
  engine::Ref<ARSaveWindow> _saveWindow;
};

}  // namespace game
