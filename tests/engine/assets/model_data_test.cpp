/*
 * Writes models and pictures to bytes and reads them back, checking what survives exactly, what is
 * only close and what is refused. The model tests share one small skinned triangle, which they
 * compare, damage through its indices or corrupt byte by byte.
 */
#include "engine/assets/model_data.h"

#include <gtest/gtest.h>

#include "engine/assets/image.h"

namespace engine {
namespace {

// The mesh's own node is 0, so Hips is 1 and Tail is 2. The skin lists those two, and the joints
// count within that list, not among the nodes: joint 1 is Tail.
ModelData SkinnedTriangle() {
  MeshData mesh;
  mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 2}};
  mesh.hair = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  mesh.normals = {{0.6f, 0, 0.8f}, {0, 1, 0}, {-0.48f, 0.6f, -0.64f}};
  mesh.colors = {{0.3f, 0.5f, 1, 0}, {1, 0.123f, 0, 1}, {0.9f, 0.9f, 0.9f, 0.77f}};
  mesh.joints = {{0}, {1}, {1}};
  mesh.weights.assign(3, Vec4(1, 0, 0, 0));
  mesh.subMeshes = {{{0, 1, 2}, "coats:Base", {2, 1, 0}}, {{0, 1, 2}, ""}};
  ModelData model = ModelData::FromMesh(mesh);
  model.nodes.push_back({"Hips", 0, {1, 2, 3}, Euler(10, 20, 30)});
  model.nodes.push_back({"Tail", 1, {0.5f, 0, 0}});
  model.nodes[0].skin = model.AddSkin({1, 2});
  model.shadowSpheres = {{2, {0.25f, 0, 1}, 0.5f}};
  return model;
}

TEST(ModelFile, ComesBackAsItWasWritten) {
  const ModelData model = SkinnedTriangle();
  const ModelData read = *DecodeGlb(EncodeGlb(model));
  EXPECT_EQ(read.meshes[0].positions, model.meshes[0].positions);
  EXPECT_EQ(read.meshes[0].hair, model.meshes[0].hair);
  for (std::size_t i = 0; i < model.meshes[0].positions.size(); ++i) {
    // Kept in integers: a colour to half a step of the display, a normal to a few thousandths of a degree.
    EXPECT_LE(glm::length(read.meshes[0].colors.at(i) - model.meshes[0].colors[i]), 0.5f / 255 * 2) << i;
    EXPECT_LT(glm::length(read.meshes[0].normals.at(i) - model.meshes[0].normals[i]), 1e-4f) << i;
  }
  ASSERT_EQ(read.meshes[0].subMeshes.size(), 2u) << "the distant triangles came back as a sub-mesh of their own";
  EXPECT_EQ(read.meshes[0].subMeshes[1].indices, model.meshes[0].subMeshes[1].indices);
  EXPECT_EQ(read.meshes[0].subMeshes[0].distant, model.meshes[0].subMeshes[0].distant);
  EXPECT_TRUE(read.meshes[0].subMeshes[1].distant.empty());
  EXPECT_EQ(read.meshes[0].subMeshes[0].material, "coats:Base");
  EXPECT_EQ(read.RestMatrix(read.FindNode("Tail")), model.RestMatrix(2));
  EXPECT_EQ(read.skins[0].bindPoses, model.skins[0].bindPoses);
  EXPECT_EQ(read.shadowSpheres.at(0).center, model.shadowSpheres[0].center);
}

TEST(ModelFile, IndicesThatPointNowhereAreRefused) {
  using Damage = void (*)(ModelData&);
  // Each case goes just past an end: three vertices allow indices 0 to 2, two bones allow joints 0
  // and 1, and three nodes allow 0 to 2. The bad joint is refused even though its weight is 0.
  const Damage damages[] = {
      [](ModelData& model) { model.meshes[0].subMeshes[0].indices[1] = 3; },
      [](ModelData& model) { model.meshes[0].joints[2][3] = 2; },
      [](ModelData& model) { model.meshes[0].weights.pop_back(); },
      [](ModelData& model) { model.skins[0].bones[1] = 3; },
      [](ModelData& model) { model.nodes[1].mesh = 1; },
      [](ModelData& model) { model.shadowSpheres[0].node = 3; },
  };
  for (const Damage& damage : damages) {
    // Built anew each time, so that one damage cannot hide behind another.
    ModelData model = SkinnedTriangle();
    damage(model);
    EXPECT_FALSE(DecodeGlb(EncodeGlb(model))) << &damage - damages;
  }
}

TEST(ModelFile, NoCutOrChangedByteCrashesTheReader) {
  const Bytes file = EncodeGlb(SkinnedTriangle());
  for (std::size_t place = 0; place < file.size(); ++place) {
    EXPECT_FALSE(DecodeGlb(ByteView(file).first(place))) << place;
    Bytes changed = file;
    changed[place] ^= 0x09;
    // A changed file may still decode, and then the last node's parents are followed, which would
    // go astray if a bad parent had been let through.
    if (const Result<ModelData> model = DecodeGlb(changed)) model->RestMatrix(std::ssize(model->nodes) - 1);
  }
}

TEST(ImageFile, PngAndWebpKeepEveryPixelAndDamageIsAnError) {
  Image image(3, 2, {1, 2, 3, 4});
  image.At(2, 0) = {255, 0, 0, 255};
  image.At(0, 1) = {90, 160, 30, 0};  // Filtering reaches the colour of a transparent pixel.
  for (const Bytes& file : {EncodePng(image), EncodeWebp(image)}) {
    EXPECT_EQ(DecodeImage(file)->pixels, image.pixels);
    EXPECT_FALSE(DecodeImage(ByteView(file).first(file.size() / 2)));
  }
  // JPEG is lossy and has no alpha, so only the width is compared.
  EXPECT_EQ(DecodeImage(EncodeJpeg(image))->width, 3);
  EXPECT_FALSE(DecodeImage({}));
}

}  // namespace
}  // namespace engine
