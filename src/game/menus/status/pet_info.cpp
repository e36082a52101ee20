/*
 * Draws one pet's level, name, picture, needs and experience hearts. SetAnimalStatus stores the
 * pet's id, and Update looks the pet up by that id each frame and hands it to ShowNeeds, so the
 * card holds no pointer into the save data. The name and the picture are set in SetAnimalStatus
 * alone and do not follow later changes. Separately, the mood events of SaveListener trigger the
 * effect animators through PlayEffect.
 */
#include "game/menus/status/pet_info.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/screen/animation_util.h"
#include "game/save/save_listener.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(PetInfo);

std::vector<engine::Ref<PetInfo>> PetInfo::All() { return engine::Scenes::FindComponents<PetInfo>(); }

void PetInfo::Declare(engine::Fields& fields) {
  fields("friendshipLvText", _friendshipLvText);
  fields.Required("lvText", _lvText);
  fields.Required("textName", _textName);
  fields("conditionGroup", _conditionGroup);
  fields("rectHeart", _rectHeart);
  fields("heartWidth", _heartWidth);
  fields("imageMood", _imageMood);
  fields("imageHunger", _imageHunger);
  fields("imageMoisture", _imageMoisture);
  fields("imageCleanliness", _imageCleanliness);
  fields("spriteSet", _spriteSet);
  fields("infoOn", _infoOn);
  fields("infoOff", _infoOff);
  fields("arrowGrp", _arrowGrp);
  fields("leftButton", _leftButton);
  fields("rightButton", _rightButton);
  fields("stateFull", _stateFull);
  fields("stateEffect", _stateEffect);
}

void PetInfo::Start() {
  if (_friendshipLvText) _friendshipLvText->SetTextId("PetInfo_FriendshipLv");
  SaveListener::onMoodRose.Add(Bind([this] { DispStateEffect(StateFullType::Happy); }));
  SaveListener::onMoodPeaked.Add(Bind([this] { DispStateFullEffect(StateFullType::Happy); }));
}

void PetInfo::Update() {
  if (const auto pet = UserData::GetAnimalData(PetId)) ShowNeeds(*pet);
}

void PetInfo::SetAlpha(float alpha) { GetNode().GetOrAdd<engine::CanvasGroup>().alpha = alpha; }

void PetInfo::SetAnimalStatus(const AnimalDataAccessor* pet) {
  // Stored before the null check, so that null resets the id to kNoPet and Update has no pet to
  // look up.
  PetId = pet ? pet->data.id : kNoPet;
  if (!pet) return;
  // SetEmpty switches the level text off, so a card that gets a pet again has to switch it back
  // on.
  _lvText->GetNode().SetActive(true);
  _textName->SetText(pet->data.name);
  CatPicture::ShowAllFor(GetNode(), pet->data.animal);
  ShowNeeds(*pet);
}

void PetInfo::ShowNeeds(const AnimalDataAccessor& pet) {
  SetStatusLevel(pet.data.lv);
  // The cast drops the fraction: a mood of 3.9 shows the sprite for level 3.
  SetMoodStatus(static_cast<int>(pet.data.mood));
  SetFullStatus(pet.FullLv());
  SetThirstyStatus(pet.InvertThirstyLv());
  SetCleanStatus(pet.CleanLv());
  SetExpRatio(pet.ExpRatio());
}

// Leaves PetId as it is. A card that had a pet needs SetAnimalStatus(nullptr) first, or the next
// Update fills the hearts again.
void PetInfo::SetEmpty() {
  _lvText->GetNode().SetActive(false);
  _textName->SetTextId("PetInfo_Empty");
  SetExpRatio(0);
}

void PetInfo::SetStatusLevel(int level) {
  _statusLevel = level;
  _lvText->SetText(std::to_string(level));
}

void PetInfo::ShowLevel(engine::Ref<engine::SpriteImage> icon, int level) const {
  if (icon) icon->sprite = GetLvSprite(level);
}

std::shared_ptr<engine::Sprite> PetInfo::GetLvSprite(int level) const {
  // A level outside the list gives null, which ShowLevel then assigns to the icon: with five
  // sprites, level 5 has none.
  return level >= 0 && level < std::ssize(_spriteSet) ? _spriteSet[level] : nullptr;
}

void PetInfo::SetExpRatio(float ratio) {
  // Without a width from the fields, the first heart is measured once, before the loop below
  // resizes it. Measured later, a partly filled heart would pass for a full one.
  if (_heartWidth <= 0 && !_rectHeart.empty()) _heartWidth = _rectHeart.front()->SizeDelta().x;
  // Counts the hearts still to fill, and each heart takes up to one of them. With 5 hearts 40 wide
  // and a ratio of 0.5 it starts at 2.5, so the widths become 40, 40, 20, 0 and 0.
  float heartsLeft = static_cast<float>(_rectHeart.size()) * ratio;
  for (const auto& heart : _rectHeart) {
    heart->SetSizeDelta({std::clamp(heartsLeft, 0.0f, 1.0f) * _heartWidth, heart->SizeDelta().y});
    heartsLeft -= 1;
  }
}

void PetInfo::SetNameColor(float r, float g, float b, float a) { _textName->color = {r, g, b, a}; }

void PetInfo::DispContitionInfo(bool shown) {
  if (_conditionGroup) _conditionGroup->SetActive(shown);
}

void PetInfo::SetArrowDisp(bool shown) {
  if (_arrowGrp) _arrowGrp->SetActive(shown);
}

void PetInfo::SetArrowsInteractable(bool interactable) {
  _leftButton->SetInteractable(interactable);
  _rightButton->SetInteractable(interactable);
}

void PetInfo::ShowHighlighted(bool highlighted) {
  if (_infoOn) _infoOn->SetActive(highlighted);
  if (_infoOff) _infoOff->SetActive(!highlighted);
}

void PetInfo::DispStateFullEffect(StateFullType type) { PlayEffect(_stateFull, type); }

void PetInfo::DispStateEffect(StateFullType type) { PlayEffect(_stateEffect, type); }

void PetInfo::PlayEffect(const std::vector<engine::Ref<engine::Animator>>& effects, StateFullType type) {
  // One that is switched off would keep the trigger, and play when it is next shown.
  const auto index = static_cast<std::size_t>(type);
  // The index is checked first, so a list shorter than the enum plays nothing for the types it
  // lacks.
  if (index < effects.size() && effects[index]->IsActiveAndEnabled())
    effects[index]->SetTrigger(AnimationUtil::PARAM_In);
}

}  // namespace game
