#pragma once

#include <memory>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/pet_kinds.h"
#include "game/menus/windows/common_item_window.h"

namespace game {

/// What the icon of one trick shows.
struct TrainingActionData final : IItemData {
  EActions Action = EActions::None;
  std::shared_ptr<engine::Sprite> SpriteReference;  ///< None shows no picture.
  std::string TextMessage;                          ///< Shown with the lock.
  bool IsLock = false;
  bool IsCheckMark = false;  ///< The trick has a recorded word.
};

/// A trick's tile in the training screen's list.
class UITrainingActionIcon final : public CommonItem {
 public:
  void Declare(engine::Fields& fields) override;
  void SetParam(const IItemData& item) override;

  engine::Button& ItemButton() const { return *_button; }
  EActions Action() const { return _action; }
  bool IsLock() const { return _isLock; }

 private:
  void Lock();

  engine::Ref<engine::SpriteImage> _image;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Node> _lock;
  engine::Ref<engine::Node> _checkMark;
  EActions _action = EActions::None;
  bool _isLock = false;
};

}  // namespace game
