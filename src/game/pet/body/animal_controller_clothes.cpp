// What the pet wears and tries on, and the fur, skin and ears that are hidden under it.

#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/body/blend_fur_mask.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

constexpr const char* kBasicCollar = "acc_neck_basic";

// Empties the slot in the same step, so that no reference to a destroyed node stays behind.
void Discard(Ref<Node>& item) { engine::Destroy(std::exchange(item, nullptr)); }

void Show(const Ref<Node>& item, bool show) {
  if (item) item->SetActive(show);
}

}  // namespace

// The result holds references, so writing to `OutfitOf(true).hideEar` changes `_hideEarTmp`
// itself. The order in the braces must follow the fields of `Outfit`.
AnimalController::Outfit AnimalController::OutfitOf(bool isTmp) {
  if (isTmp) return {_tmpAccesories, _tmpFurMasks, _tmpBodyMask, _hideEarTmp};
  return {_accesories, _furMasks, _bodyMask, _hideEar};
}

void AnimalController::ShowItems(bool isTmp, bool show) {
  for (const Ref<Node>& item : OutfitOf(isTmp).accesories) Show(item, show);
}

void AnimalController::AttachAccesory(AccesoryPosition pos, Ref<Node> item, bool skinned, bool isTmp,
                                      const BlendShader& shader) {
  GetCoat();  // Before a skinned item joins the tree and could be taken for the body.
  Discard(Item(pos, isTmp));
  Item(pos, isTmp) = item;
  if (isTmp) {
    // The worn item is only hidden, so that it can come back when the trying on ends. A new worn
    // item, in contrast, destroys the slot's try-on item, which would otherwise be shown in its
    // place.
    Show(Item(pos, false), false);
  } else {
    Discard(Item(pos, true));
  }
  // With an item the method ends here and leaves the masks alone; the caller sets those that
  // belong to it.
  if (item) return Fit(*item, pos, skinned);

  SetFurMask(pos, nullptr, isTmp);
  if (pos == AccesoryPosition::Dress) SetBodyMask(nullptr, isTmp);
  // Without a shader the cleared mask is only marked as changed, and the fur is redrawn at the
  // next `CreateFurMaskTexture`.
  if (shader) CreateFurMaskTexture(shader);
}

void AnimalController::Fit(Node& item, AccesoryPosition pos, bool skinned) {
  for (const auto& renderer : item.GetAllInChildren<engine::Renderer>()) renderer->SetReceivesShadows(false);
  if (skinned) {
    const auto cloth = item.GetInChildren<engine::SkinnedMeshRenderer>();
    // A skinned item is moved by the body's own bones, so it hangs from the pet's root. Other
    // items hang from their slot's mount and keep their local placement as the offset from it.
    if (cloth && GetCoat().skinMesh) cloth->RebindTo(*GetCoat().skinMesh);
    item.SetParent(&GetNode(), engine::Keep::World);
  } else if (const Ref<Node> mount = _accesoryNodes[static_cast<int>(pos)]) {
    item.SetParent(mount.Get(), engine::Keep::Local);
  }
}

void AnimalController::SetBodyMask(Texture mask, bool isTmp) {
  OutfitOf(isTmp).bodyMask = mask;
  ShowBodyMask(std::move(mask));
}

void AnimalController::SetFurMask(AccesoryPosition pos, Texture mask, bool isTmp) {
  // The mask is copied into the slot, not moved, because it is still needed for the comparison.
  // `|=` keeps a mark left by an earlier change to another slot.
  _isDirtyMask |= std::exchange(FurMask(pos, isTmp), mask) != mask;
}

void AnimalController::CreateFurMaskTexture(const BlendShader& shader, std::optional<AccesoryPosition> leftOut) {
  // Does nothing unless a mask has changed. Callers that change the masks directly, or want
  // another choice of slots, must set `_isDirtyMask` first.
  if (!std::exchange(_isDirtyMask, false)) return;
  std::vector<Texture> masks;
  for (int slot = 0; slot < kAccesorySlots; ++slot) {
    // The try-on mask wins in its slot, and the worn one serves where there is none.
    const Texture& mask = _tmpFurMasks[slot] ? _tmpFurMasks[slot] : _furMasks[slot];
    if (mask && static_cast<AccesoryPosition>(slot) != leftOut) masks.push_back(mask);
  }
  // Blending needs at least two masks. A single one is used as it is, and without a shader the
  // first in slot order stands for all.
  if (masks.size() > 1 && shader) {
    _furMask = BlendFurMask::CreateBlendedFurMask(masks, shader);
  } else {
    _furMask = masks.empty() ? nullptr : masks.front();
  }
  ShowFurMask(_furMask);
}

void AnimalController::ShowFurMask(Texture mask) {
  GetCoat().furMaterial->SetTexture(AnimalUtils::FUR_MASK_ID, std::move(mask));
}

void AnimalController::ShowBodyMask(Texture mask) {
  GetCoat().baseMaterial->SetTexture(AnimalUtils::MASK_ID, std::move(mask));
}

void AnimalController::HideEar(bool hide, bool isTmp) {
  OutfitOf(isTmp).hideEar = hide;
  ApplyEars();
}

/// Also runs after the animator in every frame, which would bring hidden ears back.
void AnimalController::ApplyEars() {
  // While a hat is being tried on, its flag alone decides about the ears, whatever the worn hat
  // asks for.
  const bool triesHat = static_cast<bool>(Item(AccesoryPosition::Head, true));
  const bool hidden = _allAccessoriesDisp && OutfitOf(triesHat).hideEar;
  for (const Ref<Node>& ear : _ears) ear->SetLocalScale(engine::Vec3(hidden ? 0 : 1));
}

void AnimalController::SetAllAcceosriesDisp(bool show) {
  _allAccessoriesDisp = show;
  ShowItems(false, show);
  // `_furMask` and `_bodyMask` keep their values while the items are hidden, so showing them again
  // needs no new blending.
  ShowFurMask(show ? _furMask : nullptr);
  ShowBodyMask(show ? _bodyMask : nullptr);
  ApplyEars();
}

void AnimalController::Buf2Tmp(AccesoryPosition pos, const BlendShader& shader) {
  Discard(Item(pos, true));
  // The item changes slots without being destroyed; the worn slot is left empty.
  Item(pos, true) = std::exchange(Item(pos, false), nullptr);
  FurMask(pos, true) = std::exchange(FurMask(pos, false), nullptr);
  Show(Item(pos, true), true);
  // The masks were exchanged without `SetFurMask`, so the change has to be marked by hand.
  _isDirtyMask = true;
  CreateFurMaskTexture(shader);
  // The worn flag is cleared before the call begins, so `ApplyEars` already sees the ears' setting
  // on the try-on side.
  if (pos == AccesoryPosition::Head) HideEar(std::exchange(_hideEar, false), true);
  if (pos == AccesoryPosition::Dress) SetBodyMask(std::exchange(_bodyMask, nullptr), true);
}

void AnimalController::ShowTmpObject(const BlendShader& shader) {
  ShowItems(true, true);
  // `HideTmpObject` may have composed the fur with a slot left out. No mask changed then, so only
  // this mark gets that slot back in.
  _isDirtyMask = true;
  CreateFurMaskTexture(shader);
}

void AnimalController::HideTmpObject(AccesoryPosition pos, const BlendShader& shader) {
  Show(Item(pos, false), false);
  // The try-on items are hidden but not destroyed, so `ShowTmpObject` can bring them back.
  ShowItems(true, false);
  _isDirtyMask = true;
  CreateFurMaskTexture(shader, pos);
  HideEar(false, true);
  if (pos == AccesoryPosition::Dress) SetBodyMask(nullptr, true);
}

void AnimalController::ClearTmpObject(const BlendShader& shader) {
  ShowItems(false, true);
  for (Ref<Node>& item : _tmpAccesories) Discard(item);
  _tmpFurMasks = {};
  _tmpBodyMask = nullptr;
  _hideEarTmp = false;
  _isDirtyMask = true;
  CreateFurMaskTexture(shader);
  // Must follow the loop that empties the try-on slots; with a hat still in its slot, the try-on
  // flag would be read instead of the worn one.
  ApplyEars();
  ShowBodyMask(_bodyMask);
}

void AnimalController::PutBasicCollar() {
  EventNotifier::AddOneListener(Event::Scene_OnLoaded, Bind(&AnimalController::LoadBasicCollar));
}

void AnimalController::LoadBasicCollar() {
  // Set before loading starts, because `WearBasicCollar` attaches the collar only if the flag
  // still holds when the asset arrives. A `RemoveBasicCollar` in between thus cancels it.
  _setBasicCollar = true;
  AssetBundleLoader::LoadAssetAsync<engine::Template>(kBasicCollar, kBasicCollar,
                                                      Bind(&AnimalController::WearBasicCollar));
}

void AnimalController::WearBasicCollar(std::shared_ptr<engine::Template> collar) {
  if (collar && _setBasicCollar) AttachAccesory(AccesoryPosition::Neck, engine::Instantiate(*collar), false, false);
}

void AnimalController::RemoveBasicCollar() {
  // Empties the neck only if the basic collar was asked for, so a second call does not take off
  // something put on since.
  if (std::exchange(_setBasicCollar, false)) AttachAccesory(AccesoryPosition::Neck, nullptr, false, false);
}

}  // namespace game
