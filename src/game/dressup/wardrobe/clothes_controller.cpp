/*
 * Lists the items the player has at least one of, and keeps their counts in step with what the
 * pets wear. The pets' items and the current pet can be set before the racks exist; `Start` then
 * fills the racks, builds the windows and applies the marks. A later choice first updates the
 * stored ids and the rack, and then goes to the owner.
 */
#include "game/dressup/wardrobe/clothes_controller.h"

namespace game {
namespace {

constexpr char kRemoveText[] = "MenuWindow_Remove_Cloth";

void ListIfOwned(ClothRack& rack, const ClothShelf& shelf, const AccesorySaveData& saved,
                 const MultiSpriteLinks& icons) {
  if (saved.count >= 1) rack.Add(shelf, saved, icons);
}

}  // namespace

ENGINE_COMPONENT(ClothesController);

void ClothesController::Declare(engine::Fields& fields) {
  ClothScreen::Declare(fields);
  fields("cameraParameter", _cameraParameter);
}

void ClothesController::SetItem(int pet_num, const AccesoryIds& id_list) {
  for (int i = 0; i < kClothParts; ++i) {
    const auto part = static_cast<Part>(i);
    // The list is ordered by slot and the choices by shelf, so each shelf is asked for its slot.
    _selectedIds.Of(pet_num, part) = id_list[static_cast<int>(ClothShelf::Of(part).slot)];
  }
}

void ClothesController::SetPetTarget(int index) {
  // `PetMax` begins at 0, so until it is set even index 0 is ignored.
  if (index >= PetMax) return;
  _animalIndex = index;
  if (_initialized) ResetSelect();
}

void ClothesController::Start() {
  _initialized = true;
  _offersRemove = true;
  FillRacks(/*withSpecial=*/true, ListIfOwned);
  CreateWindows();
  _tabWindow->RemoveTextID = kRemoveText;
  _subWindow->RemoveTextID = kRemoveText;
  _subWindow->OnSelectRemoveButton = Bind([this] { OnSelectRemove(); });
  _subWindow->DecideClip = {};  // Putting a thing on has its own sound.

  // Tells the owner which shelf is open before any choice on it can be reported.
  OnChangedParent(_mainMenuIndex);
  ResetSelect();
  Open("SubmenuWindow_DoNotHaveItem");
}

void ClothesController::ResetSelect() {
  // Pieces taken by the old marks go back before new ones are taken, so repeated calls do not use
  // up the stock. Two pieces, one on the current pet and one on another, leave a count of 0; the
  // next call raises it to 2 and lowers it to 0 again.
  for (const auto& item : Rack().items) {
    if (std::exchange(item->selected, false)) ++item->count;
    if (std::exchange(item->used, false)) ++item->count;
  }
  for (int pet = 0; pet < PetMax; ++pet) {
    ClothIconParam* worn = Rack().FindItem(_selectedIds.Of(pet, CurrentPart()));
    if (!worn) continue;
    --worn->count;
    (pet == _animalIndex ? worn->selected : worn->used) = true;
  }
  _subWindow->SetSelectId(_selectedIds.Of(_animalIndex, CurrentPart()));
}

void ClothesController::OnChangeColor(int id, bool selected) {
  _selectedIds.Change(_animalIndex, CurrentPart(), Rack(), id, selected);
  OnChangeSelectTarget(id, selected);
}

void ClothesController::OnChangedTargetIdBase(int prevId, int targetId, bool isNew) {
  OnChangedTargetId(prevId, targetId, isNew);
}

void ClothesController::subDecideAction() {
  if (_subWindow->ExecDecide()) ReturnToDesigns(/*quietly=*/true);
  // The press is used up whether or not it decided anything, so it cannot act again later.
  _subWindow->PressAButton = false;
}

void ClothesController::MoveView(bool isPreview) {
  if (RotationCamera) RotationCamera->StartMove(isPreview);
}

}  // namespace game
