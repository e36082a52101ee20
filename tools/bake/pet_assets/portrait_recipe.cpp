#include "bake/icons/studio.h"
#include "bake/pet/breed.h"
#include "bake/pet/skeleton.h"
#include "bake/pipeline/content.h"
#include "bake/pipeline/plan.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace bake {
namespace {

constexpr char kBundle[] = "pet_portraits";

/// The whole pet, smiling, with its head on one side.
engine::Image Portrait(const Content& content, const Breed& breed, int coat) {
  engine::Node& pet = StageSubject(breed.BundleOf(breed.ModelName()) + ":" + breed.name + "_Model");
  const auto bone = [&](Bone which) { return pet.Search(BoneName(which)); };
  bone(Bone::Head)->SetLocalRotation(Turn(-2, 14, 8));
  if (!breed.isCat) {
    bone(Bone::Jaw)->SetLocalRotation(Turn(kPantDegrees));
    bone(Bone::Tongue)->SetLocalPosition(bone(Bone::Tongue)->LocalPosition() + kTongueOut);
  }
  const std::string name = breed.CoatName(coat);
  for (const auto& material : pet.GetInChildren<engine::Renderer>()->OwnMaterials()) {
    material->SetTexture(engine::Material::kMainTexture, content.Load<engine::Texture>(breed.BundleOf(name), name));
  }
  return RenderIcon(pet, {.size = {640, 640}, .yaw = 30, .pitch = 8, .fill = 0.96f});
}

/// "Shiba_0" shows the first of the kennel's colours, and so on.
void WritePortraits(JobContext& job, const Breed& breed) {
  const Content content(job.Inputs());
  int firstShade = 0;
  for (size_t i = 0; i < breed.coats.size(); ++i) {
    job.WritePicture(kBundle, engine::Format("{0}_{1}", breed.name, i), Portrait(content, breed, firstShade));
    firstShade += static_cast<int>(breed.coats[i].shades.size());
  }
}

}  // namespace

BAKE_RECIPE(PetPortraits) {
  for (const std::string& path : plan.Source().List(kBreedFolder, ".json")) {
    plan.Add("portraits/" + AssetNameOf(path),
             [path](JobContext& job) { WritePortraits(job, LoadBreed(job.Source(), path)); })
        .Reads({"tools/bake/pet_assets/portrait_recipe.cpp", "tools/bake/icons"})
        .After("pet/" + AssetNameOf(path))
        .After("assets/pets/pet_shaders/*")
        .OnMainThread();
  }
}

}  // namespace bake
