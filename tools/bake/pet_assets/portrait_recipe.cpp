/*
 * Draws one picture for each coat of a breed, in a separate job for each breed. A job stages the
 * smiling pet in the first shade of the coat and renders it at a fixed angle.
 */
#include "bake/icons/studio.h"
#include "bake/pet_assets/smiling_pet.h"
#include "bake/pipeline/plan.h"

namespace bake {
namespace {

constexpr char kBundle[] = "pet_portraits";

/// The whole pet, smiling, with its head on one side.
engine::Image Portrait(const Content& content, const Breed& breed, int shade) {
  return RenderIcon(StageSmilingPet(content, breed, shade), {.size = {640, 640}, .yaw = 30, .pitch = 8, .fill = 0.96f});
}

/// "Shiba_0" shows the first of the kennel's colours, and so on.
void WritePortraits(JobContext& job, const Breed& breed) {
  const Content content(job.Inputs());
  // Shades are counted through all coats of the breed, while pictures are numbered by coat. Coats
  // of 3, 2 and 4 shades start at shades 0, 3 and 5, so picture 1 shows shade 3.
  int firstShade = 0;
  for (size_t i = 0; i < breed.coats.size(); ++i) {
    job.WritePicture(kBundle, engine::Format("{0}_{1}", breed.name, i), Portrait(content, breed, firstShade));
    firstShade += static_cast<int>(breed.coats[i].shades.size());
  }
}

}  // namespace

BAKE_RECIPE(PetPortraits) {
  for (const std::string& path : plan.Source().List(kBreedFolder, ".json")) {
    // `path` is captured by value, since the job runs long after this loop has ended.
    plan.Add("portraits/" + AssetNameOf(path),
             [path](JobContext& job) { WritePortraits(job, LoadBreed(job.Source(), path)); })
        .Reads(
            {"tools/bake/pet_assets/portrait_recipe.cpp", "tools/bake/pet_assets/smiling_pet.cpp", "tools/bake/icons"})
        .After("pet/" + AssetNameOf(path))
        .After("assets/pets/pet_shaders/*")
        .OnMainThread();
  }
}

}  // namespace bake
