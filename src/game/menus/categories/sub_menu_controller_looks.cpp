// How a category window moves its cursor and drives its animators.

#include "game/menus/categories/sub_menu_controller.h"

namespace game {
namespace {

void Fade(engine::Animator& animator, bool in) {
  animator.SetBool("FadeIn", in);
  animator.SetBool("FadeOut", !in);
}

void ResetTriggers(engine::Animator& animator, std::initializer_list<const char*> triggers) {
  for (const char* trigger : triggers) animator.ResetTrigger(trigger);
}

}  // namespace

void SubMenuController::CursolPosChange(engine::Node& target, bool lose) {
  // The parent changes first, because the pose set next is relative to it.
  _cursor->SetParent(target.Parent(), engine::Keep::Local);
  _cursor->SetLocalPose(target.LocalPosition(), {}, engine::Vec3(1));
  lose ? _cursor->SetAsLastSibling() : _cursor->SetSiblingIndex(1);

  if (!_windowArrow) return;
  // The meal's first top button starts the meal, and has no window to point from.
  const int button = _mode == MenuMode::Meal && _parentSelect == 0 ? 1 : _parentSelect;
  engine::Node& arrow = _windowArrow->GetNode();
  // Only x follows the button; the arrow keeps its own height.
  arrow.SetPosition({_parentButton[button]->GetNode().Position().x, arrow.Position().y, 0});
}

void SubMenuController::WindoAnimControll(engine::Ref<engine::Animator> animator, Flag reset, Flag fadeIn, Flag init) {
  if (!animator || !animator->GetNode().IsActive()) return;
  // An empty flag compares unequal to true, so leaving it out means the same as false here.
  if (reset == true) ResetTriggers(*animator, {"Init", "FadeIn", "FadeOut"});
  if (fadeIn) Fade(*animator, *fadeIn);
  // Comes after the reset, which would otherwise clear this trigger again.
  if (init == true) animator->SetTrigger("Init");
}

void SubMenuController::CategoryAnimControll(int selected) {
  for (int i = 0; i < std::ssize(_categoryAnim); ++i) {
    _categoryAnim[i]->SetBool(TAB_ANIMATOR_HIGHLIGHTED, i == selected);
    _categoryAnim[i]->SetBool(TAB_ANIMATOR_NORMAL, i != selected);
  }
}

void SubMenuController::ChangeCategory() {
  // Fades in the current page and fades out the others, clearing stale triggers on each.
  for (int i = 0; i < std::ssize(_iconRectParent); ++i) {
    WindoAnimControll(_iconRectParent[i]->GetNode().Get<engine::Animator>(), /*reset=*/true, i == _categorySelect);
  }
}

void SubMenuController::ChangeCategorySprite(int page) {
  if (!_categorySprite) return;
  const Sprites& pictures = _categorySprite->SpriteSet();
  for (int i = 0; i < std::ssize(_categoryAnim); ++i) {
    engine::SpriteImage& image = *_categoryAnim[i]->GetNode().Get<engine::SpriteImage>();
    // Tabs past the last picture are hidden: with 6 pictures and page 4, tabs 0 and 1 show
    // pictures 4 and 5, and the rest are disabled.
    image.SetEnabled(page + i < std::ssize(pictures));
    if (image.IsEnabled()) image.sprite = pictures[page + i];
  }
}

void SubMenuController::SetAnimParentButton(int button, Flag press, bool complete) {
  for (int i = 0; i < std::ssize(_parentButton); ++i) {
    engine::Animator& animator = *_parentButton[i];
    // The meal's first button follows its own rule: it fades in only once the selection is
    // complete, and its FadeOut stays false even when another button is current.
    const bool startsMeal = i == 0 && _mode == MenuMode::Meal;
    // An empty press raises nothing, yet the current button still gets no FadeOut, as that depends
    // on the index alone.
    const bool isRaised = i == button && press.has_value();
    animator.SetBool("Pressed", isRaised && *press);
    animator.SetBool("FadeIn", isRaised && (!startsMeal || complete));
    animator.SetBool("FadeOut", i != button && !startsMeal);
  }
}

void SubMenuController::SetAnimWindowButton(int category, int slot, Flag press) {
  for (int i = 0; i < std::ssize(_iconCount); ++i) {
    for (int j = 0; j < _iconCount[i]; ++j) {
      engine::Animator& button = *IconAt(i, j).ButtonAnimator();
      // A disabled icon keeps its look even when it is the target, so AmountUpdate's flag is not
      // overridden by a highlight.
      if (button.IsInState("Disabled")) continue;
      // Triggers not yet consumed are dropped first, so that an earlier request cannot compete
      // with the new one.
      ResetTriggers(button, {"Pressed", "Highlighted", "Normal"});
      const bool isTarget = i == category && j == slot && press.has_value();
      button.SetTrigger(!isTarget ? "Normal" : *press ? "Pressed" : "Highlighted");
    }
  }
  if (press == true) SetAnimWindowButton(category, slot, {});
}

}  // namespace game
