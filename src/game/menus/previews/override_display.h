#pragma once

#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/util/object_manage.h"

namespace game {

/// Puts the scene's camera to rest, and shows the layer "ShopObject" in an image of a screen instead. The base of the
/// previews of shops, dress-up and hotel.
class OverrideDisplay : public engine::Object {
 public:
  /// Without a source camera it takes the main one.
  explicit OverrideDisplay(engine::Ref<engine::RawImage> image, engine::Ref<engine::Camera> srcCamera = {});

  static engine::Layer GetOverrideLayer() { return engine::Layer::Named("ShopObject"); }
  /// Of the whole tree, or only of what is drawn.
  static void ChangeLayer(engine::Node& node, engine::Layer layer, bool all);
  static void ChangeLayer(engine::Node& node, bool all) { ChangeLayer(node, GetOverrideLayer(), all); }

  /// Once; false after that.
  bool Activate();
  void Terminate();

  bool IsActivated() const { return _activated; }
  engine::Ref<engine::Camera> BgCamera() const { return _bgCamera; }

 protected:
  ObjectManage _objMng;

 private:
  bool _activated = false;
  engine::Ref<engine::RawImage> _animalRawImage;
  engine::Ref<engine::Camera> _srcCamera;
  engine::Ref<engine::Camera> _bgCamera;
};

/// Gives its full-screen passes to the camera above it.
class PostProcessVolume final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  std::vector<std::shared_ptr<engine::Material>> _effects;
};

}  // namespace game
