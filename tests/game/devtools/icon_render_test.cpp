/*
 * Checks the icon tools in two ways: their pixel arithmetic on pictures of a few pixels, with
 * results that can be worked out by hand, and the whole renderer against the icons in the baked
 * bundle. For the renderer, toys are queued on the tool, frames run until it is done, and the
 * files it wrote are read back. The two pictures of a toy are then reduced to silhouettes on a
 * common grid and compared by overlap, so neither size, placing nor colour has to match.
 */
#include <gtest/gtest.h>

#include "built/built.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_context.h"
#include "game/devtools/authoring/icon_tools.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game::devtools {
namespace {

using engine::Color;

// Each silhouette has this many cells to a side, whatever the size of its picture, which lets
// Overlap compare two of them cell by cell.
constexpr int kGrid = 48;

/// The covered pixels of a picture, cut to their bounds and laid on a square grid.
std::vector<bool> Silhouette(const engine::Image& picture) {
  // The bounds start inside out, so the first covered pixel sets all four. If there is none, right
  // stays below left and the empty grid is returned.
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  std::vector<bool> cells(kGrid * kGrid);
  if (right < left) return cells;
  // The longer side serves both axes, so the shape is not stretched. Both bounds are inclusive,
  // hence the 1.
  const float side = static_cast<float>(std::max(right - left, bottom - top) + 1);
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      // Samples the middle of a cell: with a side of 96, cell 0 reads 1 pixel past the left bound
      // and cell 47 reads 95 past it.
      const int px = left + static_cast<int>((x + 0.5f) * side / kGrid);
      const int py = top + static_cast<int>((y + 0.5f) * side / kGrid);
      // Along the shorter side the square reaches beyond the bounds and perhaps the picture, so
      // the position is tested before the pixel is read.
      cells[y * kGrid + x] = px <= right && py <= bottom && picture.At(px, py).a >= 128;
    }
  }
  return cells;
}

// Cells covered in both, divided by cells covered in either. Two blank pictures give 0, so an
// empty rendering cannot pass as a match. Both lists must have the same length.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 0 : static_cast<float>(both) / either;
}

TEST(IconTools, TransparencyComesFromThePicturesOverWhiteAndBlack) {
  engine::Image white(3, 1), black(3, 1);
  // In the third pixel red falls from 255 over white to 64 over black. The loss of 191 leaves an
  // alpha of 255 - 191 = 64, and 64 divided by 64 / 255 restores a red of 255.
  white.pixels = {{200, 40, 10, 255}, {255, 255, 255, 255}, {255, 128, 128, 255}};
  black.pixels = {{200, 40, 10, 255}, {0, 0, 0, 255}, {64, 32, 32, 255}};
  const engine::Image output = AutoRenderIcons::CalculateOutputTexture(white, black);
  EXPECT_EQ(output.pixels[0], (engine::Pixel{200, 40, 10, 255}));  // Opaque: its own colour.
  EXPECT_EQ(output.pixels[1].a, 0);                                // The background.
  EXPECT_EQ(output.pixels[2].a, 64);
  EXPECT_NEAR(output.pixels[2].r, 255, 1);

  const Color opaque = ColorBlending::AlphaBlend({0.2f, 0.4f, 0.6f, 1}, {0.9f, 0.1f, 0.1f, 0.5f});
  EXPECT_NEAR(opaque.r, 0.2f, 1e-6);
  EXPECT_NEAR(opaque.a, 1, 1e-6);
  // With a clear front the back colour comes out weighted by its alpha: red is 0.8 * 0.5 = 0.4.
  const Color clear = ColorBlending::AlphaBlend({0.2f, 0.4f, 0.6f, 0}, {0.8f, 0.6f, 0.4f, 0.5f});
  EXPECT_NEAR(clear.r, 0.4f, 1e-6);
  EXPECT_NEAR(clear.a, 0.5f, 1e-6);
}

TEST(IconTools, AnIconIsLaidOverTheBasePictureAndCutByTheMasksRed) {
  // Two rows of two: an opaque red pixel and a clear one on each row.
  engine::Image rendering(2, 2);
  rendering.pixels = {{255, 0, 0, 255}, {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 0, 0}};
  // One row: the base repeats it upwards, and the mask's lower row is what the rendering's lower row takes.
  engine::Image base(2, 1, {0, 0, 255, 255});
  engine::Image mask(2, 2);
  mask.pixels = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 0, 255}, {128, 0, 0, 255}};

  const engine::Image over = AutoRenderIcons::Compose(rendering, base);
  EXPECT_EQ(over.At(0, 0), (engine::Pixel{255, 0, 0, 255}));  // The icon covers the base.
  EXPECT_EQ(over.At(1, 1), (engine::Pixel{0, 0, 255, 255}));  // Where it is clear, the base shows.

  const engine::Image cut = AutoRenderIcons::Compose(rendering, base, &mask);
  // The mask's red scales the alpha: 255 keeps it, 0 clears it and 128 leaves about half.
  EXPECT_EQ(cut.At(0, 0).a, 255);
  EXPECT_EQ(cut.At(0, 1).a, 0);
  EXPECT_NEAR(cut.At(1, 1).a, 128, 1);
  // The cut changes the alpha alone; the base's blue stays at full strength.
  EXPECT_EQ(cut.At(1, 1).b, 255);
}

TEST(IconTools, TheRendererDrawsTheToysAsTheBakerDrewTheirIcons) {
  const support::BakedContent content;
  ASSERT_TRUE(engine::OpenGraphics());
  engine::Screen::SetPixelSize(256, 256);
  engine::Node& eye = engine::Node::Create("Main Camera");
  eye.SetTag("MainCamera");
  eye.SetPosition({0.70f, 1.08f, 2.61f});
  eye.SetRotation(engine::Euler(22, 195, 0));
  auto& camera = eye.Add<engine::Camera>();
  camera.fieldOfView = 30;
  camera.studioLight = true;
  const std::vector<std::string> toys = {"thr_lv1_simplebone", "thr_lv0_simpleball", "thr_lv3_soundbone"};
  auto& tool = engine::Node::Create("Icons").Add<AutoRenderIcons>();
  // A model is given as a bundle and an asset joined by a colon, and here both have the same name.
  for (const std::string& toy : toys) tool.AddModel("toy_" + toy + ":toy_" + toy);
  ASSERT_TRUE(support::RunUntil([&] { return tool.IsDone(); }, 30));

  const auto icons = built::OpenBundle("icon_tex");
  for (const std::string& toy : toys) {
    const auto written = engine::files::Read(AutoRenderIcons::DicPath() + "/toy_" + toy + ".png");
    ASSERT_TRUE(written) << toy;
    const auto rendered = engine::DecodeImage(*written);
    const auto baked = engine::DecodeImage(*icons->File("toy_" + toy + ".webp"));
    ASSERT_TRUE(rendered && baked) << toy;
    EXPECT_GT(Overlap(Silhouette(*rendered), Silhouette(*baked)), 0.8f) << toy;
  }
}

}  // namespace
}  // namespace game::devtools
