/*
 * Bakes short shape sources held in strings, decodes the model or picture files that come out, and
 * measures them. Most checks are geometric, such as signed volume, vertex positions, the shade in
 * the colours' alpha and the ground area of triangle runs. The last test instead reads the text of
 * the refusals. Baked runs the job and ModelOf wraps a body into a single model on top of it.
 */
#include "bake/models/shape_list.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/assets/image.h"
#include "engine/assets/model_data.h"
#include "engine/core/bounds.h"

namespace bake::shapes {
namespace {

using engine::Vec3;

// Bakes with no source folder and no inputs. The reader hands out `source` for "test.shapes" and
// `library` for whatever other path is asked for, so a used file can have any name.
Product Baked(const std::string& source, const std::string& library = {}) {
  const Sources noSources("");
  const Product noInputs;
  JobContext job(noSources, noInputs);
  ShapeList("test.shapes", [&](const std::string& path) { return path == "test.shapes" ? source : library; }).Bake(job);
  return job.Output();
}

// The body starts on the second line of the source, which the test of refusals relies on. A failed
// decode is not handled here, so the body must bake to a readable model.
engine::ModelData ModelOf(const std::string& body) {
  return *engine::DecodeGlb(Baked("model \"m\" tolerance=0.0005 {\n" + body + "\n}").Read("m", "m.glb"));
}

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const engine::MeshData& mesh) {
  float volume = 0;
  const auto& indices = mesh.subMeshes.at(0).indices;
  for (size_t i = 0; i < indices.size(); i += 3) {
    // A closed surface has the same volume wherever the origin lies. The shift keeps faces off
    // planes through the origin, where they would add nothing and a missing one would go
    // unnoticed.
    const auto corner = [&](size_t k) { return mesh.positions[indices[i + k]] + Vec3(0.3f, 0.2f, 0.1f); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ShapeList, SolidsAreClosedAndFaceOutwards) {
  constexpr float pi = glm::pi<float>();
  // The volumes follow from plain formulas. The cylinder with top=0 is a cone, π · 1² · 3 / 3 = π.
  // The lathe is a full cylinder of π less a hollow of π · 0.5² · 0.5 = π / 8. The tube is a
  // cylinder of π / 2 with two round ends that make a sphere of π / 6.
  const std::pair<const char*, float> cases[] = {
      {"box 1,2,3", 6},
      {"box 1,1,1 round=0.5", pi / 6},
      {"sphere 1,0.5,1", pi * 2 / 3},
      {"cylinder 1 3 top=0", pi},
      {"torus 1 0.25", pi * pi / 8},
      {"cushion 2,2,2 square=2 plump=2", pi * 4 / 3},
      {"lathe 0,0 1,0 1,1 0.5,1 0.5,0.5 0,0.5", pi * 7 / 8},
      {"tube 0,0,0 2,0,0 radius=0.5", pi * 2 / 3},
      {"extrude 0,0 0,2 1,2 1,1 2,1 2,0 depth=2", 6},
      {"box 0.1,2,0.1 bend=90 tolerance=0.00005", 0.02f},
      {"mirror { box 1,1,1 at=2,0,0 turn=30 }", 2},
      {"blend 0.001 triangles=2000 { box 1,1,1; box 2,1,2 at=0,0.5,0 cut=1 }", 0.5f}};
  for (const auto& [shape, volume] : cases)
    EXPECT_NEAR(VolumeOf(ModelOf(shape).meshes.at(0)), volume, volume * 0.02f) << shape;
}

TEST(ShapeList, ANodeTurnsAboutItsPivotAndKeepsItsShapeInPlace) {
  const auto model = ModelOf("group at=1,0,0 turn=90 scale=2 { node \"Lid\" at=0,1,1 { box 1,1,1 at=0,0,1 } }");
  const int lid = model.FindNode("Lid");
  ASSERT_NE(lid, engine::kNoIndex);
  // The turn carries the node's offset (0, 1, 1) to (1, 1, 0), the scale doubles it to (2, 2, 0),
  // and the group's own offset makes it (3, 2, 0).
  EXPECT_LT(glm::distance(model.nodes[lid].position, Vec3(3, 2, 0)), 1e-4f);
  for (const Vec3& corner : model.meshes.at(model.nodes[lid].mesh).positions) {
    // After the turn the lid's z runs along the world's x. The box spans z 0.5 to 1.5, or 1 to 3
    // once scaled, so from the pivot at 3 its corners reach x 4 to 6. The scale must therefore be
    // in the vertices already.
    EXPECT_NEAR(model.RestMatrix(lid)[3].x + corner.z, 5, 1.001f);
  }
}

TEST(ShapeList, ShadeGathersAtTheFootOfAWallAndSplitsOnlyTheFloorThere) {
  const auto model = *engine::DecodeGlb(Baked(R"(model "m" reach=0.5 grounded=0 {
    node "floor" { panel 8,8 at=0,0,4 turn=-90,0,0 }
    box 0.2,2,8 at=-4.1,0,0
  })")
                                            .Read("m", "m.glb"));
  // The floor spans -4 to 4 in x and z, and the wall's inner face stands on its edge at x = -4.
  const engine::MeshData& floor = model.meshes.at(model.nodes[model.FindNode("floor")].mesh);
  int atTheWall = 0, atTheFarSide = 0;
  for (size_t i = 0; i < floor.positions.size(); ++i) {
    const Vec3 p = floor.positions[i];
    if (p.x > -3) {
      // With a reach of 0.5 the shade ends near x = -3.5, so the floor beyond -3 must be fully
      // light. Points between -3.7 and -3 lie in the fade and are left unchecked.
      EXPECT_GT(floor.colors[i].a, 0.99f);
    } else if (p.x < -3.7f && p.x > -3.99f && std::abs(p.z) < 3) {
      EXPECT_LT(floor.colors[i].a, 0.97f);
    }
    // Both strips are one unit wide, so a difference in the counts comes from extra splitting and
    // not from a larger area.
    atTheWall += p.x < -3;
    atTheFarSide += p.x > 3;
  }
  EXPECT_GT(atTheWall, atTheFarSide);
}

TEST(ShapeList, APieceMadeCoarseForTheDistanceIsShadedAsCoarsely) {
  const auto floorAt = [](const char* tolerance) {
    // fmt turns the doubled braces into single ones, and only the tolerance is filled in.
    const auto model = *engine::DecodeGlb(Baked(fmt::format(R"(model "m" reach=0.5 grounded=0 tolerance={} {{
      node "floor" {{ panel 8,8 at=0,0,4 turn=-90,0,0 }}
      box 0.2,2,8 at=-4.1,0,0
    }})",
                                                            tolerance))
                                              .Read("m", "m.glb"));
    return model.meshes.at(model.nodes[model.FindNode("floor")].mesh);
  };
  const engine::MeshData fine = floorAt("0.001"), coarse = floorAt("0.05");
  // The coarse floor must have fewer than two thirds of the fine one's vertices.
  EXPECT_LT(3 * coarse.positions.size(), 2 * fine.positions.size());
  // Still darker at the foot of the wall.
  EXPECT_TRUE(std::ranges::any_of(coarse.colors, [](const engine::Vec4& color) { return color.a < 0.97f; }));
}

TEST(ShapeList, ACellKeepsWhatLiesTogetherOnTheGroundTogetherInItsTriangles) {
  const auto model = *engine::DecodeGlb(Baked(R"(model "m" cell=50 grounded=0 {
    scatter 400 10,0,10 at=25,0,25 { box 0.1,0.1,0.1 shaded=0 }
  })")
                                            .Read("m", "m.glb"));
  const engine::MeshData& cell = model.meshes.at(model.nodes.at(model.FindNode("Scenery 0 0")).mesh);
  const std::vector<std::uint32_t>& indices = cell.subMeshes.at(0).indices;
  // The footprint on the ground of the triangles in an index range; height is ignored.
  const auto areaOf = [&](std::size_t first, std::size_t end) {
    engine::Bounds bounds;
    for (std::size_t i = first; i < end; ++i) bounds.Encapsulate(cell.positions[indices[i]]);
    return bounds.Size().x * bounds.Size().z;
  };
  // In the runs of triangles whose boxes a camera tests, as the engine draws them.
  constexpr std::size_t kRun = 3 * 256;
  ASSERT_GT(indices.size(), 8 * kRun);
  float runs = 0;
  // A last run that is not full is left out, as the division below also does. At 12 triangles a
  // box, 400 boxes give 14400 indices, which is 18 full runs of 768.
  for (std::size_t first = 0; first + kRun <= indices.size(); first += kRun) runs += areaOf(first, first + kRun);
  EXPECT_LT(runs / static_cast<float>(indices.size() / kRun), areaOf(0, indices.size()) / 4);
}

TEST(ShapeList, RowsMakeVariantsFromAUsedFileWithoutMakingItsAssets) {
  // The loop runs over the library's rows a and b, as its condition drops c. Each row gives its
  // name to a bundle and its tint to the spot.
  const Product product = Baked(R"(use "library"
    each colours where=name!="c" { picture "b:{name}" 4,4 wraps=1 { spot } })",
                                R"(table colours name tint { row "a" #ff0000; row "b" #0000ff*0.4; row "c" #ffffff }
    shape spot size=2 { rect -1,0 size,4 fill=tint }
    material "unwanted")");
  EXPECT_FALSE(product.Bundles().contains("unwanted"));
  EXPECT_EQ(product.Find("b", "c.webp"), nullptr);
  const engine::Image image = *engine::DecodeImage(product.Read("b", "b.webp"));
  // The tint of row b is blue times 0.4, and 255 · 0.4 = 102. The rectangle covers x from -1 to 1,
  // so its left half wraps round to column 3 while column 1 stays clear.
  EXPECT_EQ(image.At(3, 1), (engine::Pixel{0, 0, 102, 255}));
  EXPECT_EQ(image.At(1, 1).a, 0);
}

TEST(ShapeList, MistakesAreRefusedByFileAndLine) {
  // Each message is only a fragment to be found in the refusal. The last shape uses itself, and
  // must be refused instead of being expanded until the stack runs out.
  const std::pair<const char*, const char*> cases[] = {{"box 1,1,1 colour=#ffffff", "takes no \"colour\""},
                                                       {"bocks 1", "no word or shape \"bocks\""},
                                                       {"box 1,1", "more numbers"},
                                                       {"box 1,0,1", "above zero"},
                                                       {"box 1/0", "gives no number"},
                                                       {"node Lid", "needs quotes"},
                                                       {"box 1 + 1", "without spaces"},
                                                       {"shape again { again }; again", "without end"}};
  for (const auto& [mistake, message] : cases) {
    try {
      ModelOf(mistake);
      ADD_FAILURE() << mistake << " was accepted";
    } catch (const Refusal& refusal) {
      EXPECT_TRUE(std::string_view(refusal.what()).starts_with("test.shapes:2: ")) << refusal.what();
      EXPECT_NE(std::string_view(refusal.what()).find(message), std::string_view::npos) << refusal.what();
    }
  }
}

}  // namespace
}  // namespace bake::shapes
