/*
 * Packs a small off-centre quad as a model file, stages it by its content name and measures which
 * pixels of the rendered icon are covered.
 */
#include "bake/icons/studio.h"

#include <gtest/gtest.h>

#include "bake/pipeline/content.h"
#include "engine/assets/model_data.h"
#include "engine/core/bounds.h"
#include "engine/scene/scenes.h"

namespace bake {
namespace {

using namespace engine;

TEST(Icon, AModelAnywhereIsCentredAndFillsItsTransparentPicture) {
  MeshData sign;
  // The quad is 2 wide and 0.5 high around (6, 2.25, 1), so a camera aimed at the origin would
  // miss the centre.
  sign.AddPolygon(std::array{Vec3(5, 2, 1), Vec3(7, 2, 1), Vec3(7, 2.5f, 1), Vec3(5, 2.5f, 1)});
  Product files;
  files.Add("props", "Sign.glb", std::make_shared<Bytes>(EncodeGlb(ModelData::FromMesh(sign))));
  const Content content(files);

  const Image icon = RenderIcon(StageSubject("props:Sign"), {.size = {100, 100}, .fill = 0.8f});
  Bounds covered;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.At(x, y).a == 0) continue;
      covered.Encapsulate(Vec3(x + 0.5f, y + 0.5f, 0));
      EXPECT_GT(icon.At(x, y).r, 200) << "The edge has darkened";
    }
  }
  // The longer side decides the fit: 0.8 of 100 pixels is 80.
  EXPECT_NEAR(covered.Size().x, 80, 2);
  EXPECT_NEAR(covered.Center().x, 50, 1);
  EXPECT_NEAR(covered.Center().y, 50, 2);
  // The render must leave no staged root behind in the scenes.
  EXPECT_TRUE(Scenes::Roots().empty());
}

}  // namespace
}  // namespace bake
