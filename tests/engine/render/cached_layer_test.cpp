#include "engine/render/cached_layer.h"

#include "engine/render/render_texture.h"
#include "support/pictures.h"

namespace engine {
namespace {

void AddBox(TriangleBatch& batch, const Texture* texture, Vec2 min, Vec2 max, Pixel color) {
  const FlatVertex corners[] = {
      {min, {0, 1}, color}, {{min.x, max.y}, {0, 0}, color}, {max, {1, 0}, color}, {{max.x, min.y}, {1, 1}, color}};
  batch.AddQuad(texture, corners);
}

TEST(CachedLayer, LooksLikeDirectDrawingWhateverChangesBetweenFrames) {
  constexpr Pixel kPlain{255, 255, 255, 255};
  Texture icon(Image(4, 4, {255, 0, 0, 255}));
  RenderTexture live(4, 4);
  float left = 10;
  float clipTop = 200;
  bool hasVeil = true;
  float labelLeft = 90;
  const auto fill = [&](TriangleBatch& batch) {
    batch.SetClip({0, 0}, {150, clipTop});
    AddBox(batch, &icon, {left, 20}, {left + 40, 70}, kPlain);
    AddBox(batch, &live, {100, 150}, {140, 190}, kPlain);
    if (hasVeil) AddBox(batch, nullptr, {0, 0}, {90, 130}, {0, 0, 255, 128});
    // A window over the picture, of panels in four layers, which is kept while it stands still.
    for (int layer = 0; layer < 4; ++layer) AddBox(batch, &icon, {64, 128}, {150, 200}, {255, 255, 255, 60});
    AddBox(batch, nullptr, {labelLeft, 140}, {labelLeft + 30, 160}, {0, 0, 0, 160});
  };
  struct Change {
    const char* name;
    std::function<void()> make;
    int frames = 1;  ///< That follow it unchanged.
  };
  const auto nothing = [] {};
  const Change changes[] = {
      {"nothing", nothing},
      {"a window that stands still", nothing, 12},
      {"a move", [&] { left = 95; }},
      {"an edit",
       [&] {
         icon.Edit() = Image(4, 4, {0, 255, 0, 255});
       }},
      {"a camera's picture",
       [&] {
         live.Clear({1, 1, 0, 1});
       }},
      {"a move over the camera's picture", [&] { labelLeft = 105; }},
      // What moves in every frame is drawn straight, and into the picture once it stands still.
      {"a label moving in every frame", [&] { labelLeft -= 3; }},
      {"the label moving on", [&] { labelLeft -= 3; }},
      {"the label moving on again", [&] { labelLeft -= 3; }},
      {"the label come to rest", nothing, 3},
      {"the window still again", nothing, 12},
      {"a clip", [&] { clipTop = 50; }},
      {"a removal", [&] { hasVeil = false; }, 3},
  };

  // Over white, and then over opaque black, which a screen hidden by the interface holds: the same layer, which copies
  // what lies below the camera's picture there, gives what laying it would, pixel for pixel.
  CachedLayer layer, laid;
  TriangleBatch batch;
  RenderTexture cached(150, 200), direct(150, 200), overBlack(150, 200);
  for (const bool onBlack : {false, true}) {
    const Color under = onBlack ? Color(0, 0, 0, 1) : kWhite;
    left = 10, clipTop = 200, hasVeil = true, labelLeft = 90;
    icon.Edit() = Image(4, 4, {255, 0, 0, 255});
    live.Clear(Color(0));
    for (const Change& change : changes) {
      change.make();
      for (int frame = 0; frame < change.frames; ++frame) {
        cached.Clear(under);
        fill(batch);
        layer.Draw(batch, cached, onBlack);
        direct.Clear(under);
        fill(batch);
        batch.Draw(direct);
        const Image picture = cached.ReadPixels();
        EXPECT_LE(support::LargestDifference(picture, direct.ReadPixels()), 2) << onBlack << change.name << frame;
        if (!onBlack) continue;
        overBlack.Clear(under);
        fill(batch);
        laid.Draw(batch, overBlack);
        EXPECT_EQ(support::LargestDifference(picture, overBlack.ReadPixels()), 0) << change.name << frame;
      }
    }
  }
}

}  // namespace
}  // namespace engine
