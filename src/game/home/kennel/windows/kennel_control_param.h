#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_link.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/content/pet_kinds.h"
#include "game/foundation/screen/animation_util.h"
#include "game/home/kennel/windows/arrival_animation.h"
#include "game/home/kennel/windows/selector_buttons.h"
#include "game/home/kennel/windows/title_puppies.h"

namespace game {

/// The parts of the kennel's interface that its machine drives. A bare node is a group that fades.
struct KennelControlParam {
  using Group = engine::Ref<engine::Node>;
  using Label = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;
  using Buttons = std::vector<ButtonRef>;
  /// Pictures that are loaded only when they show: a screen shows one breed's few of them.
  using SpriteLinks = std::vector<engine::AssetLink<engine::Sprite>>;

  /// What a breed's button is called, and says.
  struct BreedButton {
    std::string name;
    std::string labelId;
  };

  void Declare(engine::Fields& fields);
  /// Hides every group, and writes the texts that never change.
  void Reset() const;
  /// Makes `dogSelectButtons` from `dogSelectTile`, one for each breed in order, and lets the original go. Their
  /// grid lays them out.
  void MakeDogSelectButtons(std::span<const BreedButton> breeds);

  Group AnimalSelector() const { return dogSelector; }
  /// One picture for each of the breed's colours.
  const SpriteLinks& ColorSprites(Animal animal, int typeInAnimal) const;
  /// The page that has so many buttons, 2 to 4.
  std::pair<Group, Buttons> ColorSelector(int colorCount) const;
  /// A puppy of that breed and colour, for above the selectors.
  const engine::AssetLink<engine::Sprite>& Portrait(int dogType, int colorCategory) const;

  Group rootGroup1;  ///< Holds the selectors.
  Group rootGroup2;  ///< Holds the detail view.
  Group fadePlate;

  // The selectors.
  Label titleText, descriptionText;
  Group dogSelector, sexSelector, color2Selector, color3Selector, color4Selector;
  engine::Ref<engine::Node> dogSelectTile;  ///< The original of the breeds' buttons.
  Buttons dogSelectButtons, sexSelectButtons, color2SelectButtons, color3SelectButtons, color4SelectButtons;
  SpriteLinks shibaColor, chihuahuasColor, toyPoodleColor, LabradorRetrieverColor, frenchBulldogColor,
      germanShepherdColor, mikeColor, scottishFoldColor, americanShorthairColor;
  engine::Ref<engine::SpriteImage> portrait;
  engine::Ref<engine::Node> checkMark;  ///< The original of the three.
  std::vector<Label> selectBreed, selectSex, selectFurColor;
  ButtonRef selectorCancelButton, selectorDecideButton;

  // The detail view.
  Group viewOneSelector;
  ButtonRef decideButton, selectButton, touchCommButton, detailBackButton;
  engine::Ref<LongTapButton> detailCamLeft, detailCamRight;
  Group tutorialFriendsSelect;
  Label tutorialFriendsSelectText;
  Group petInfoGroup;
  Label petInfoType, petInfoSex, petInfoColor, petInfoCharacter;  ///< The captions.
  Label typeText, sexText, colorText, characterText;

  // The arrival.
  engine::Ref<UIKennelGachaAnimation> gachaAnimation;
  Group gachaMessage;
  Label gachaMessageText;
  Group firstTitleMask;                    ///< Keeps the first puppies a surprise while the title is up.
  engine::Ref<TitlePuppies> titlePuppies;  ///< On the mask.

  // The adoption.
  Group roomSelector;
  Label roomSelectorTitleText, roomSelectorDescriptionText;
  std::vector<engine::Ref<UIKennelRoomSelectorButton>> roomSelectorRoomButtons;
  ButtonRef roomSelectorDecideButton;
  SpriteLinks roomThemeImageSprites;
  std::shared_ptr<engine::Template> nameInputTemplate;
};

/// The root of the kennel's interface.
class UIKennelParam final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { _controlParam.Declare(fields); }

  KennelControlParam _controlParam;
};

// Each gives the group's animator, to wait on.
inline AnimationUtil::AnimatorRef FadeIn(const KennelControlParam::Group& group) {
  return AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::FadeIn);
}
inline AnimationUtil::AnimatorRef FadeOut(const KennelControlParam::Group& group) {
  return AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::FadeOut);
}

/// A fade-in starts from nothing, which would make a group that is already there blink.
void FadeInUnlessShown(const KennelControlParam::Group& group);

}  // namespace game
