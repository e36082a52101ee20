/*
 * Runs the camera view as a state machine in which switches step round a ring: pet, fixed
 * viewpoints in order, free camera, automatic camera, and the pet again. The menu drives it
 * through the pending count in GoNextCamera, and each Exec takes one step at a time. One camera
 * node is moved between parents as the view changes, so leaving a fixed or free view has to attach
 * it to the pet camera again.
 */
#include "game/home/view/view_mode.h"

#include "engine/ui/text.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"

namespace game {
namespace {

constexpr engine::Vec3 kFreeCameraStart{0, 0.3f, 0};

}  // namespace

void ViewMode::Init(ViewModeStage stage, int firstTargetindex, engine::Callback<void(int)> onFinished) {
  Run(std::make_unique<ViewModeFSM>(std::move(stage), firstTargetindex, std::move(onFinished)));
}

ViewModeFSM::ViewModeFSM(ViewModeStage stage, int firstTargetindex, engine::Callback<void(int)> onFinished)
    : _stage(std::move(stage)), _firstTargetindex(firstTargetindex), _onFinished(std::move(onFinished)) {
  FSM_BIND_STATES(Animal, Fixed, Auto, Free, Finish);
  // The menu gets this object as its controls, and the callback lets it end the view from any
  // state.
  _stage.menu->SetupChangeCameraButton(*this, Bind([this] { SetNextState(States::Finish); }));
}

void ViewModeFSM::InitAnimal() {
  _stage.animalCamera->SetEnabled(true);
  _stage.animalCamera->SetTrackValue(0);
  _stage.menu->ShowCameraModeGroup(MenuController::CameraModeGroup::Friends);
  EnableInput(/*swipe=*/true, /*pinch=*/true);
  _stage.menu->CameraTitle().SetTextId("Camera_Animal");
}

void ViewModeFSM::ExecAnimal() {
  // A change of state is already chosen, so further pending switches are left for the next view.
  if (IsLeaving()) return;
  if (const int step = TakeSwitch(); step > 0) {
    // Stepping forward from the pet enters the fixed views at the first one; stepping back goes to
    // the automatic camera.
    _fixedCameraIndex = 0;
    SetNextState(States::Fixed);
  } else if (step < 0) {
    SetNextState(States::Auto);
  }
  _stage.menu->OnFreeCameraInput(_stage.animalCamera);
}

void ViewModeFSM::FinAnimal() { _stage.animalCamera->SetTrackValue(0); }

void ViewModeFSM::InitFixed() {
  _stage.animalCamera->SetEnabled(false);
  UseFixedCamera(_fixedCameraIndex);
  _stage.menu->ShowCameraModeGroup(MenuController::CameraModeGroup::Fixed);
  // Swiping is off while the touch reader is in use, so one gesture does not drive both.
  _stage.menu->TouchInput->OnStart = Bind([this] { _stage.menu->SwipeInput->SetEnabled(false); });
  _stage.menu->TouchInput->OnEnd = Bind([this] { _stage.menu->SwipeInput->SetEnabled(true); });
  EnableInput(/*swipe=*/true, /*pinch=*/true);
}

void ViewModeFSM::ExecFixed() {
  if (IsLeaving()) return;
  // With three fixed cameras, a step forward from index 2 gives 3 and moves to the free camera; a
  // step back from 0 gives -1 and returns to the pet. Both cases leave before the index is used.
  const int index = _fixedCameraIndex + TakeSwitch();
  if (index > LastFixedCamera()) return SetNextState(States::Free);
  if (index < 0) {
    SetNextState(States::Animal);
    return ReturnToPet(0);
  }
  if (index != _fixedCameraIndex) UseFixedCamera(index);
  _stage.fixedCameras[index]->Exec(*_stage.menu->SwipeInput, *_stage.menu->TouchInput);
}

void ViewModeFSM::FinFixed() {
  for (const auto& viewpoint : _stage.fixedCameras) viewpoint->GetNode().SetActive(false);
}

void ViewModeFSM::InitAuto() {
  _stage.animalCamera->SetAutoMode(true);
  // Borrows the pet view's setup and then overrides its buttons, input and title, so the lines
  // below have to follow this call.
  InitAnimal();
  _stage.menu->ShowCameraModeGroup(MenuController::CameraModeGroup::None);
  EnableInput(/*swipe=*/false, /*pinch=*/false);
  _stage.menu->CameraTitle().SetTextId("Camera_Auto");
}

void ViewModeFSM::ExecAuto() {
  if (IsLeaving()) return;
  if (const int step = TakeSwitch()) SetNextState(step > 0 ? States::Animal : States::Free);
}

void ViewModeFSM::FinAuto() { _stage.animalCamera->SetAutoMode(false); }

void ViewModeFSM::InitFree() {
  _stage.animalCamera->SetEnabled(false);
  engine::Node& camera = _stage.camera->GetNode();
  // Detached first, so that the start position counts from the scene's origin and not from the
  // last viewpoint.
  camera.SetParent(nullptr);
  camera.SetLocalPose(kFreeCameraStart, {}, camera.LocalScale());
  _freeCamera = camera.Add<FreeCamera>();
  _stage.menu->ShowCameraModeGroup(MenuController::CameraModeGroup::Free);
  EnableInput(/*swipe=*/true, /*pinch=*/false);
  _stage.menu->CameraTitle().SetTextId("Camera_Free");
}

void ViewModeFSM::ExecFree() {
  if (IsLeaving()) return;
  if (const int step = TakeSwitch(); step > 0) {
    SetNextState(States::Auto);
    // InitFree detached the camera, and the automatic view follows through the pet camera, so it
    // has to be attached again.
    ReturnToPet(0);
  } else if (step < 0) {
    // Stepping back enters the fixed views at their far end, which keeps the ring in order.
    _fixedCameraIndex = LastFixedCamera();
    SetNextState(States::Fixed);
  }
  _freeCamera->Exec(*_stage.menu->SwipeInput, FreeCameraControlMode);
}

void ViewModeFSM::FinFree() { Destroy(_freeCamera); }

void ViewModeFSM::InitFinish() {
  int index = 0;
  // Fixed and free views switch the pet camera off. Leaving from one of them returns to the pet
  // the room had chosen.
  if (!_stage.animalCamera->IsEnabled()) {
    index = _firstTargetindex;
    _stage.animalCamera->SetEnabled(true);
    ReturnToPet(index);
  }
  _onFinished(index);
  // The room steers its camera with the same two readers.
  EnableInput(/*swipe=*/true, /*pinch=*/true);
  _stage.menu->ShowCameraInput(false);
  _stage.menu->ShowCameraModeGroup(MenuController::CameraModeGroup::None);
}

int ViewModeFSM::TakeSwitch() {
  // Takes one step and leaves the rest pending: 3 yields 1 and keeps 2, -2 yields -1 and keeps -1.
  const int step = std::clamp(GoNextCamera, -1, 1);
  GoNextCamera -= step;
  return step;
}

void ViewModeFSM::UseFixedCamera(int index) {
  // Switches the old viewpoint off before the new one goes on. InitFixed can pass the current
  // index, and this order leaves that viewpoint active.
  _stage.fixedCameras[std::exchange(_fixedCameraIndex, index)]->GetNode().SetActive(false);
  engine::Node& viewpoint = _stage.fixedCameras[index]->GetNode();
  viewpoint.SetActive(true);
  engine::Node& camera = _stage.camera->GetNode();
  camera.SetParent(&viewpoint, engine::Keep::Local);
  // The zero pose puts the camera exactly on the viewpoint, with its own scale kept.
  camera.SetLocalPose({}, {}, camera.LocalScale());
  // Players count from one, so index 0 is shown as 1.
  _stage.menu->CameraTitle().SetText(TextData::Format("Camera_Fix", index + 1));
}

void ViewModeFSM::ReturnToPet(int index) {
  _stage.camera->GetNode().SetParent(&_stage.animalCamera->GetNode());
  _stage.animalCamera->SetTrackValue(0);
  _stage.animalCamera->ReTarget(_stage.animals[index]);
}

void ViewModeFSM::EnableInput(bool swipe, bool pinch) {
  _stage.menu->SwipeInput->SetEnabled(swipe);
  _stage.menu->TouchInput->SetEnabled(pinch);
}

}  // namespace game
