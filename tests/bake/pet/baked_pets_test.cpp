/*
 * Loads dressed pets from the baked content, runs frames and inspects the renderers, meshes and
 * materials that result. The tests share LoadDressed, which turns the loader's callback into a
 * plain return value, and BodyOf, which finds the skin among the renderers. One test goes through
 * outfits on each breed, one compares the fur's triangles with the skin's, and one watches the
 * eyelids over time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/content/master/master.h"
#include "game/pet/dress/dressed_loader.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using DressedLoader = AnimalUtils::DressedLoader;

constexpr int kDogBreeds = 6;
constexpr int kColorsPerDesign = 3;

Ref<Node> LoadDressed(const DressedLoader::Param& outfit) {
  // The callback holds its own share of the list, so a load that finishes after the wait has given
  // up still writes to live memory.
  const auto pets = std::make_shared<DressedLoader::Pets>();
  DressedLoader().Load({outfit}, engine::Unowned([pets](DressedLoader::Pets loaded) { *pets = std::move(loaded); }));
  // The result is null when no pet arrived in time, so callers assert it before they use it.
  return support::RunUntil([&] { return !pets->empty(); }) ? pets->front() : nullptr;
}

// The pet must have a "DogGeo" child, as the result of the search is used unchecked.
Ref<engine::SkinnedMeshRenderer> BodyOf(Node& pet) {
  return pet.FindChild("DogGeo")->GetInChildren<engine::SkinnedMeshRenderer>();
}

// Adds up half the length of each triangle's cross product. The indices must come in whole
// triples, since each step reads three.
float AreaOf(const engine::MeshData& mesh, const std::vector<std::uint32_t>& indices) {
  float area = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const engine::Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]];
    area += glm::length(glm::cross(b - a, mesh.positions[indices[i + 2]] - a)) / 2;
  }
  return area;
}

template <class Table>
int NthDesign(int n) {
  // Steps over the colours of a design to the next one, and starts again when a table runs out:
  // with 12 rows, n = 5 gives 15 % 12 = 3.
  return n * kColorsPerDesign % static_cast<int>(Table::Map().size());
}

TEST(BakedPets, EveryDesignSitsOnEveryDogInTheFabricOfItsRow) {
  const support::BakedContent content;
  // The head table sets the number of outfits; shorter tables repeat their designs, while a longer
  // one would not be covered to its end.
  const int mostDesigns = static_cast<int>(Master::HeadAccesory::Map().size()) / kColorsPerDesign;
  for (int breed = 0; breed < kDogBreeds; ++breed) {
    for (int n = 0; n < mostDesigns; ++n) {
      SCOPED_TRACE(engine::Format("breed {0}, outfit {1}", breed, n));
      const Ref<Node> pet = LoadDressed({.animalType = breed,
                                         .dress = NthDesign<Master::Dress>(n),
                                         .skirt = NthDesign<Master::Skirt>(n),
                                         .head = NthDesign<Master::HeadAccesory>(n),
                                         .neck = NthDesign<Master::NeckAccesory>(n),
                                         .body = NthDesign<Master::BodyAccesory>(n),
                                         .glass = NthDesign<Master::GlassAccesory>(n)});
      ASSERT_TRUE(pet);
      pet->SetPosition({3, 0, 2});  // Whatever is not attached stays behind.
      support::RunFrames(2);

      const auto body = BodyOf(*pet);
      const auto renderers = pet->GetAllInChildren<engine::Renderer>();
      // The body and the six worn items make seven. A missing item would otherwise pass unseen,
      // because the loop below checks only what is there.
      ASSERT_EQ(renderers.size(), 7u);
      for (const auto& item : renderers) {
        if (item == body) continue;
        EXPECT_TRUE(item->WorldBounds().Intersects(body->WorldBounds())) << item->GetNode().Name();
        // Cloth is told by its `_Trim` property, and each item must have exactly one such
        // material, whatever others it carries.
        const auto isCloth = [](const auto& material) { return material->HasProperty("_Trim"); };
        EXPECT_EQ(std::ranges::count_if(item->Materials(), isCloth), 1) << item->GetNode().Name();
      }
      engine::DestroyImmediate(pet);
    }
  }
}

// The fur's shells leave out exactly the triangles that they would draw clear: those bald at all three corners, as
// the fur's own shader counts baldness. A pet small on the screen has them in half the triangles.
TEST(BakedPets, FurShellsLeaveOutOnlyTheBaldTrianglesOfTheSkinAndHaveHalfAsManyFromAfar) {
  const support::BakedContent content;
  for (int breed = 0; breed < kDogBreeds; ++breed) {
    SCOPED_TRACE(engine::Format("breed {0}", breed));
    const Ref<Node> pet = LoadDressed({.animalType = breed});
    ASSERT_TRUE(pet);
    const auto body = BodyOf(*pet);
    const engine::MeshData& mesh = body->GetMesh()->Data();
    const float bareHair = body->Materials()[1]->GetShader()->Source().bareHair;
    // At a threshold of 0 every corner would count as hairy, and the expected fur would simply be
    // the whole skin.
    ASSERT_GT(bareHair, 0.0f);
    const auto hairy = [&](const std::uint32_t* corner) {
      // One corner with enough hair keeps the triangle, so the bald border of a furry patch still
      // gets its shells.
      return std::any_of(corner, corner + 3, [&](std::uint32_t v) { return glm::length(mesh.hair[v]) >= bareHair; });
    };
    const std::vector<std::uint32_t>&skin = mesh.subMeshes[0].indices, &fur = mesh.subMeshes[1].indices;
    std::vector<std::uint32_t> expected;
    for (std::size_t first = 0; first < skin.size(); first += 3) {
      if (hairy(&skin[first])) expected.insert(expected.end(), &skin[first], &skin[first] + 3);
    }
    // The order counts too: the fur must list its triangles as the skin does, corner by corner.
    EXPECT_EQ(fur, expected);
    // At least a tenth must have gone: of 3000 skin indices, fewer than 2700 may remain.
    EXPECT_LT(fur.size(), skin.size() * 9 / 10) << "hardly any bald skin was found";

    // From afar, the shells draw about half as many triangles, over the same skin.
    const std::vector<std::uint32_t>& distant = mesh.subMeshes[1].distant;
    EXPECT_GT(distant.size(), fur.size() * 4 / 10);
    EXPECT_LT(distant.size(), fur.size() * 6 / 10);
    const std::set<std::uint32_t> furVertices(fur.begin(), fur.end());
    // The distant triangles may only join corners that the near fur uses, so they cannot bring
    // shells to skin that has none.
    EXPECT_TRUE(std::ranges::all_of(distant, [&](std::uint32_t v) { return furVertices.contains(v); }));
    // Simply dropping every other triangle would halve the count but also the area; this asks for
    // larger triangles over the same skin.
    EXPECT_GT(AreaOf(mesh, distant), 0.95f * AreaOf(mesh, fur));
    engine::DestroyImmediate(pet);
  }
}

TEST(BakedPets, AnIdlePetBlinksAndOpensItsEyesAgain) {
  const support::BakedContent content;
  const Ref<Node> pet = LoadDressed({});
  ASSERT_TRUE(pet);
  const auto shut = [&] { return BodyOf(*pet)->Materials().back()->GetVector("_LeftLid").x; };
  EXPECT_TRUE(support::RunUntil([&] { return shut() > 0.8f; }));
  // The lids were above 0.8 a moment ago, so falling below 0.2 takes a real opening. Asked first,
  // this could pass on eyes that had never shut.
  EXPECT_TRUE(support::RunUntil([&] { return shut() < 0.2f; }, 1));
}

}  // namespace
}  // namespace game
