/*
 * Plans one job for each breed file, which sews the garment models and paints the masks that hide
 * fur and skin beneath them. A job builds the breed's body once and uses it for every cut.
 */
#include "bake/clothes/masks.h"
#include "bake/clothes/tailor.h"
#include "bake/pipeline/plan.h"

namespace bake {
namespace {

constexpr char kCuts[] = "assets/pets/clothes/garments.json";

engine::MeshData BackPartOf(const JobContext& job, const Cut& cut) {
  if (cut.backPart.empty()) return {};
  // Read from baked output, so the job that makes the back parts must have run before; the recipe
  // orders this with `After`.
  const engine::Bytes& file = job.Inputs().Read("_garment_parts", cut.backPart + ".glb");
  return OrRefuse(engine::DecodeGlb(file), cut.backPart).meshes.at(0);
}

void WriteGarments(JobContext& job, const Body& body, const std::vector<Cut>& cuts) {
  const Breed& breed = body.sculpt.breed();
  for (const Cut& cut : cuts) {
    const std::string name = "cos_" + breed.clothName + "_" + cut.name;
    job.WriteModel(breed.BundleOf(name), name, TailorGarment(body, cut, BackPartOf(job, cut)));
    job.WriteJson(breed.BundleOf(name), name + ".template.json", engine::Json::Members{{"model", name}});
  }
}

void WriteMasks(JobContext& job, const Body& body, const std::vector<Cut>& cuts) {
  const Breed& breed = body.sculpt.breed();
  const auto write = [&](const std::string& name, const engine::Image& mask) {
    job.WritePicture(breed.BundleOf(name), name, mask);
  };
  const MaskPainter painter(body);
  for (const Cut& cut : cuts) {
    // A cut without a masks name gets a model but no masks.
    if (cut.masks.empty()) continue;
    write("cos_" + breed.dressName + "_mask_cloth" + cut.masks, painter.FurUnder(cut));
    write("cos_" + breed.dressName + "_bodymask_cloth" + cut.masks, painter.SkinUnder(cut));
  }
  // The cloth masks above go by `dressName`, while the collar and cap masks go by `clothName` and
  // are painted only for a breed that owns its clothes.
  if (!breed.OwnsClothes()) return;
  write("acc_" + breed.clothName + "_accmask_neck", painter.FurUnderCollar());
  write("acc_" + breed.clothName + "_accmask_cap", painter.FurUnderCap());
}

void Outfit(JobContext& job, const std::string& path) {
  const Breed breed = LoadBreed(job.Source(), path);
  // A breed that owns its clothes gets models and masks. One that does not gets cloth masks alone,
  // and only if its `dressName` differs from its `clothName`; otherwise there is nothing to make.
  if (!breed.OwnsClothes() && breed.dressName == breed.clothName) return;
  const Sculpt sculpt(breed);
  const Body body(sculpt);
  const auto cuts = job.Source().ReadRecord<std::vector<Cut>>(kCuts);
  if (breed.OwnsClothes()) WriteGarments(job, body, cuts);
  WriteMasks(job, body, cuts);
}

}  // namespace

BAKE_RECIPE(Garments) {
  for (const std::string& path : plan.Source().List(kBreedFolder, ".json")) {
    plan.Add("garments/" + AssetNameOf(path), [path](JobContext& job) { Outfit(job, path); })
        .Reads({path, kCuts, "tools/bake/clothes", "tools/bake/pet", "tools/bake/geometry"})
        .After("shapes assets/pets/clothes/backwear.shapes");
  }
}

}  // namespace bake
