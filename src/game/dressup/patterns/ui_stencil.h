#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/sprite_image.h"
#include "game/dressup/patterns/stencil_items.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/pet/cameras/offset_rotation_camera.h"

namespace game {

class Stencil;
struct SStencilsParamSaveData;

/// The shapes that the player has. Those that are true are offered.
using OwnShapes = std::map<EStencilsShape, bool>;

/// The pattern editor's screen. It never touches the pet: its machine announces every choice on the event bus.
class UIStencil final : public FSMHost<> {
 public:
  void Declare(engine::Fields& fields) override;

  /// The places are drawn on a cat instead of a puppy, where the template has pictures of them. Before `Initialize`.
  void DrawPlacesOnACat();
  /// `onFinish` runs once the player has left and the screen has closed.
  void Initialize(engine::Action onFinish, const SStencilsParamSaveData& pattern, const OwnShapes& ownShapes);

  engine::Ref<engine::Node> CameraInput() const { return _cameraInput; }
  const RotationCameraParameter& CameraParameter() const { return _cameraParameter; }

  engine::Action CommonBackEvent;  ///< A list was left without a decision.

 private:
  friend class Stencil;

  template <auto kCount>
  using SpriteForEach = std::array<std::shared_ptr<engine::Sprite>, static_cast<size_t>(kCount)>;

  SpriteForEach<EStencilsParts::Size> _partSprites, _catPartSprites;
  engine::Ref<engine::SpriteImage> _topPartIcon;
  SpriteForEach<EStencilsShape::Size> _shapeSprites;
  std::array<engine::Color, static_cast<size_t>(EStencilsColor::Size)> _colors;

  engine::Ref<engine::Animator> _topGroup, _previewGroup;
  engine::Ref<engine::Button> _topPartButton, _topShapeButton, _topColorButton, _topBackButton, _previewBackButton;
  engine::Ref<CommonItemWindow> _partWindow, _shapeWindow, _colorWindow;
  engine::Ref<engine::Node> _cameraInput;
  RotationCameraParameter _cameraParameter;

  std::shared_ptr<Stencil> _fsm;
};

}  // namespace game
