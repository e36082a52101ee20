#pragma once

#include "game/dressup/catalog/cloth_screen.h"
#include "game/dressup/wardrobe/worn_choices.h"
#include "game/pet/cameras/offset_rotation_camera.h"

namespace game {

/// The dress-up menu. It lists what the player owns and marks what the pets wear, but touches neither a pet nor the
/// saved data: its owner hears of every move and decision. It posts `UI_OnOutClothesUI` as it closes.
class ClothesController final : public ClothScreen {
 public:
  void Declare(engine::Fields& fields) override;

  /// What a pet wears, by slot. Before the first frame.
  void SetItem(int pet_num, const AccesoryIds& id_list);
  /// The pet that is being dressed. Ignores an index that is not below `PetMax`.
  void SetPetTarget(int index);
  const RotationCameraParameter& CameraParameter() const { return _cameraParameter; }

  int PetMax = 0;
  engine::Ref<OffsetRotationCamera> RotationCamera;

  /// An item is put on, or taken off. A change reports the old one first.
  engine::Callback<void(int id, bool selected)> OnChangeSelectTarget;
  engine::Action OnSelectRemove;  ///< The cursor is on the button that takes the worn item off.
  engine::Callback<void(Layer)> OnChangedLayer;
  engine::Action OnPressedSwitchButton;  ///< Asks for the next pet. A room has one, so no button raises it.

 private:
  void Start() override;

  /// Marks the current shelf's items anew. One that another pet wears has none left to choose.
  void ResetSelect();

  void OnShelfChanged() override { ResetSelect(); }
  void OnChangedLayerBase() override { OnChangedLayer(_layer); }
  void OnChangeColor(int id, bool selected) override;
  void OnChangedTargetIdBase(int prevId, int targetId, bool isNew) override;
  void subDecideAction() override;
  void MoveView(bool isPreview) override;
  void FinishMode() override { StartRoutine(FinishModeRoutine(Event::UI_OnOutClothesUI)); }

  RotationCameraParameter _cameraParameter;
  WornChoices _selectedIds;
  int _animalIndex = 0;
  bool _initialized = false;
};

}  // namespace game
