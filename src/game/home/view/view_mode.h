#pragma once

#include <memory>
#include <vector>

#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/menus/main_menu/menu_controller.h"

namespace game {

/// What the view mode borrows from the room.
struct ViewModeStage {
  std::vector<engine::Ref<engine::Node>> animals;
  engine::Ref<engine::Camera> camera;
  engine::Ref<AnimalCameraController> animalCamera;
  std::vector<engine::Ref<RoomCameraController>> fixedCameras;  ///< At least one.
  engine::Ref<MenuController> menu;
};

enum class ViewModeState { Animal, Fixed, Auto, Free, Finish };

/// Steps round the ring of views: the pet, each fixed viewpoint, the free camera, the automatic one.
class ViewModeFSM final : public FSM<ViewModeState>, public ViewModeControls {
 public:
  /// `onFinished` is told which pet the camera ends on.
  ViewModeFSM(ViewModeStage stage, int firstTargetindex, engine::Callback<void(int)> onFinished);

 private:
  void InitAnimal();
  void ExecAnimal();
  void FinAnimal();
  void InitFixed();
  void ExecFixed();
  void FinFixed();
  void InitAuto();
  void ExecAuto();
  void FinAuto();
  void InitFree();
  void ExecFree();
  void FinFree();
  void InitFinish();
  void ExecFinish() {}

  bool IsLeaving() const { return NextState() != State(); }
  /// One of the pending switches: 1, -1 or 0.
  int TakeSwitch();
  int LastFixedCamera() const { return static_cast<int>(_stage.fixedCameras.size()) - 1; }
  void UseFixedCamera(int index);
  void ReturnToPet(int index);
  void EnableInput(bool swipe, bool pinch);

  ViewModeStage _stage;
  int _firstTargetindex;  ///< The pet that the room had chosen.
  engine::Callback<void(int)> _onFinished;
  int _fixedCameraIndex = 0;
  engine::Ref<FreeCamera> _freeCamera;
};

class ViewMode final : public FSMHost<> {
 public:
  void Init(ViewModeStage stage, int firstTargetindex, engine::Callback<void(int)> onFinished);
};

}  // namespace game
