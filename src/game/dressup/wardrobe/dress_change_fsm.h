#pragma once

#include <memory>
#include <optional>

#include "engine/scene/template.h"
#include "game/foundation/flow/fsm.h"
#include "game/pet/dress/dress_changer.h"

namespace game {

class ClothesController;
class DressChangeScreen;
class OffsetRotationCamera;

enum class DressChangeStates { Loading, Select };

/// Turns what the dress-up menu reports into clothes on the pet and ids in its record. The cursor tries an item on, a
/// decision puts it on for good, and deciding on the worn item takes it off.
class DressChangeFSM final : public FSM<DressChangeStates> {
 public:
  explicit DressChangeFSM(DressChangeScreen& parent);

  void Init(int start_index);
  void Terminate() override;

 private:
  void InitLoading();
  void ExecLoading() {}
  void OnLoaded();
  void InitSelect();
  void ExecSelect() {}

  void OnChangedParent(int index);
  void OnChangedGroupId();
  void OnChangedTargetId(int prev_id, int next_id, bool is_new);
  void OnChangeSelectTarget(int id, bool selected);
  void OnSelectRemove();
  void OnPressedSwitchButton();

  AnimalController& Body() const;
  void LoadCloth(int id, bool isTmp) const;

  DressChangeScreen& _parent;  ///< Owns the machine, and holds the pets.
  std::shared_ptr<engine::Template> _uiClothesTemplate;
  std::shared_ptr<engine::Shader> _cs;
  std::optional<DressChanger::Loader> _dressLoader;
  engine::Ref<ClothesController> _controller;
  engine::Ref<OffsetRotationCamera> _rotationCamera;
  int _animalIndex = 0;
  AccesoryPosition _accessoryPos = AccesoryPosition::Dress;
};

}  // namespace game
