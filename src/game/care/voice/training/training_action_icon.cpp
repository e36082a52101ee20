/*
 * Fills one tile of the trick list from a TrainingActionData and keeps its trick and lock state,
 * which the list's click handler reads back later.
 */
#include "game/care/voice/training/training_action_icon.h"

namespace game {

ENGINE_COMPONENT(UITrainingActionIcon);

void UITrainingActionIcon::Declare(engine::Fields& fields) {
  fields.Required("_image", _image);
  fields.Required("_button", _button);
  fields.Required("_text", _text);
  fields.Required("_lock", _lock);
  fields.Required("_checkMark", _checkMark);
}

void UITrainingActionIcon::SetParam(const IItemData& item) {
  // Data of another type leaves the tile as it was.
  const auto* data = dynamic_cast<const TrainingActionData*>(&item);
  if (!data) return;
  _action = data->Action;
  _image->sprite = data->SpriteReference;
  _image->GetNode().SetActive(data->SpriteReference != nullptr);
  _text->SetText(data->TextMessage);
  _isLock = data->IsLock;
  _checkMark->SetActive(data->IsCheckMark);
  _lock->SetActive(false);
  _button->SetInteractable(true);
  // Comes after the reset above, because a tile filled again must first lose the lock of its
  // former trick.
  if (_isLock) Lock();
}

void UITrainingActionIcon::Lock() {
  _lock->SetActive(true);
  _button->SetInteractable(false);
}

}  // namespace game
