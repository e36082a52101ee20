#include "game/foundation/overlays/signs.h"

#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

ENGINE_COMPONENT(UIAutoSave);
ENGINE_COMPONENT(Whistle);
ENGINE_COMPONENT(LevelUpEffect);
ENGINE_COMPONENT(UIOperationGuide);
ENGINE_COMPONENT(Baloon);

void UIAutoSave::Start() {
  _home = GetNode().Get<engine::RectTransform>()->AnchoredPosition();
  GetNode().SetActive(false);
  EventNotifier::AddListener(Event::GAME_StartAutoSave, Bind(&UIAutoSave::StartAutoSave));
  EventNotifier::AddListener(Event::GAME_FinishAutoSave, Bind(&UIAutoSave::FinishAutoSave));
}

void UIAutoSave::StartAutoSave() {
  _sw = true;
  GetNode().SetActive(true);
}

void UIAutoSave::FinishAutoSave() {
  _sw = false;
  StartRoutine(HideRoutine());
}

engine::Routine UIAutoSave::HideRoutine() {
  constexpr float kHidingPhase = 0.8f;  // Of the loop, where the mark has faded.
  co_await engine::Seconds(1);
  const float end = std::floor(_animator->GetCurrentStateInfo().normalizedTime) + kHidingPhase;
  co_await engine::Until([&] { return _animator->GetCurrentStateInfo().normalizedTime >= end; });
  GetNode().SetActive(_sw);
}

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 shared = engine::Intersection(a, b).Size();
  return shared.x > 0 && shared.y > 0;
}

}  // namespace

void UIAutoSave::KeepClearOfControls() {
  constexpr float kGap = 16;         // Screen units between the sign and what it rose above.
  constexpr float kBackdrop = 0.6f;  // Of the screen's area.
  // What it must not lie over: the controls, the words of a page below it, and whatever is drawn over it, which would
  // hide it.
  std::vector<engine::Rect> obstacles;
  bool drawnAbove = false;
  for (const engine::Element& element : engine::Interface::Elements()) {
    const engine::Node& node = element.graphic->GetNode();
    if (node.IsWithin(GetNode())) {
      drawnAbove = true;
      continue;
    }
    const engine::Rect bounds = element.VisibleBounds();
    const engine::Vec2 size = bounds.Size() / engine::Screen::Size();
    // A backdrop that takes taps anywhere, or a veil over everything, hides nothing in particular under the sign.
    const bool backdrop = size.x * size.y > kBackdrop;
    auto* text = dynamic_cast<engine::Text*>(element.graphic);
    const bool words = text && !text->GetText().empty() && element.alpha * text->color.a > 0;
    if (words) {
      obstacles.push_back(element.InkBounds());
    } else if (!backdrop && (node.Get<engine::Control>() || drawnAbove)) {
      obstacles.push_back(bounds);
    }
  }

  // Where it would stand at home, on the screen.
  const engine::Ref<engine::RectTransform> transform = GetNode().Get<engine::RectTransform>();
  const engine::Rect now = transform->ScreenRect();
  const float scale = now.Size().y / transform->Size().y;
  const engine::Vec2 back = (_home - transform->AnchoredPosition()) * scale;
  engine::Rect sign{now.min + back, now.max + back};
  const float homeBottom = sign.min.y;

  for (bool moved = true; moved && sign.max.y <= engine::Screen::Size().y;) {
    moved = false;
    for (const engine::Rect& obstacle : obstacles) {
      if (!Overlap(sign, obstacle)) continue;
      const float rise = obstacle.max.y + kGap - sign.min.y;
      sign.min.y += rise;
      sign.max.y += rise;
      moved = true;
    }
  }
  const bool fits = sign.max.y <= engine::Screen::Size().y;  // Otherwise the screen has no room, and home will do.
  transform->SetAnchoredPosition(_home + engine::Vec2(0, fits ? (sign.min.y - homeBottom) / scale : 0));
}

void Whistle::Start() {
  Hide();
  EventNotifier::AddListener(Event::UI_OnPressedCallButton, Bind(&Whistle::UI_OnPressedSaveButton));
  EventNotifier::AddListener(Event::UI_HideCallAnimation, Bind(&Whistle::Hide));
}

void Whistle::UI_OnPressedSaveButton() {
  Hide();  // Activation restarts the animation.
  GetNode().SetActive(true);
}

void Whistle::Hide() { GetNode().SetActive(false); }

void LevelUpEffect::StartEffect() { GetNode().Get<engine::Animator>()->SetTrigger(AnimationUtil::PARAM_In); }

}  // namespace game
