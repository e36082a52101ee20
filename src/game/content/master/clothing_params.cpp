/*
 * Builds the asset names for the six kinds of garment and declares the fields that each kind's
 * record holds. Names are put together from the slot's type word, the design, the sub-design and
 * the colour, and each slot leaves out the parts that its assets share. Colour goes on last
 * through one helper, so an icon name is the group icon's name plus the colour. Each `Declare`
 * calls its base's first, down to the record's key, and then adds its own fields.
 */
#include "game/content/master/clothing_params.h"

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace game {

using engine::Format;

namespace {

// Pads the colour to three digits, so stem "acc_neck_01" with colour 7 gives "acc_neck_01_007".
std::string WithColor(std::string_view stem, int32_t color) { return Format("{0}_{1:d3}", stem, color); }

}  // namespace

// `Declare` is not virtual: each struct hides its base's version, so without this explicit call
// the key, price and sort order would go undeclared.
void IMasterAccesoryParam::Declare(engine::Fields& f) {
  ShopItemParam::Declare(f);
  f("design", design);
  f("sub", sub);
  f("color", color);
  f("lv", lv);
}

// Colour stays out of the key, which is what makes the colours of one design fall into one group.
template <class Type>
std::string GarmentParam<Type>::GetGroupName(Type type, std::string_view design, std::string_view sub) {
  return std::string(engine::EnumName(type)).append(design).append(sub);
}

template <class Type>
void GarmentParam<Type>::Declare(engine::Fields& f) {
  IMasterAccesoryParam::Declare(f);
  f("type", type);
}

// The member templates are defined in this source file, so other sources can link only to the
// types instantiated here; a new slot type needs its own line.
template struct GarmentParam<DressType>;
template struct GarmentParam<SkirtType>;
template struct GarmentParam<HeadAccesoryAccesoryType>;
template struct GarmentParam<GlassAccesoryType>;
template struct GarmentParam<NeckAccesoryType>;
template struct GarmentParam<BodyAccesoryType>;

std::string DressParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

// The type's value is the index into the word table, unchecked, so the table must follow the
// enumeration's order. A Hood of design "02" gives "cos_clothparker_02".
std::string DressParam::GetGroupIconName() const {
  return Format("cos_cloth{0}_{1}", TYPE_NAMES[GetTypeIndex()], design);
}

// Uses `model`, not `design`, so several designs can share one mesh. The word for Unique is empty:
// model "07" on a shiba gives "cos_shiba_cloth07", while a Hood with an empty model gives
// "cos_shiba_clothparker".
std::string DressParam::GetModelName(std::string_view animal_str) const {
  return Format("cos_{0}_cloth{1}{2}", animal_str, MODEL_NAMES[GetTypeIndex()], model);
}

// Unique dresses drop the "cloth_" part: design "05", sub "a" and colour 3 give "mt_cos_05a_003",
// against "mt_cos_cloth_05a_003" for the other types.
std::string DressParam::GetMaterialName() const {
  return WithColor((type == DressType::Unique ? "mt_cos_" : "mt_cos_cloth_") + design + sub, color);
}

// Depends on breed and type alone, so all dresses of one type share a mask; for Unique the word is
// "human".
std::string DressParam::GetFurMaskName(std::string_view animal_str) const {
  return Format("cos_{0}_mask_cloth{1}", animal_str, MASK_NAMES[GetTypeIndex()]);
}

std::string DressParam::GetBodyMaskName(std::string_view animal_str) const {
  return Format("cos_{0}_bodymask_cloth{1}", animal_str, MASK_NAMES[GetTypeIndex()]);
}

void DressParam::Declare(engine::Fields& f) {
  GarmentParam::Declare(f);
  f("model", model);
}

std::string SkirtParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

// The sub-design is left out here but kept in the group name and the material, so groups that
// differ only in `sub` show the same icon.
std::string SkirtParam::GetGroupIconName() const { return "cos_skirt_" + design; }

// All skirts share one model per breed; design, sub-design and colour show only through the
// material.
std::string SkirtParam::GetModelName(std::string_view animal_str) const { return Format("cos_{0}_skirt", animal_str); }

std::string SkirtParam::GetMaterialName() const { return WithColor("mt_cos_skirt_" + design + sub, color); }

std::string HeadAccesoryParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

std::string HeadAccesoryParam::GetGroupIconName() const { return "acc_head_" + design + sub; }

// One model serves every breed, hence the unused argument.
std::string HeadAccesoryParam::GetModelName(std::string_view /*animal_str*/) const { return "acc_head_" + design; }

std::string HeadAccesoryParam::GetMaterialName() const { return WithColor("mt_acc_head_" + design + sub, color); }

// With `furMask` "cap" a shiba gets "acc_shiba_accmask_cap"; callers must handle the empty result.
std::optional<std::string> HeadAccesoryParam::GetFurMaskName(std::string_view animal_str) const {
  if (furMask.empty()) return std::nullopt;
  return Format("acc_{0}_accmask_{1}", animal_str, furMask);
}

void HeadAccesoryParam::Declare(engine::Fields& f) {
  GarmentParam::Declare(f);
  f("hideEar", hideEar);
  f("hideEarToyPoodle", hideEarToyPoodle);
  f("hideEarLabrador", hideEarLabrador);
  f("furMask", furMask);
}

std::string GlassAccesoryParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

// Only Sunglasses has its own word; Glasses and Nose both use "glasses". The model and material
// names below say "glasses" for all three.
std::string GlassAccesoryParam::GetGroupIconName() const {
  return Format("acc_{0}_{1}{2}", type == GlassAccesoryType::Sunglasses ? "sunglasses" : "glasses", design, sub);
}

std::string GlassAccesoryParam::GetModelName(std::string_view /*animal_str*/) const { return "acc_glasses_" + design; }

std::string GlassAccesoryParam::GetMaterialName() const { return WithColor("mt_acc_glasses_" + design + sub, color); }

std::string NeckAccesoryParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

std::string NeckAccesoryParam::GetGroupIconName() const { return "acc_neck_" + design + sub; }

std::string NeckAccesoryParam::GetModelName(std::string_view /*animal_str*/) const { return "acc_neck_" + design; }

std::string NeckAccesoryParam::GetMaterialName() const { return WithColor("mt_acc_neck_" + design + sub, color); }

std::string BodyAccesoryParam::GetIconName() const { return WithColor(GetGroupIconName(), color); }

std::string BodyAccesoryParam::GetGroupIconName() const { return "acc_body_" + design; }

// The flag that `IsSkin` returns also picks the name, so a bone-bound model is made per breed, as
// in "cos_shiba_accessories_01", and a rigid one is shared, as in "acc_body_01".
std::string BodyAccesoryParam::GetModelName(std::string_view animal_str) const {
  return skin ? Format("cos_{0}_accessories_{1}", animal_str, design) : "acc_body_" + design;
}

std::string BodyAccesoryParam::GetMaterialName() const { return WithColor("mt_acc_body_" + design + sub, color); }

void BodyAccesoryParam::Declare(engine::Fields& f) {
  GarmentParam::Declare(f);
  f("skin", skin);
}

}  // namespace game
