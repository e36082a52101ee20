#include "engine/render/frame.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/quality_settings.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_batch.h"

namespace engine {
namespace {

constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
/// What hidden cameras may upload in one frame, in texture pixels: about one large picture, so that the frames behind
/// a cover stay light and the frame that shows the scene again need not upload it all at once.
constexpr std::int64_t kPixelsAheadAFrame = 1 << 20;
/// What the interface's pictures may upload in one such frame besides, after the frame that loaded them: a screenful of
/// icons, as the last few frames under a cover must take those of the screen that opens as it goes.
constexpr std::int64_t kInterfacePixelsAheadAFrame = kPixelsAheadAFrame;

void DrawInOrder(RenderTexture& screen, bool isScreenHidden) {
  // The screen has depth from its first frame on, as a camera would give it, so that the driver builds the interface's
  // programs for it once, rather than again after the first camera has drawn there.
  screen.BindAsTarget(/*withDepth=*/true);
  static bool interfaceProgramsBuilt = false;
  if (isScreenHidden && !std::exchange(interfaceProgramsBuilt, true)) TriangleBatch::DrawEveryKind();

  static std::vector<Ref<Camera>> cameras;
  cameras.clear();
  Camera::All().ForEach([](Camera& camera) {
    cameras.emplace(std::ranges::upper_bound(cameras, camera.order, {}, [](auto& other) { return other->order; }),
                    camera);
  });

  // An opaque camera hides those before it, so they need not draw at all.
  const auto coversScreen = [](const Ref<Camera>& camera) { return !camera->target && camera->background.a >= 1.0f; };
  auto coversToCome = std::ranges::count_if(cameras, coversScreen);
  if (coversToCome == 0 || isScreenHidden) screen.Clear(kBlack);
  std::int64_t pixelsAhead = kPixelsAheadAFrame;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera) continue;
    coversToCome -= coversScreen(camera);
    if (const std::shared_ptr<RenderTexture> target = camera->target) {
      if (camera->drawsWhereShown) continue;  // The interface draws it where it shows the picture.
      if (!camera->HasDrawnTargetThisFrame() && !camera->HoldsPicture()) camera->Draw(*target);
    } else if (coversToCome <= 0 && isScreenHidden) {
      // Once all that the open scenes hold for it is with the driver, and the loaded templates' too where that is.
      if (camera->PrepareAhead(pixelsAhead)) std::ignore = camera->DrawAhead(screen, pixelsAhead > 0);
    } else if (coversToCome <= 0) {
      camera->Draw(screen, QualitySettings::ResolutionScale());
    }
  }
  if (isScreenHidden) {
    std::int64_t interfacePixels = kInterfacePixelsAheadAFrame;
    Texture::PrepareKept(interfacePixels);
  }
  Camera::EndFrameDrawing();
}

}  // namespace

void DrawCameras(RenderTexture& screen) { DrawInOrder(screen, false); }

void DrawCamerasIntoTargets(RenderTexture& screen) { DrawInOrder(screen, true); }

void Present(const RenderTexture& screen, Int2 windowPixels) {
  const Vec2 room = Vec2(windowPixels) / screen.Size();
  const Int2 size(glm::round(screen.Size() * std::min(room.x, room.y)));
  const Int2 corner = (windowPixels - size) / 2;
  screen.BindAsTarget();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (size != windowPixels) ClearColor(kBlack);
  // The window's first row is its bottom one.
  glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), corner.x, corner.y + size.y, corner.x + size.x, corner.y,
                    GL_COLOR_BUFFER_BIT, size == Int2(screen.Size()) ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
