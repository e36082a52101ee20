#pragma once

#include <memory>
#include <string>

#include "game/content/bundles/cache_loader.h"
#include "game/menus/previews/override_display.h"
#include "game/menus/previews/rotator.h"

namespace game {

/// Its node exists for as long as a shop's preview is in use.
class ShopSceneController final : public engine::Component {
 public:
  static ShopSceneController& Instantiate() {
    return engine::Node::Create("ShopSceneController").Add<ShopSceneController>();
  }
  void Terminate() { engine::Destroy(GetNode()); }
};

/// The three templates of a preview. Each lies alone in the bundle that has its name in lower case.
struct PreviewNames {
  std::string model;
  std::string camera;    ///< Its root is where the camera stands.
  std::string position;  ///< Its root is where the model stands.
};

/// Shows the item under a shop's cursor as a slowly turning model.
class ShopOverrideDisplay : public engine::Object {
 public:
  /// Without a source camera it takes the main one.
  explicit ShopOverrideDisplay(engine::Ref<engine::Camera> srcCamera = {}) : _srcCamera(srcCamera) {}

  /// Once, when the screen is in place.
  void Init(engine::Ref<engine::RawImage> image);
  /// Gives the screen back to the source camera. Loads that are under way then change nothing.
  virtual void Terminate();

  /// Of several requests under way only the last is shown.
  virtual void Disp3DObject(const PreviewNames& names = {});
  /// The anchors and the camera stay.
  void HideObject();
  void ReleaseBgCameraParent();
  void ForceTerminateShopSceneController();

  /// Degrees a second.
  void SetRotSpeed(float speed);
  /// See `Rotator::Offset`.
  void SetRotOffset(engine::Vec3 offset);

 protected:
  std::unique_ptr<OverrideDisplay> _override;
  engine::Ref<engine::Node> _objParent;

 private:
  struct Templates {
    std::shared_ptr<engine::Template> model, camera, position;
  };

  void Show(int request, const PreviewNames& names, const Templates& templates);
  void PlaceCamera(const engine::Template& anchor);
  void PlaceModel(const engine::Template& anchor, const engine::Template& model);

  CacheLoader<engine::Template> _loader;
  engine::Ref<engine::Camera> _srcCamera;
  engine::Ref<ShopSceneController> _shopSceneController;
  int _latestRequest = 0;  ///< Not the item's id, which the tables of toys share.
  engine::Ref<engine::Node> _bgObject, _bgObjectParent, _bgCameraParent;
  engine::Ref<Rotator> _rotator;
  engine::Vec3 _rot{0};
  float _rotSpeed = Rotator::ROT_DEFAULT;
};

}  // namespace game
