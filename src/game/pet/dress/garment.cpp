/*
 * Looks up an item in the table of its slot and works out the names of the assets that it needs on
 * a given breed. FindIn fills in what all items have, and an AddExtras overload, chosen by the
 * record's type, adds the masks, lens or ear setting of that slot. Nothing is loaded here.
 */
#include "game/pet/dress/garment.h"

#include "engine/core/strings.h"
#include "game/content/master/master.h"
#include "game/pet/body/animal_utils.h"

namespace game {
namespace {

struct Wearer {
  Animal animal;
  int type;

  // The animal is checked too, because a cat's type number can equal that of a dog breed.
  bool Is(DogType breed) const { return animal == Animal::Dog && type == static_cast<int>(breed); }
  std::string ClothName() const { return AnimalUtils::GetClothName(animal, type); }
};

// What each slot adds to the model and the material.

void AddExtras(Garment&, const IMasterAccesoryParam&, Wearer) {}

// A cloth name of "pug", for example, would give "acc_pug_accmask_neck".
void AddExtras(Garment& garment, const NeckAccesoryParam&, Wearer wearer) {
  garment.furMask = engine::Format("acc_{0}_accmask_neck", wearer.ClothName());
}

// Any type other than these two leaves the lens empty, and the item then gets a single material.
void AddExtras(Garment& garment, const GlassAccesoryParam& record, Wearer) {
  if (record.type == GlassAccesoryType::Glasses) garment.lens = "mt_acc_glasses_alpha";
  if (record.type == GlassAccesoryType::Sunglasses) garment.lens = "mt_acc_glasses_sunglass_alpha";
  garment.lensComesSecond = record.design == "heart";
}

void AddExtras(Garment& garment, const HeadAccesoryParam& record, Wearer wearer) {
  // A hat without a fur mask ends up with an empty name, which the loader skips.
  garment.furMask = record.GetFurMaskName(wearer.ClothName()).value_or("");
  // Two dog breeds have ear flags of their own; other dogs and all cats use the general one.
  garment.hidesEars = wearer.Is(DogType::LabradorRetriever) ? record.hideEarLabrador
                      : wearer.Is(DogType::ToyPoodle)       ? record.hideEarToyPoodle
                                                            : record.hideEar;
}

// Masks of dresses are named by the dress name, not by the cloth name that picks the model.
void AddExtras(Garment& garment, const DressParam& record, Wearer wearer) {
  const std::string dressName = AnimalUtils::GetDressName(wearer.animal, wearer.type);
  garment.furMask = record.GetFurMaskName(dressName);
  garment.bodyMask = record.GetBodyMaskName(dressName);
}

template <class Table>
std::optional<Garment> FindIn(int id, Wearer wearer) {
  const auto record = Table::GetParam(id);
  if (!record) return std::nullopt;
  // The bundle is filled in afterwards, as it depends on the model's name and on whether the item
  // is skinned. An unskinned model "Hat_A" would lie in the bundle "hat_a".
  Garment garment{.model = record->GetModelName(wearer.ClothName()),
                  .skinned = record->IsSkin(),
                  .material = record->GetMaterialName()};
  // Skinned items are cut for one breed, and lie with its other assets.
  garment.modelBundle =
      garment.skinned ? AnimalUtils::GetBundleName(wearer.animal, garment.model) : engine::ToLower(garment.model);
  // A record type without its own overload falls back to the one for the base type, which adds
  // nothing.
  AddExtras(garment, *record, wearer);
  return garment;
}

}  // namespace

std::optional<Garment> Garment::Find(AccesoryPosition pos, int id, Animal animal, int type) {
  const Wearer wearer{animal, type};
  switch (pos) {
    case AccesoryPosition::Back:
      return FindIn<Master::BodyAccesory>(id, wearer);
    case AccesoryPosition::Neck:
      return FindIn<Master::NeckAccesory>(id, wearer);
    case AccesoryPosition::Glass:
      return FindIn<Master::GlassAccesory>(id, wearer);
    case AccesoryPosition::Head:
      return FindIn<Master::HeadAccesory>(id, wearer);
    case AccesoryPosition::Skirt:
      return FindIn<Master::Skirt>(id, wearer);
    case AccesoryPosition::Dress:
      return FindIn<Master::Dress>(id, wearer);
    // A position without a table gives the same result as an unknown id.
    default:
      return std::nullopt;
  }
}

}  // namespace game
