/*
 * Writes the templates of each breed, with a job for each. The sculpt gives the places where
 * accessories are mounted, and these go as parameters into a shared piece, which is flattened into
 * a template file in the breed's own bundle. A breed that owns clothes gets a second template for
 * collision.
 */
#include "bake/pet/mounts.h"
#include "bake/pipeline/plan.h"
#include "bake/templates/flatten.h"

namespace bake {
namespace {

using engine::Json;
using Members = Json::Members;

Json ToJson(Vec3 v) { return Json::Array{v.x, v.y, v.z}; }

// The position becomes an offset from the mount's bone, in metres: a mount 5 cm above its bone
// gives (0, 0.05, 0). The rotation is only changed to Euler angles, and is not made relative to
// the bone.
Json MountNode(const Sculpt& sculpt, const char* name, const Mount& mount) {
  return Members{{"name", name},
                 {"position", ToJson((mount.position - sculpt.At(mount.bone)) * kMetresPerCentimetre)},
                 {"rotation", ToJson(engine::EulerAngles(mount.rotation))},
                 {"scale", ToJson(mount.scale)}};
}

void WriteTemplates(JobContext& job, const Breed& breed) {
  // One name chooses both the bundle and the file, so the two cannot drift apart.
  const auto write = [&](const std::string& name, const char* piece, Members parameters) {
    job.WriteJson(breed.BundleOf(name), name + ".template.json",
                  FlattenUse(piece, std::move(parameters), breed.BundleOf(name), job.Source()));
  };
  const Sculpt sculpt(breed);
  write(breed.ModelName(), "pet_pieces:Pet",
        {{"breed", breed.name},
         {"modelName", breed.ModelName()},
         {"size", breed.size},
         {"head", MountNode(sculpt, "HeadMount", HeadMount(sculpt))},
         {"glass", MountNode(sculpt, "GlassMount", GlassMount(sculpt))},
         {"neck", MountNode(sculpt, "NeckMount", NeckMount(sculpt))},
         {"back", MountNode(sculpt, "BackMount", BackMount(sculpt))}});
  if (breed.OwnsClothes()) write(breed.CollisionName(), "pet_pieces:PetCollision", {{"model", breed.CollisionName()}});
}

}  // namespace

BAKE_RECIPE(PetTemplates) {
  for (const std::string& path : plan.Source().List(kBreedFolder, ".json")) {
    // The job names its own breed file and not the whole folder, so that editing one breed does
    // not bake the templates of the others again.
    plan.Add("pet template/" + AssetNameOf(path),
             [path](JobContext& job) { WriteTemplates(job, LoadBreed(job.Source(), path)); })
        .Reads({path, "assets/pets/pet_pieces", "tools/bake/pet_assets", "tools/bake/pet", "tools/bake/templates"});
  }
}

}  // namespace bake
