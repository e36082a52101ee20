/*
 * Puts one picture between two sets of cameras: those that draw into it and those that show it
 * behind their scene. Either setup wires both sets, Release unwires them, and empty references are
 * skipped throughout.
 */
#include "game/ar/scene/setup_render_texture.h"

namespace game {

ENGINE_COMPONENT(SetupRenderTexture);

void SetupRenderTexture::Declare(engine::Fields& fields) {
  fields("targetCamera", targetCamera);
  fields("targeImage", targeImage);
}

void SetupRenderTexture::setup() {
  isMake = true;
  setup(std::make_shared<engine::RenderTexture>(kWidth, kHeight));
}

void SetupRenderTexture::setup(std::shared_ptr<engine::RenderTexture> texture) {
  renderTexture = std::move(texture);
  for (const auto& camera : targetCamera) {
    if (camera) camera->target = renderTexture;
  }
  for (const auto& image : targeImage) {
    if (image) image->backdrop = renderTexture;
  }
}

void SetupRenderTexture::Release() {
  // Without a picture there is nothing to unwire, so a repeated Release leaves the cameras'
  // targets as they are.
  if (!renderTexture) return;
  for (const auto& camera : targetCamera) {
    if (camera) camera->target = nullptr;
  }
  for (const auto& image : targeImage) {
    if (image) image->backdrop = nullptr;
  }
  // The picture's storage goes with the last holder; a picture that was handed in stays its giver's.
  renderTexture.reset();
  isMake = false;
}

}  // namespace game
