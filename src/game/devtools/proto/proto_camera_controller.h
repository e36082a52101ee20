#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game::devtools {

/// An orbit camera for a desktop, which only listens while the left Alt key is held: the left button's drag turns the
/// camera about its focus, the middle one's slides the focus, the right one's and the wheel bring it nearer or farther.
/// The camera rides on the focus object.
class ProtoCameraController final : public engine::Component {
 public:
  engine::Vec3 focus{0};
  engine::Ref<engine::Node> focusObj;
  engine::Vec2 oldPos{0};

  /// Makes the focus object at `focus`, turned to the camera.
  void setupFocusObject(std::string_view name);
  void mouseEvent();
  void mouseWheelEvent(float delta);
  void mouseDragEvent(engine::Vec2 mousePos);
  /// Only `vec.y` counts: the camera's distance from the focus is multiplied by 1 less it.
  void cameraZoom(engine::Vec3 vec);
  void cameraTranslate(engine::Vec3 vec);
  void cameraRotate(engine::Vec3 eulerAngle);

 private:
  void Start() override;
  void Update() override;
  /// Keeps the camera where it is unless it would come within a centimetre of the focus.
  void ScaleDistance(float factor);
};

}  // namespace game::devtools
