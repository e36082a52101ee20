/*
 * Turns mouse drags and the wheel into moves of a camera that is the child of a focus object.
 * Turning and sliding act on that parent and carry the camera along, while zooming moves the
 * camera itself on its line to `focus`. `focus` and the focus object's position stand for the same
 * point, so code that moves one must move the other too.
 */
#include "game/devtools/proto/proto_camera_controller.h"

#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "game/devtools/proto/proto_controllers.h"

namespace game::devtools {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

ENGINE_COMPONENT(ProtoCameraController);

namespace {

constexpr float kNearest = 0.01f;
constexpr float kLeastMove = 1e-5f;

}  // namespace

void ProtoCameraController::Start() {
  // The focus object is made before the camera becomes its child, because it is turned towards the
  // camera's position. One that was assigned beforehand is used as it is.
  if (!focusObj) setupFocusObject("CameraFocusObject");
  GetNode().SetParent(focusObj.Get());
  GetNode().LookAt(focus);
}

void ProtoCameraController::setupFocusObject(std::string_view name) {
  engine::Node& made = engine::Node::Create(std::string(name));
  made.SetPosition(focus);
  made.LookAt(GetNode().Position());
  focusObj = made;
}

void ProtoCameraController::Update() {
  if (Input::KeyHeld(Key::Alt)) mouseEvent();
}

void ProtoCameraController::mouseEvent() {
  if (const float delta = ProtoInput::Axis("Mouse ScrollWheel"); delta != 0) mouseWheelEvent(delta);
  // A press starts the drag here; `oldPos` is not updated while Alt is up, so the first move would
  // otherwise span the whole way since the last drag.
  if (Input::PointerDown() || Input::KeyDown(Key::MouseMiddle) || Input::KeyDown(Key::MouseRight)) {
    oldPos = Input::PointerPosition();
  }
  mouseDragEvent(Input::PointerPosition());
}

void ProtoCameraController::mouseWheelEvent(float delta) { ScaleDistance(1 - delta); }

void ProtoCameraController::mouseDragEvent(Vec2 mousePos) {
  const Vec2 move = mousePos - oldPos;
  if (glm::length(move) > kLeastMove) {
    const bool left = !Input::Touches().empty() && Input::Touches().front().IsDown();
    // With several buttons held, the right one wins over the middle one, and that over the left. A
    // move of 50 in y zooms by a factor of 1 + 50 / 200 = 1.25.
    if (Input::KeyHeld(Key::MouseRight)) {
      cameraZoom(Vec3(move, 0) / -200.f);
    } else if (Input::KeyHeld(Key::MouseMiddle)) {
      cameraTranslate(Vec3(move, 0) / -400.f);
    } else if (left) {
      cameraRotate({move.y / 5, move.x / 5, 0});
    }
  }
  oldPos = mousePos;
}

void ProtoCameraController::cameraZoom(Vec3 vec) { ScaleDistance(1 - vec.y); }

void ProtoCameraController::ScaleDistance(float factor) {
  const Vec3 offset = (GetNode().Position() - focus) * factor;
  // A step that would end too near is dropped whole, not shortened to the limit. From a distance
  // of 2, a wheel delta of 0.1 leads to 1.8.
  if (glm::length(offset) > kNearest) GetNode().SetPosition(focus + offset);
}

void ProtoCameraController::cameraTranslate(Vec3 vec) {
  if (!focusObj) return;
  // The focus object made here faces the camera, so its right is the camera's left; hence x is
  // subtracted while y is added.
  focusObj->SetPosition(focusObj->Position() - focusObj->Right() * vec.x + focusObj->Up() * vec.y);
  focus = focusObj->Position();
}

void ProtoCameraController::cameraRotate(Vec3 eulerAngle) {
  if (!focusObj) return;
  focusObj->SetLocalRotation(engine::Euler(focusObj->LocalEulerAngles() + eulerAngle));
  // The parent's turn has already carried the camera round, and this aims it at the focus again.
  GetNode().LookAt(focus);
}

}  // namespace game::devtools
