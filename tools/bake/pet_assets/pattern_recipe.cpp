/*
 * Bakes one table of where each stencil lies on each breed. A single job loads the breeds one
 * after another, measures cheek, flank and tail on the breed's sculpt, and turns each place into
 * mirrored rows for the left and right part. The rows of all breeds gather in one array, which is
 * written once after the loop.
 */
#include "bake/pet/pattern_places.h"
#include "bake/pipeline/plan.h"
#include "game/content/params/coat_params.h"

namespace bake {
namespace {

using engine::Json;
using game::EStencilsParts;
using game::EStencilsShader;
using game::EStencilsShape;

constexpr int kOpaque = 255;
constexpr float kTiltDegrees = 8;
/// The fur is clipped over a wider patch than the paint covers.
constexpr float kFurPatchScale = 1.5f;

// `side` is -1 for a left part and 1 for a right one. It mirrors the tilt and the x, while y and
// scale stay the same: a place with its centre at x 3 gives TransformX -3 and Rotator -8 on the
// left, 3 and 8 on the right.
void AddRows(Json::Array& rows, const Breed& breed, EStencilsParts part, const PatternPlace& place, float side) {
  for (const EStencilsShader layer : {EStencilsShader::Base, EStencilsShader::Fur}) {
    // `Size` serves as the number of shapes, so the enumerators must run from 0 without gaps, with
    // `Size` last.
    for (int shape = 0; shape < static_cast<int>(EStencilsShape::Size); ++shape) {
      // A place of width 2 gets Scale 2 in the Base layer and 3 in the Fur layer.
      rows.emplace_back(Json::Members{{"AnimalCategory", breed.Kind()},
                                      {"AnimalName", breed.name},
                                      {"Parts", engine::EnumName(part)},
                                      {"Shader", engine::EnumName(layer)},
                                      {"Shape", engine::EnumName(static_cast<EStencilsShape>(shape))},
                                      {"Alpha", kOpaque},
                                      {"Scale", place.width * (layer == EStencilsShader::Fur ? kFurPatchScale : 1)},
                                      {"Rotator", kTiltDegrees * side},
                                      {"TransformX", place.centre.x * side},
                                      {"TransformY", place.centre.y}});
    }
  }
}

void WritePlacements(JobContext& job) {
  Json::Array rows;
  for (const std::string& path : job.Source().List(kBreedFolder, ".json")) {
    const Breed breed = LoadBreed(job.Source(), path);
    const Sculpt sculpt(breed);
    // With two sides and two layers, one place gives four rows for each shape, so the three places
    // below give twelve for each shape of a breed.
    const auto addPair = [&](EStencilsParts left, EStencilsParts right, const PatternPlace& place) {
      AddRows(rows, breed, left, place, -1);
      AddRows(rows, breed, right, place, 1);
    };
    addPair(EStencilsParts::HeadLeft, EStencilsParts::HeadRight, CheekPlace(sculpt));
    addPair(EStencilsParts::BodyLeft, EStencilsParts::BodyRight, FlankPlace(sculpt));
    addPair(EStencilsParts::TailLeft, EStencilsParts::TailRight, TailPlace(sculpt));
  }
  job.WriteJson("stencils_param", "StencilsParameterParam.data.json",
                Json::Members{{"type", "StencilsParameterParamSO"}, {"_param", std::move(rows)}});
}

}  // namespace

BAKE_RECIPE(PatternPlacements) {
  plan.Add("pattern placements", WritePlacements).Reads({kBreedFolder, "tools/bake/pet_assets", "tools/bake/pet"});
}

}  // namespace bake
