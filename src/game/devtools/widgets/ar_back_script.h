#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace game::devtools {

/// A picture of a room's floor behind a camera's scene, as the camera mode's camera would show it, in place of a room.
/// The camera fills what it draws behind the scene with the picture, cut to its shape.
class ARBackScript final : public engine::Component {
 public:
  engine::Ref<engine::Camera> backGraundImage;
  std::vector<std::shared_ptr<engine::Texture>> backImage;
  int backCursor = 0;

  /// The next picture, after the last the first.
  void changeBackGround();
  /// Puts the picture behind the camera's scene, or takes it away.
  void SetShown(bool shown);
  bool IsShown() const { return _shown; }

 private:
  void Declare(engine::Fields& fields) override;
  void Start() override;
  void Show();

  bool _shown = true;
};

}  // namespace game::devtools
