/*
 * Derives the sprite and model names of foods, toys and furniture from their records, and declares
 * the fields of those records. Enumerator names become part of the asset names, so renaming an
 * enumerator changes which asset is asked for. Each `Declare` runs its base's first.
 */
#include "game/content/master/item_params.h"

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace game {

using engine::EnumName;
using engine::Format;
using engine::ToLower;

namespace {

// Both patterns take the same four values in the same order. Wet Beef for a Dog in category 2
// turns "st_{0}_{1}_{2}_{3:d2}" into "st_wet_beef_dog_02".
std::string FoodName(std::string_view pattern, const FoodParam& food) {
  return ToLower(Format(pattern, EnumName(food.dryWet), EnumName(food.materialType), EnumName(food.targetAnimal),
                        food.categoryId));
}

}  // namespace

void ShopItemParam::Declare(engine::Fields& f) {
  // Resolves to the version inherited from `IMasterParam`; name and description are not declared,
  // as they come from the text row.
  NamedParam::Declare(f);
  f("payType", payType);
  f("price", price);
  f("sortPrio", sortPrio);
}

std::string FoodParam::GetIconSpriteName() const { return FoodName("ui_btn_{0}_{1}_{2}_{3:d2}", *this); }

std::string FoodParam::GetAssetName() const { return FoodName("st_{0}_{1}_{2}_{3:d2}", *this); }

void FoodParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("targetAnimal", targetAnimal);
  f("dryWet", dryWet);
  f("materialType", materialType);
  f("categoryId", categoryId);
}

// Feature and type join without a separator: a level 2 Bone with Sound is "toy_thr_lv2_soundbone".
std::string ThrowToyParam::GetModelName() const {
  return ToLower(Format("toy_thr_lv{0}_{1}{2}", lv, EnumName(feature), EnumName(type)));
}

void ThrowToyParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("lv", lv);
  f("type", type);
  f("feature", feature);
  f("durable", durable);
  f("duck", duck);
}

// Level 3 with colour 7 gives "toy_disc_lv3_007"; the model has the same name.
std::string DiscParam::GetIconSpriteName() const { return Format("toy_disc_lv{0}_{1:d3}", lv, colorIndex); }

void DiscParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("lv", lv);
  f("colorIndex", colorIndex);
  f("discType", discType);
  f("distance", distance);
  f("verticalSlide", verticalSlide);
  f("horizontalSlide", horizontalSlide);
  f("durable", durable);
}

std::string FeatherParam::GetModelName() const { return Format("toy_ria_lv{0}_{1}", lv, ToLower(EnumName(feature))); }

void FeatherParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("lv", lv);
  f("feature", feature);
  f("durable", durable);
}

// Design "sofa" with prefix "st_" gives "st_in_sofa" for index 0 and "st_in_sofa02" for index 2.
std::string InteriorParam::GetName(std::string_view design, int32_t index, std::string_view pre) {
  return index == 0 ? Format("{0}in_{1}", pre, design) : Format("{0}in_{1}{2:d2}", pre, design, index);
}

void InteriorParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("type", type);
  f("design", design);
  f("index", index);
  f("lv", lv);
  f("targetAnimal", targetAnimal);
}

}  // namespace game
