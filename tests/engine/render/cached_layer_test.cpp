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
      {"the window still again", nothing, 12},
      {"a clip", [&] { clipTop = 50; }},
      {"a removal", [&] { hasVeil = false; }},
  };

  CachedLayer layer;
  TriangleBatch batch;
  RenderTexture cached(150, 200), direct(150, 200);
  for (const Change& change : changes) {
    change.make();
    for (int frame = 0; frame < change.frames; ++frame) {
      cached.Clear(kWhite);
      fill(batch);
      layer.Draw(batch, cached);
      direct.Clear(kWhite);
      fill(batch);
      batch.Draw(direct);
      EXPECT_LE(support::LargestDifference(cached.ReadPixels(), direct.ReadPixels()), 2) << change.name << frame;
    }
  }
}

}  // namespace
}  // namespace engine
