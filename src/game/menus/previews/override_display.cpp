/*
 * Swaps the scene's camera for one that draws a single layer into a texture shown by a UI image.
 * Activate switches the source camera off, builds the picture and the new camera, then loads
 * effects under that camera. Terminate switches the source camera on again, but does not rearm
 * Activate.
 */
#include "game/menus/previews/override_display.h"

#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/content/bundles/open_screen.h"
#include "game/pet/body/animal_controller.h"

namespace game {
namespace {

constexpr float kPictureShape = 1.5f;
constexpr float kFieldOfView = 45;
constexpr float kNearClip = 0.01f;
constexpr engine::Color kBackground{0.333f, 0.227f, 0.122f, 0};

}  // namespace

ENGINE_COMPONENT(PostProcessVolume);

OverrideDisplay::OverrideDisplay(engine::Ref<engine::RawImage> image, engine::Ref<engine::Camera> srcCamera)
    : _animalRawImage(image), _srcCamera(srcCamera ? srcCamera : engine::Camera::Main()) {}

void OverrideDisplay::ChangeLayer(engine::Node& node, engine::Layer layer, bool all) {
  if (all) return node.SetLayerOfTree(layer);
  // A pet passes the layer on through its own controller. For other nodes just those with a
  // renderer are moved, and the rest of the tree keeps its layers.
  if (const auto pet = node.Get<AnimalController>()) return pet->SetObjectLayer(layer);
  for (const auto& renderer : node.GetAllInChildren<engine::Renderer>()) renderer->GetNode().SetLayer(layer);
}

bool OverrideDisplay::Activate() {
  if (std::exchange(_activated, true)) return false;
  if (_srcCamera) _srcCamera->GetNode().SetActive(false);

  // The shorter side sets the width, so turning the device does not change the size: 1080 by 1920
  // pixels gives a picture of 1080 by 1620 either way.
  const int width = std::min(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  const auto picture =
      std::make_shared<engine::RenderTexture>(width, engine::RoundToInt(static_cast<float>(width) * kPictureShape));
  _animalRawImage->SetEnabled(true);
  _animalRawImage->texture = picture;

  _bgCamera = _objMng.CreateSceneObject("OverrideCamera").Add<engine::Camera>();
  // One below the source camera's order, so 0 gives -1; without a source it is 0.
  _bgCamera->order = _srcCamera ? _srcCamera->order - 1 : 0;
  _bgCamera->layers = engine::LayerMask().With(GetOverrideLayer());
  _bgCamera->fieldOfView = kFieldOfView;
  _bgCamera->nearClip = kNearClip;
  _bgCamera->background = kBackground;
  _bgCamera->studioLight = true;
  _bgCamera->target = picture;
  // The volume hands its passes to the camera as it is made, and needs nothing more.
  OpenScreen<PostProcessVolume>("shop_post_process", "ShopPost-process Volume", Bind([](PostProcessVolume*) {}),
                                &_bgCamera->GetNode());
  return true;
}

void OverrideDisplay::Terminate() {
  if (_srcCamera) _srcCamera->GetNode().SetActive(true);
  _objMng.Terminate();
}

void PostProcessVolume::Declare(engine::Fields& fields) { fields("effects", _effects); }

void PostProcessVolume::OnCreate() {
  // The camera is found by walking up the tree, which is why Activate passes the camera's node as
  // the parent. With no camera above, the effects go nowhere.
  if (const auto camera = GetNode().GetInParents<engine::Camera>()) camera->effects = _effects;
}

}  // namespace game
