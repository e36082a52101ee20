/*
 * Writes the state of rooms and hotel places into scene widgets, for the overview rows and for the
 * icons of the pick windows. `Declare` binds the widgets, and the setters then act on them
 * directly, so what a caller does not set again stays as it was.
 */
#include "game/home/hotel/place_views.h"

#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

ENGINE_COMPONENT(HotelStatusParam);
ENGINE_COMPONENT(HotelSelectIcon);

void HotelStatusParam::Declare(engine::Fields& fields) {
  fields.Required("active", _ActiveParent);
  fields.Required("blank", _BlankParent);
  fields.Required("lock", _LockParent);
  fields.Required("roomName", _roomNameText);
  fields.Required("name", _textName);
  fields.Required("friendshipLv", _friendshipLvText);
  fields.Required("level", _lvText);
  fields.Required("blankText", _blankText);
  fields.Required("lockText", _rockText);
  fields.Required("heart", _rectHeart);
}

// Exactly one of the three parents ends up active: `_blank` shows `_BlankParent` and hides the
// other two.
void HotelStatusParam::setCondition(condition now) {
  _ActiveParent->SetActive(now == condition::_active);
  _BlankParent->SetActive(now == condition::_blank);
  _LockParent->SetActive(now == condition::_lock);
  if (now == condition::_blank) _blankText->SetTextId("FriendHotel_Icon_Blank");
}

void HotelStatusParam::setLockLevel(int level) { _rockText->SetText(TextData::Format("FriendHotel_Icon_Lock", level)); }

void HotelStatusParam::setAnimalData(const AnimalDataAccessor& animal) {
  _textName->SetText(animal.data.name);
  _friendshipLvText->SetTextId("PetInfo_FriendshipLv");
  _lvText->SetText(std::to_string(animal.data.lv));
  _rectHeart->fillAmount = animal.ExpRatio();
}

void HotelSelectIcon::Declare(engine::Fields& fields) {
  fields.Required("name", _nameText);
  fields.Required("icon", _iconImage);
  fields.Required("frame", _selectObject);
  fields.Required("petMark", _animalObject);
  fields.Required("lock", _lockObject);
  fields.Required("button", _IconButton);
}

void HotelSelectIcon::setIcon(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
  _nameText->SetText(name);
  if (sprite) _iconImage->sprite = std::move(sprite);
  // Clears the frame too, so mark the cursor after this call.
  setSelect(false);
}

void HotelSelectIcon::setAnimal(const AnimalDataAccessor* pet) {
  // For a free place the mark is only hidden; its picture keeps the last kind until the next pet.
  _animalObject->SetActive(pet != nullptr);
  if (pet) CatPicture::ShowAllFor(*_animalObject, pet->data.animal);
}

}  // namespace game
