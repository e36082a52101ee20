/*
 * Holds what the achievement book draws with: a component for one icon and one for the whole
 * screen. The book's state machine reaches into the screen's parts directly to set texts, pictures
 * and click handlers, while an icon keeps its animator behind a few calls. Tabs and their marks
 * are parallel lists, indexed by page number.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/screen/animation_util.h"
#include "game/save/clock_span.h"

namespace game {

/// One achievement on a page of the book.
class UIAchievementIcon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  // Sets the count and the two marks but not the selection, which `StartButtonAnimation` alone
  // handles.
  void Init(const std::string& count, bool isNew, bool isClear);
  void HideNewMask() { DispNewMask(false); }
  /// Only `Highlighted` and `Normal` mean anything, and only while the icon shows.
  void StartButtonAnimation(ButtonAnimStates state);
  engine::Button& Button() const { return *_button; }

 private:
  // The three switches below use the animator without a check, so it must lie on the icon's own
  // node.
  void OnCreate() override { _animator = GetNode().Get<engine::Animator>(); }
  void DispNewMask(bool on) { _animator->SetBool("New", on); }
  void DispCleard(bool on) { _animator->SetBool("Clear", on); }
  void DispSelected(bool on) { _animator->SetBool("Select", on); }

  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Animator> _animator;
};

/// The parts of the achievement book.
class UIAchievementParam final : public engine::Component {
 public:
  // Also the size of the state machine's page arrays. Another page would need a tab, a mark and an
  // entry in `PAGE_TEXT_IDS` too.
  static constexpr size_t kPageCount = 4;
  // One slot for each kind of prize a level can give, bones and rooms.
  static constexpr size_t kRewardSlotCount = 2;

  struct WaitTime {
    void Declare(engine::Fields& fields) {
      fields("hours", hours);
      fields("minutes", minutes);
      fields("seconds", seconds);
    }
    // The defaults of 8 hours, 0 minutes and 0 seconds make 28800.
    std::int64_t TotalSeconds() const { return ClockSpan::SecondsOf(hours, minutes, seconds); }

    int hours = 8;
    int minutes = 0;
    int seconds = 0;
  };

  using TextRef = engine::Ref<engine::Text>;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  engine::Ref<engine::Animator> window;
  engine::Ref<engine::Button> backButton;

  // The pages.
  TextRef categoryText;
  TextRef achivementDescriptionText;
  TextRef achivementDescriptionText2;
  TextRef achivementDescriptionText2_value;
  TextRef countText;
  std::vector<engine::Ref<UIAchievementIcon>> iconOrgs;  ///< The table's `icon` is the name of one's node.
  std::vector<engine::Ref<engine::Animator>> tabIcons;
  // Each is shown while some record of its page is new.
  std::vector<engine::Ref<engine::Node>> tabNewIcons;
  engine::Ref<engine::ScrollArea> scrollView;
  engine::Ref<engine::Node> clearIcon;

  // The owner's gauge.
  TextRef ownerText;
  TextRef playerLevel;
  // Its `fillAmount` goes from 0 at the start of a level towards 1 at the next, and is 1 at the
  // highest level.
  engine::Ref<engine::SpriteImage> playerPoint;
  TextRef playerExp;
  // Its node is active only while the gauge runs, and the run watches that to know when to stop
  // early.
  engine::Ref<engine::Button> SkipButton;

  // The offer of points for an advert.
  int rewardAdValue = 50;
  WaitTime waitTime;  ///< Until it is made again.
  TextRef rewardADTitle;
  // Takes turns with `rewardADLimitTimeGroup`: one has alpha 1 while the other has 0.
  engine::Ref<engine::CanvasGroup> rewardADGroup;
  engine::Ref<engine::Button> rewardAD;
  TextRef rewardADText1;
  TextRef rewardADText2;
  engine::Ref<engine::CanvasGroup> rewardADLimitTimeGroup;
  TextRef rewardADLimitTime;

  // The level-up popup.
  engine::Ref<engine::Animator> RewardPopGroup;
  // Only its height is changed, to fit one prize or two.
  engine::Ref<engine::RectTransform> RewardPopGroup2;
  TextRef RewardPopLevelUpText;
  TextRef RewardPopOwnerText;
  TextRef PrevLevelText;
  TextRef NextLevelText;
  // Filled from slot 0 together with the pictures and texts; the slots left over are hidden.
  std::vector<engine::Ref<engine::Node>> RewardPopItems;
  std::vector<engine::Ref<engine::SpriteImage>> RewardPopItemImages;
  std::vector<std::shared_ptr<engine::Sprite>> RewardPopItemSprites;  ///< A bone, then a room.
  std::vector<TextRef> RewardPopItemTexts;
  // Closes the popup, as the back key does while it is open.
  engine::Ref<engine::Button> RewardPopButton;
};

}  // namespace game
