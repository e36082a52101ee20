#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "game/foundation/widgets/swipe_scroll_view.h"

namespace engine {
class Animator;
class Button;
class Sprite;
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

class AnimalDataAccessor;

/// One pet's status card, "ui_pet_info:PetInfo". Once it is given a pet, it keeps itself up to date.
class PetInfo final : public ISwipeScrollItem {
 public:
  enum class StateFullType { Happy, Moisure, Food, Clean };

  static constexpr int kNoPet = -1;

  /// Those of the scene that are active.
  static std::vector<engine::Ref<PetInfo>> All();
  /// The first of them that lies under a `Screen` component: the card that such a screen shows.
  template <class Screen>
  static engine::Ref<PetInfo> OnScreen() {
    for (const auto& card : All()) {
      if (card->GetNode().GetInParents<Screen>()) return card;
    }
    return {};
  }

  void Declare(engine::Fields& fields) override;
  void SetAlpha(float alpha) override;

  /// Null keeps what the card shows, and stops the updates.
  void SetAnimalStatus(const AnimalDataAccessor* pet);
  /// The look of a place without a pet.
  void SetEmpty();

  int StatusLevel() const { return _statusLevel; }
  void SetStatusLevel(int level);
  void AddLevel() { SetStatusLevel(_statusLevel + 1); }
  /// Each from 0, the worst, to 4.
  void SetMoodStatus(int level) { ShowLevel(_imageMood, level); }
  void SetFullStatus(int level) { ShowLevel(_imageHunger, level); }
  void SetThirstyStatus(int level) { ShowLevel(_imageMoisture, level); }
  void SetCleanStatus(int level) { ShowLevel(_imageCleanliness, level); }
  /// Fills the hearts, from 0 to 1.
  void SetExpRatio(float ratio);
  void SetNameColor(float r, float g, float b, float a);
  void DispContitionInfo(bool shown);
  void SetArrowDisp(bool shown);

  /// The sparkle on a need that is fully met, and the smaller one on a need that has improved.
  void DispStateFullEffect(StateFullType type);
  void DispStateEffect(StateFullType type);

  int PetId = kNoPet;
  int ManagerRoomID = 0;  ///< On a page of `PetInfoManager`, the room whose pet this is.
  /// The highlighted look, or the plain one.
  void ShowHighlighted(bool highlighted);
  /// The arrows to the cards before and after this one.
  engine::Button& LeftButton() const { return *_leftButton; }
  engine::Button& RightButton() const { return *_rightButton; }
  void SetArrowsInteractable(bool interactable);

 private:
  engine::Ref<engine::Node> _infoOn, _infoOff;
  engine::Ref<engine::Button> _leftButton, _rightButton;

  void Start() override;
  void Update() override;

  static void PlayEffect(const std::vector<engine::Ref<engine::Animator>>& effects, StateFullType type);
  void ShowNeeds(const AnimalDataAccessor& pet);
  void ShowLevel(engine::Ref<engine::SpriteImage> icon, int level) const;
  std::shared_ptr<engine::Sprite> GetLvSprite(int level) const;

  engine::Ref<engine::Text> _friendshipLvText, _lvText, _textName;
  engine::Ref<engine::Node> _conditionGroup, _arrowGrp;
  std::vector<engine::Ref<engine::RectTransform>> _rectHeart;
  float _heartWidth = 0;
  engine::Ref<engine::SpriteImage> _imageMood, _imageHunger, _imageMoisture, _imageCleanliness;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteSet;              ///< By level.
  std::vector<engine::Ref<engine::Animator>> _stateFull, _stateEffect;  ///< By `StateFullType`.
  int _statusLevel = 0;
};

}  // namespace game
