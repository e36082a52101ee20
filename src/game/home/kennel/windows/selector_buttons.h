#pragma once

#include <array>
#include <memory>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game {

/// The picture and the marks of a breed's or a colour's button.
class FriendsSelectIcon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Ref<engine::SpriteImage> Picture() const { return picture; }
  void SetNewMark(bool shown) { newMark->SetActive(shown); }
  /// Marks what the player does not hold.
  void SetShopIcon(bool shown) { shopIcon->SetActive(shown); }

 private:
  engine::Ref<engine::SpriteImage> picture;
  engine::Ref<engine::Node> newMark;
  engine::Ref<engine::Node> shopIcon;
};

/// One of the rooms that a new pet could move into.
class UIKennelRoomSelectorButton final : public engine::Component {
 public:
  /// By a room's sort number.
  static constexpr std::array ROOM_NAME_IDS = {"MyHome_RoomName_A", "MyHome_RoomName_B", "MyHome_RoomName_C"};

  void Declare(engine::Fields& fields) override;
  /// Writes the room's name; the picture of its theme goes into `Picture`.
  void Init(int sortNumber);
  engine::Ref<engine::SpriteImage> Picture() const { return _image; }
  void SetSelectFlag(bool selected) { _cursor->SetActive(selected); }
  engine::Button& Button() const { return *_button; }

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SpriteImage> _image;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Node> _cursor;
};

}  // namespace game
