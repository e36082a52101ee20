#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/widgets/buttons.h"

namespace game {

/// The parts of the paged tutorials' window.
class UITutorial final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Animator> root;
  engine::Ref<engine::Node> layoutGroup;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  std::vector<engine::Ref<engine::Button>> nextButton;
  engine::Ref<engine::Node> ActionButtonsGroup;
  engine::Ref<engine::Button> ActionButtonTemplate;  ///< Its descendant "Icon" shows the picture.
  std::vector<std::shared_ptr<engine::Sprite>> ActionSprites;
};

/// One page's picture, and the captions that lie over it.
class UITutorialLayout final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::SpriteImage> tutorialImage;

 private:
  void OnCreate() override;

  std::vector<std::string> textIDs;
  std::vector<engine::Ref<engine::Text>> textItems;
};

struct TutorialMessageControlParam {
  engine::Ref<engine::Animator> messageWindow;
  engine::Ref<engine::Text> messageText;
  /// Goes on at a tap; a stroke under a balloon leaves it up.
  engine::Ref<TapButton> messageButton;
  engine::Ref<engine::Animator> arrow;
};

/// The parts of the balloons' screen.
class UITutorialMessage final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  TutorialMessageControlParam ControlParam;
};

}  // namespace game
