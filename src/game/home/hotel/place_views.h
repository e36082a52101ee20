#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game {

class AnimalDataAccessor;

/// One row of the overview: a room or a place in the hotel, and who is in it.
class HotelStatusParam final : public engine::Component {
 public:
  enum class condition { _active, _blank, _lock };

  void Declare(engine::Fields& fields) override;

  void serRoomName(const std::string& name) { _roomNameText->SetText(name); }
  void setCondition(condition now);
  /// The owner's level at which the room opens.
  void setLockLevel(int level);
  void setAnimalData(const AnimalDataAccessor& animal);

 private:
  engine::Ref<engine::Node> _ActiveParent, _BlankParent, _LockParent;
  engine::Ref<engine::Text> _roomNameText, _textName, _friendshipLvText, _lvText, _blankText, _rockText;
  engine::Ref<engine::SpriteImage> _rectHeart;
};

/// One place to choose.
class HotelSelectIcon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Without a sprite it keeps its own.
  void setIcon(const std::string& name, std::shared_ptr<engine::Sprite> sprite);
  void setSelect(bool selected) { _selectObject->SetActive(selected); }
  /// Marks the place as taken by that pet, or as free without one.
  void setAnimal(const AnimalDataAccessor* pet);
  void setLock(bool locked) { _lockObject->SetActive(locked); }
  engine::Button& IconButton() const { return *_IconButton; }

 private:
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::SpriteImage> _iconImage;
  engine::Ref<engine::Node> _selectObject, _animalObject, _lockObject;
  engine::Ref<engine::Button> _IconButton;
};

}  // namespace game
