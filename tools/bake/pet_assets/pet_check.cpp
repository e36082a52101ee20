/*
 * Holds the baked model of each breed against the names listed here. For each pet it looks for the
 * nodes first, then for the skinned mesh and its number of materials, and last for each material's
 * name and properties. The first mismatch throws, which ends the check, so later breeds are not
 * looked at until that one passes.
 */
#include "bake/pet/breed.h"
#include "bake/pipeline/checks.h"
#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace bake {
namespace {

/// What the game's code looks up by name.
constexpr const char* kNodes[] = {
    "RootBone",        "Spine2",           "Spine3",          "Spine4",           "Neck",    "Head",     "Nose",
    "LeftHand",        "RightHand",        "LeftFoot",        "RightFoot",        "LeftArm", "RightArm", "Brow",
    "LeftHandMiddle1", "RightHandMiddle1", "LeftFootMiddle1", "RightFootMiddle1", "LeftLeg", "RightLeg", "Belly",
    "LeftEar",         "RightEar",         "LeftCheek",       "RightCheek"};

// `word` need only occur somewhere in the material's name, so "Shiba_Base" would do for "Base".
struct MaterialRole {
  const char* word;
  std::vector<const char*> properties;
};

// The order matters: entry i is held against material i of the mesh, so Base, Fur and Eye must
// fill slots 0, 1 and 2.
const MaterialRole kMaterials[] = {{"Base",
                                    {"_MainTex", "_Dirty", "_scale", "_rotator", "_transform_x", "_transform_y",
                                     "_MaskMap", "_Custompatten", "_Color0"}},
                                   {"Fur",
                                    {"_MainTex", "_Dirty", "_scale", "_rotator", "_transform_x", "_transform_y",
                                     "_FurMaskMap", "_custompatten", "_Alpha"}},
                                   {"Eye", {"_Color"}}};

}  // namespace

/// A node or a property that is missing would fail silently in the game.
BAKE_CHECK(Pets) {
  // The breeds come from the sources and not from the bundles, so a breed whose model was never
  // baked is refused by `Load` instead of being passed over.
  for (const std::string& path : sources.List(kBreedFolder, ".json")) {
    const Breed breed = LoadBreed(sources, path);
    // The reference outlives the pointer that `Load` returns, because `content` keeps what it has
    // loaded.
    engine::Node& pet = content.Load<engine::Template>(breed.BundleOf(breed.ModelName()), breed.ModelName())->Root();
    for (const char* name : kNodes) {
      if (!pet.Search(name)) Refuse("{0}: the pet has no node {1}", path, name);
    }
    const auto holder = pet.FindChild("DogGeo");
    const auto body = holder ? holder->GetInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    // A missing holder, a missing mesh and a wrong count all end here, before the loop below uses
    // one index for both lists.
    if (!body || body->Materials().size() != std::size(kMaterials)) {
      Refuse("{0}: DogGeo must hold a skinned mesh with three materials", path);
    }
    for (size_t i = 0; i < std::size(kMaterials); ++i) {
      const engine::Material& material = *body->Materials()[i];
      if (!engine::Contains(material.Name(), kMaterials[i].word)) {
        Refuse("{0}: the name of {1} lacks {2}", path, material.Name(), kMaterials[i].word);
      }
      for (const char* property : kMaterials[i].properties) {
        if (!material.HasProperty(property)) Refuse("{0}: {1} has no property {2}", path, material.Name(), property);
      }
    }
  }
}

}  // namespace bake
