#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace game::devtools {

/// Eases an animator's float towards a value, as a damped setter does: `damp` seconds take most of the way.
void SetDamped(engine::Animator& animator, std::string_view name, float value, float damp, float seconds);

/// The sticks of a desktop's keyboard: W A S D is the left one, I J K L the right.
struct ProtoJoystickToEvents {
  /// Speed and the signed share of a half turn between the root's forward and the stick, turned by the camera's view.
  static void GetLeftStickFromCam(const engine::Node& root, const engine::Node& camera, float& speed, float& direction);
  static void GetLeftStick(float& horizontal, float& vertical);
  static void GetRightStick(float& horizontal2, float& vertical2);
  /// The same from stick values, for a script or a test.
  static void FromStick(float horizontal, float vertical, const engine::Node& root, const engine::Node& camera,
                        float& speed, float& direction);
};

/// Turns the sticks into the pet's locomotion and neck, and four keys into its triggers.
class ProtoCharacterController final : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Node> myTransform;
  float directionSpeed = 20;
  float turnDirection = 1;
  float leftRight = 0;
  float jumpHeight = 1;
  float speedTest = 1;
  bool isSpeedTest = false;
  std::string triggerName_Fire1 = "Shout", triggerName_Fire2 = "JumpHigh", triggerName_Fire3 = "JumpLow",
              triggerName_Jump = "TouchObj";

  float speed = 0, direction = 0, horizontal2 = 0, vertical2 = 0;

 private:
  void Update() override;
};

/// Swaps the pet's coat between textures by the up and down keys.
class ProtoTextureChanger final : public engine::Component {
 public:
  engine::Ref<engine::Node> myObj;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  int texNum = 0;
  std::string texName = "texName";

  /// Nothing while there are no textures.
  void SetTex();

 private:
  void Update() override;
};

}  // namespace game::devtools
