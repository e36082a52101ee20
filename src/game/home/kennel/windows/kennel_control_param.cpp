/*
 * Holds the kennel screen's groups, texts, buttons and picture links, bound by name in `Declare`,
 * and looks them up by breed, colour and number of colours. `Reset` brings the groups to their
 * starting fade state and writes the fixed captions. The breed buttons are the exception to the
 * binding: `MakeDogSelectButtons` copies them from a template tile, one for each breed it is
 * given.
 */
#include "game/home/kennel/windows/kennel_control_param.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/sprite.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/text/text_data.h"
#include "game/pet/body/animal_utils.h"

namespace game {

ENGINE_COMPONENT(UIKennelParam);

// NOLINTNEXTLINE(readability-function-size): the screen's fields, one a line, with no steps to split at.
void KennelControlParam::Declare(engine::Fields& fields) {
  fields.Required("rootGroup1", rootGroup1);
  fields.Required("rootGroup2", rootGroup2);
  fields.Required("fadePlate", fadePlate);
  fields.Required("titleText", titleText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("dogSelector", dogSelector);
  fields.Required("sexSelector", sexSelector);
  fields.Required("color2Selector", color2Selector);
  fields.Required("color3Selector", color3Selector);
  fields.Required("color4Selector", color4Selector);
  // A template and not a button in use: `MakeDogSelectButtons` copies it and then destroys it.
  fields.Required("dogSelectTile", dogSelectTile);
  fields.Required("sexSelectButtons", sexSelectButtons);
  fields.Required("color2SelectButtons", color2SelectButtons);
  fields.Required("color3SelectButtons", color3SelectButtons);
  fields.Required("color4SelectButtons", color4SelectButtons);
  // From here to `americanShorthairColor`, each list holds one breed's coats, and a coat's place
  // in its list is its colour index. `ColorSprites` finds the list by breed, so a new breed needs
  // an entry both here and there.
  fields.Required("shibaColor", shibaColor);
  fields.Required("chihuahuasColor", chihuahuasColor);
  fields.Required("toyPoodleColor", toyPoodleColor);
  fields.Required("LabradorRetrieverColor", LabradorRetrieverColor);
  fields.Required("frenchBulldogColor", frenchBulldogColor);
  fields.Required("germanShepherdColor", germanShepherdColor);
  fields.Required("mikeColor", mikeColor);
  fields.Required("scottishFoldColor", scottishFoldColor);
  fields.Required("americanShorthairColor", americanShorthairColor);
  fields.Required("portrait", portrait);
  fields.Required("checkMark", checkMark);
  fields.Required("selectBreed", selectBreed);
  fields.Required("selectSex", selectSex);
  fields.Required("selectFurColor", selectFurColor);
  fields.Required("selectorCancelButton", selectorCancelButton);
  fields.Required("selectorDecideButton", selectorDecideButton);
  fields.Required("viewOneSelector", viewOneSelector);
  fields.Required("decideButton", decideButton);
  fields.Required("selectButton", selectButton);
  fields.Required("touchCommButton", touchCommButton);
  fields.Required("detailBackButton", detailBackButton);
  fields.Required("detailCamLeft", detailCamLeft);
  fields.Required("detailCamRight", detailCamRight);
  fields.Required("tutorialFriendsSelect", tutorialFriendsSelect);
  fields.Required("tutorialFriendsSelectText", tutorialFriendsSelectText);
  fields.Required("petInfoGroup", petInfoGroup);
  fields.Required("petInfoType", petInfoType);
  fields.Required("petInfoSex", petInfoSex);
  fields.Required("petInfoColor", petInfoColor);
  fields.Required("petInfoCharacter", petInfoCharacter);
  fields.Required("typeText", typeText);
  fields.Required("sexText", sexText);
  fields.Required("colorText", colorText);
  fields.Required("characterText", characterText);
  fields.Required("gachaAnimation", gachaAnimation);
  fields.Required("gachaMessage", gachaMessage);
  fields.Required("gachaMessageText", gachaMessageText);
  fields.Required("firstTitleMask", firstTitleMask);
  fields.Required("titlePuppies", titlePuppies);
  fields.Required("roomSelector", roomSelector);
  fields.Required("roomSelectorTitleText", roomSelectorTitleText);
  fields.Required("roomSelectorDescriptionText", roomSelectorDescriptionText);
  fields.Required("roomSelectorRoomButtons", roomSelectorRoomButtons);
  fields.Required("roomSelectorDecideButton", roomSelectorDecideButton);
  fields.Required("roomThemeImageSprites", roomThemeImageSprites);
  fields.Required("nameInputTemplate", nameInputTemplate);
}

void KennelControlParam::Reset() const {
  for (const Group& group :
       {rootGroup1, rootGroup2, viewOneSelector, fadePlate, dogSelector, color2Selector, color3Selector, color4Selector,
        sexSelector, petInfoGroup, gachaMessage, firstTitleMask, roomSelector}) {
    // Made active before the fade state is set, so that a group left inactive in the scene can
    // take part in the fades too.
    group->SetActive(true);
    AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::Init);
  }
  // Each caption may stand on several labels, so these three fields are lists and every label in
  // them gets the same text.
  for (const Label& caption : selectBreed) caption->SetText(TextData::GetText("Kennel_SelectBreed"));
  for (const Label& caption : selectSex) caption->SetText(TextData::GetText("Kennel_SelectSex"));
  for (const Label& caption : selectFurColor) caption->SetText(TextData::GetText("Kennel_SelectFurColor"));
  gachaMessageText->SetText(TextData::GetText("Kennel_NewFriends"));
}

// The copies go under the template's parent, and `dogSelectButtons` grows in the order of
// `breeds`, on which callers rely to match a button with its breed. The list is added to, not
// cleared.
void KennelControlParam::MakeDogSelectButtons(std::span<const BreedButton> breeds) {
  for (const BreedButton& breed : breeds) {
    engine::Node& tile = engine::Instantiate(*dogSelectTile, dogSelectTile->Parent());
    tile.SetName(breed.name);
    // A copy starts with the template's active flag, so it is switched on here in case the
    // template is kept hidden.
    tile.SetActive(true);
    // The label is optional; a tile without a `Face/Label` child simply shows no name.
    if (const auto label = tile.FindChild("Face/Label")) label->Get<engine::Text>()->SetTextId(breed.labelId);
    dogSelectButtons.push_back(tile.Get<engine::Button>());
  }
  // The exchange empties the field before the node goes, so nothing here still refers to the
  // destroyed tile. After this there is no template for a second call to copy.
  engine::Destroy(std::exchange(dogSelectTile, {}));
}

// The order of this table must follow `GetAnimalTypeIndex`: index 2, for one, gives
// `toyPoodleColor`. If `kBreedCount` grows and no list is added, the last entry is a null pointer,
// so the two have to change together. The table holds pointers, so no list is copied and the
// reference returned is to the member itself.
const KennelControlParam::SpriteLinks& KennelControlParam::ColorSprites(Animal animal, int typeInAnimal) const {
  const std::array<const SpriteLinks*, AnimalUtils::kBreedCount> byBreed = {
      &shibaColor,          &chihuahuasColor, &toyPoodleColor,    &LabradorRetrieverColor, &frenchBulldogColor,
      &germanShepherdColor, &mikeColor,       &scottishFoldColor, &americanShorthairColor};
  return *byBreed[AnimalUtils::GetAnimalTypeIndex(animal, typeInAnimal)];
}

// Counts of 2 and 3 have pages of their own, and any other count gets the four-colour page. Group
// and buttons come back together so that a caller cannot pair one page with the buttons of
// another.
std::pair<KennelControlParam::Group, KennelControlParam::Buttons> KennelControlParam::ColorSelector(
    int colorCount) const {
  if (colorCount == 2) return {color2Selector, color2SelectButtons};
  if (colorCount == 3) return {color3Selector, color3SelectButtons};
  return {color4Selector, color4SelectButtons};
}

// A colour index outside the breed's list falls back to its first coat: with 3 coats, both -1 and
// 3 give coat 0. The list must hold at least one coat, as the fallback takes its front.
const engine::AssetLink<engine::Sprite>& KennelControlParam::Portrait(int dogType, int colorCategory) const {
  const SpriteLinks& coats = ColorSprites(Animal::Dog, dogType);
  return colorCategory >= 0 && colorCategory < std::ssize(coats) ? coats[colorCategory] : coats.front();
}

// Leaves a group that is already faded in alone, so a caller may ask for it at every page change,
// as `InitSelector` does with `rootGroup1`.
void FadeInUnlessShown(const KennelControlParam::Group& group) {
  if (!IsFadedIn(group->Get<engine::Animator>())) FadeIn(group);
}

}  // namespace game
