/*
 * Plans two jobs: one writes a template for each accessory bundle, the other renders the clothes'
 * icons. For an icon, IconOf stages the item with its own material and either renders it alone or
 * has StageOnMannequin put it on the puppy first. The icon job loads the puppy, the garments and
 * the tables from its inputs, so they must be baked before it runs.
 */
#include <set>

#include "bake/clothes/wardrobe.h"
#include "bake/icons/studio.h"
#include "bake/pet/mounts.h"
#include "bake/pipeline/plan.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace bake {
namespace {

constexpr char kIconBundle[] = "clothes_icons";
constexpr char kMannequin[] = "assets/pets/breeds/shiba.json";
constexpr char kShapeJobs[] = "shapes assets/pets/clothes/*";

/// The game loads an accessory as a template of the model's name.
void WriteAccessoryTemplates(JobContext& job) {
  for (const auto& [bundle, files] : job.Inputs().Bundles()) {
    if (!bundle.starts_with("acc_")) continue;
    // Bundle, template and model share one name, which is how WardrobeItem::ModelFor refers to a
    // rigid item with a lower-case name.
    job.WriteJson(bundle, bundle + ".template.json", engine::Json::Members{{"model", bundle}});
  }
}

/// Puts `worn` on a puppy and returns the puppy.
engine::Node& StageOnMannequin(const Content& content, const Breed& breed, const WardrobeItem& item,
                               engine::Node& worn) {
  engine::Node& pet = StageSubject(breed.BundleOf(breed.ModelName()) + ":" + breed.name + "_Model");
  // Looked up before `worn` joins the pet, so that the search cannot return the garment's
  // renderer.
  const auto body = pet.GetInChildren<engine::SkinnedMeshRenderer>();
  const auto apply = [&](const char* property, const std::string& texture) {
    // Without a mask the puppy's material stays as it is.
    if (texture.empty()) return;
    for (const auto& material : body->OwnMaterials()) {
      material->SetTexture(property, content.Load<engine::Texture>(breed.BundleOf(texture), texture));
    }
  };
  apply("_FurMaskMap", item.FurMaskFor(breed));
  apply("_MaskMap", item.BodyMaskFor(breed));
  pet.Search("Head")->SetLocalRotation(Turn(0, 38, 4));

  worn.SetParent(&pet);
  if (const auto garment = worn.Get<engine::SkinnedMeshRenderer>()) {
    garment->RebindTo(*body);
  } else {
    // IconOf sends only skins and BackMount items here, so a piece without a skinned renderer
    // belongs on the back. The mount is in centimetres and the scene in metres: a height of 20
    // becomes 0.2.
    const Mount back = BackMount(Sculpt(breed));
    worn.SetLocalPose(back.position * kMetresPerCentimetre, back.rotation, back.scale);
  }
  return pet;
}

/// What goes on the body has no shape of its own, so it is shown worn.
engine::Image IconOf(const Content& content, const Breed& mannequin, const WardrobeItem& item) {
  const std::string material = item.record->GetMaterialName();
  engine::Node& subject = StageSubject(item.ModelFor(mannequin));
  // For glasses with place 1, the material in place 0 is left alone.
  subject.GetInChildren<engine::Renderer>()->SetMaterial(content.Load<engine::Material>(material, material),
                                                         item.materialPlace);
  if (item.record->IsSkin() || item.mount == "BackMount") {
    return RenderIcon(StageOnMannequin(content, mannequin, item, subject), {.yaw = 78, .pitch = 16, .fill = 0.98f});
  }
  return RenderIcon(subject, {.yaw = 20,
                              .pitch = item.mount == "NeckMount"   ? 36.0f
                                       : item.mount == "HeadMount" ? 26.0f
                                                                   : 12.0f});
}

/// A design's own icon is that of its first colour.
void WriteIcons(JobContext& job) {
  const Content content(job.Inputs());
  const Breed mannequin = LoadBreed(job.Source(), kMannequin);
  std::set<std::string> designs;
  for (const WardrobeItem& item : ReadWardrobe(job.Inputs())) {
    const engine::Image icon = IconOf(content, mannequin, item);
    job.WritePicture(kIconBundle, item.record->GetIconName(), icon);
    const std::string design = item.record->GetGroupIconName();
    // The set spans all tables, and insert succeeds once per design. Three rows that share a
    // design give three icons of their own and one for the design, drawn from the first row.
    if (designs.insert(design).second) job.WritePicture(kIconBundle, design, icon);
  }
}

}  // namespace

BAKE_RECIPE(Wardrobe) {
  plan.Add("accessory templates", WriteAccessoryTemplates).Reads({"tools/bake/clothes"}).After(kShapeJobs);

  Job& icons = plan.Add("clothes icons", WriteIcons).Reads({"tools/bake/clothes", "tools/bake/icons"}).OnMainThread();
  // These names follow kMannequin: another breed there needs its own garment and pet jobs here.
  icons.After(kShapeJobs).After("garments/shiba").After("pet/shiba").After("assets/pets/pet_shaders/*");
  for (const std::string& table : WardrobeTableJobs()) icons.After(table);
}

}  // namespace bake
