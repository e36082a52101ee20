/*
 * Loads an item's three templates as one batch and shows the model turning inside an
 * OverrideDisplay. Init makes the parent node and the display and must come first. Each
 * Disp3DObject numbers its request, and Show later places the camera and then the model if that
 * number is still the latest. The number and the parent node are the state that tells a late
 * callback whether its result is still wanted.
 */
#include "game/menus/previews/shop_override_display.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "game/content/bundles/multi_loader.h"

namespace game {
namespace {

/// Leaves the root only what is drawn: a previewed bed must not call the pet, nor a ball fall.
void StripBehaviour(engine::Node& model) {
  std::vector<engine::Ref<engine::Component>> components;
  // The references are gathered first, because destroying a component while walking the node's own
  // list would change that list under the loop.
  for (const auto& component : model.Components()) components.emplace_back(component.get());
  for (const auto& component : components) {
    if (!component.As<engine::Renderer>()) engine::DestroyImmediate(component);
  }
}

}  // namespace

void ShopOverrideDisplay::Init(engine::Ref<engine::RawImage> image) {
  _objParent = engine::Node::Create("ShopDisplayObjectParent");
  _override = std::make_unique<OverrideDisplay>(image, _srcCamera);
}

void ShopOverrideDisplay::Terminate() {
  // Emptying the reference is what makes a Show that arrives later return at its first line.
  engine::Destroy(std::exchange(_objParent, nullptr));
  if (_override) _override->Terminate();
  ForceTerminateShopSceneController();
}

void ShopOverrideDisplay::Disp3DObject(const PreviewNames& names) {
  // If A is asked for as 1 and B as 2, and A finishes last, it compares 1 with 2 and is dropped,
  // so B stays on view.
  const int request = ++_latestRequest;
  const auto templates = std::make_shared<Templates>();
  MultiLoader batch;
  const auto load = [&](const std::string& name, auto slot) {
    // The callbacks share ownership of the block of slots, since they may run after this function
    // has returned. A slot that is still null tells Show that its template did not load.
    const auto keep = [templates, slot](std::shared_ptr<engine::Template> loaded) { (*templates).*slot = loaded; };
    batch.CacheLoad<engine::Template>(_loader, engine::ToLower(name), name, Bind(keep));
  };
  load(names.camera, &Templates::camera);
  load(names.position, &Templates::position);
  load(names.model, &Templates::model);
  batch.OnLoaded(Bind([this, request, names, templates] { Show(request, names, *templates); }));
  batch.Start();
  if (!_shopSceneController) _shopSceneController = ShopSceneController::Instantiate();
}

void ShopOverrideDisplay::Show(int request, const PreviewNames& names, const Templates& templates) {
  if (!_objParent) return;
  // The display and the rotator are set up before the request is checked, so even an outdated load
  // brings the picture up.
  _override->Activate();
  if (!_rotator) {
    _rotator = _objParent->Add<Rotator>();
    _rotator->RotSpeed = _rotSpeed;
    _rotator->Offset = _rot;
  }
  if (request != _latestRequest) return engine::LogInfo("Already Changed Id");
  if (!templates.camera || !templates.position || !templates.model) {
    engine::LogError("No preview: {0}, {1} or {2} did not load", names.model, names.camera, names.position);
    return HideObject();
  }
  PlaceCamera(*templates.camera);
  PlaceModel(*templates.position, *templates.model);
}

void ShopOverrideDisplay::PlaceCamera(const engine::Template& anchor) {
  ReleaseBgCameraParent();
  _bgCameraParent = Instantiate(anchor, _objParent.Get());
  engine::Node& camera = _override->BgCamera()->GetNode();
  camera.SetParent(_bgCameraParent.Get());
  camera.SetLocalPose({}, {}, engine::Vec3(1));
}

void ShopOverrideDisplay::PlaceModel(const engine::Template& anchor, const engine::Template& model) {
  // The previous model hangs under this anchor and goes with it.
  engine::Destroy(_bgObjectParent);
  _bgObjectParent = Instantiate(anchor, _objParent.Get());

  // The model is made under an inactive anchor, so that what is stripped from it never runs.
  _bgObjectParent->SetActive(false);
  _bgObject = Instantiate(model, _bgObjectParent.Get());
  StripBehaviour(*_bgObject);
  _bgObjectParent->SetActive(true);
  OverrideDisplay::ChangeLayer(*_bgObject, /*all=*/false);
  _rotator->SetRotateTarget(*_bgObject);
}

void ShopOverrideDisplay::HideObject() {
  engine::Destroy(_bgObject);
  // Counting up also outdates a load under way, which would otherwise bring a model back after it
  // was hidden.
  ++_latestRequest;
}

void ShopOverrideDisplay::ReleaseBgCameraParent() {
  if (!_bgCameraParent) return;
  // The camera is a child of the anchor and would be destroyed along with it, so it is moved out
  // first.
  if (const auto camera = _override->BgCamera()) camera->GetNode().SetParent(nullptr);
  engine::Destroy(std::exchange(_bgCameraParent, nullptr));
}

void ShopOverrideDisplay::ForceTerminateShopSceneController() {
  if (const auto marker = std::exchange(_shopSceneController, nullptr)) marker->Terminate();
}

void ShopOverrideDisplay::SetRotSpeed(float speed) {
  // Kept here as well, so that a speed set before the rotator exists is handed over when Show
  // makes it.
  _rotSpeed = speed;
  if (_rotator) _rotator->RotSpeed = speed;
}

void ShopOverrideDisplay::SetRotOffset(engine::Vec3 offset) {
  _rot = offset;
  if (_rotator) _rotator->Offset = offset;
}

}  // namespace game
