#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace game::devtools {

/// Eases an animator's float towards a value, as a damped setter does: `damp` seconds take most of the way.
void SetDamped(engine::Animator& animator, std::string_view name, float value, float damp, float seconds);

/// The named axes and buttons that the prototypes read, from a desktop's keyboard and mouse: "Horizontal" and
/// "Vertical" are A D and S W, "Horizontal2" and "Vertical2" J L and K I, "Z Axis" U O and "Mouse ScrollWheel" the
/// wheel; the buttons "Fire1", "Fire2", "Fire3", "Jump" and "LPress" are F, R, T, space and E. Keys are named in lower
/// case, as "up" and "down" are the arrows. A name that means nothing reads 0, or never held.
struct ProtoInput {
  static float Axis(std::string_view name);
  static bool ButtonDown(std::string_view name);
  static bool ButtonHeld(std::string_view name);
  static bool KeyDown(std::string_view name);
};

/// The sticks, read through the named axes.
struct ProtoJoystickToEvents {
  /// Speed and the signed share of a half turn between the root's forward and the stick, turned by the camera's view.
  static void GetLeftStickFromCam(const engine::Node& root, const engine::Node& camera, float& speed, float& direction);
  static void GetLeftStick(float& horizontal, float& vertical);
  static void GetRightStick(float& horizontal2, float& vertical2);
  static void GetZAxis(float& zAxis);
  /// The same from stick values, for a script or a test.
  static void FromStick(float horizontal, float vertical, const engine::Node& root, const engine::Node& camera,
                        float& speed, float& direction);
};

/// Eases the animator's speed and its turn.
struct ProtoCtrlLocomotion {
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Node> _rootTrs;
  float _speedDampTime = 0.1f;
  void Do(float speed, float direction, float seconds) const;
};

/// Eases the animator's neck, whose layer weighs as much as the stick is pushed.
struct ProtoCtrlNeck {
  engine::Ref<engine::Animator> _animator;
  float _horizontalDampTime = 0.2f;
  float _verticalDampTime = 0.2f;
  void Do(float neckHorizontal, float neckVertical, float seconds) const;
};

/// Eases the animator's touch of the body towards a side and a front-to-back place.
struct ProtoCtrlTouchBody {
  engine::Ref<engine::Animator> _animator;
  void Do(float TouchBodyLR, float TouchBodyFB, float seconds) const;
};

/// Turns the sticks into the pet's locomotion and neck, and four buttons into its triggers.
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

  float speed = 0, direction = 0, horizontal = 0, vertical = 0, horizontal2 = 0, vertical2 = 0, zAxis = 0;
  ProtoJoystickToEvents joystickToEvents;
  ProtoCtrlLocomotion locomotion;
  ProtoCtrlNeck ctrlNeck;
  /// Made with the controller and driven by whoever wants a touch.
  ProtoCtrlTouchBody ctrlTouchBody;

 private:
  void Start() override;
  void Update() override;
};

/// Eases the animator's good feeling, which runs to twice the value given.
struct ProtoCtrlGoodFeeling {
  engine::Ref<engine::Animator> _animator;
  int _exciteID = -1;  ///< The excitement is the twist's.
  void Do(float goodfeeling, float seconds) const;
};

/// Eases the animator's twist and excitement.
struct ProtoCtrlTwist {
  engine::Ref<engine::Animator> _animator;
  void Do(float twist, float excite, float seconds) const;
};

/// Swaps the pet's coat between textures by the up and down keys, and every frame gives its coat the dirt and the fur
/// mask that are set.
class ProtoTextureChanger final : public engine::Component {
 public:
  engine::Ref<engine::Node> myObj;
  std::vector<std::shared_ptr<engine::Material>> myMaterials;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  int texNum = 0;
  bool jumpToTexNum = false;  ///< Set with `texNum` to show that texture.
  float dirtyValue = 0;
  std::string texName = "texName";
  std::string dogName = "Shiba", bodyMaterialName = "Base", furMaterialName = "Fur";
  std::string bodyTexAttributeName = "_MainTex", furTexAttributeName = "_MainTex";
  std::string inputKeyName1 = "up", inputKeyName2 = "down";
  std::shared_ptr<engine::Texture> furMaskTex;
  bool furMaskOn = false;
  std::shared_ptr<engine::Texture> dirtyTex;

  /// Nothing while there are no textures.
  void SetTex();
  void SetDirty();
  /// Only with a fur mask: puts it on, or takes it off.
  void SetFurMask(bool isSetTex);

 private:
  void Start() override;
  void Update() override;
  /// The pet's materials that are named after the dog and the role, as their copies are.
  std::vector<std::shared_ptr<engine::Material>> MaterialsOf(const std::string& role) const;
};

}  // namespace game::devtools
