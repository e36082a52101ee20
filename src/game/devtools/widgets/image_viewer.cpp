/*
 * Puts textures on a debug canvas that the first picture creates and later ones share. PNG bytes
 * are decoded first and then take the same path as a ready texture.
 */
#include "game/devtools/widgets/image_viewer.h"

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/widgets/image_util.h"

namespace game::devtools {
namespace {

// Sets how the canvas sorts against other canvases.
constexpr int kSortingOrder = 28000;

engine::Ref<engine::Canvas> canvas;

}  // namespace

engine::Node* ImageViewer::DispImage(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  if (!canvas) {
    engine::Node& node = engine::Node::Create("DebugCanvas");
    node.Add<engine::RectTransform>();
    canvas = &node.Add<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetReferenceSize({REFERENCE_WIDTH, REFERENCE_HEIGHT});
  }
  const engine::Vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // Wide pictures shrink in proportion and small ones are not enlarged: 2560 x 1000 shows as 1280
  // x 500, and 640 x 400 stays. The height alone never causes shrinking.
  const engine::Vec2 shown = size * std::min(REFERENCE_WIDTH / size.x, 1.f);
  engine::Node& image = engine::Node::Create("DebugImage", &canvas->GetNode());
  image.Add<engine::RectTransform>().Author({{0, 0}, {0, 0}}, {{0, 0}, shown}, {0, 0});
  image.Add<engine::RawImage>().texture = std::move(texture);
  return &image;
}

engine::Node* ImageViewer::DispPngData(engine::ByteView bytes) {
  const auto texture = ImageUtil::Byte2Png(bytes);
  if (!texture) {
    engine::LogWarning("{0}", texture.Message());
    return nullptr;
  }
  return DispImage(*texture);
}

}  // namespace game::devtools
