/*
 * Plays the animations that cover and uncover the screen. `Loading` and the wipe are driven by
 * events and announce their progress by events too: `StartWipe` registers its action and raises a
 * request, and the wipe then closes, reports that the screen is covered, and opens again.
 * `LoadingAnim` is called directly and removes its own node once it has faded out.
 */
#include "game/foundation/overlays/loading.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

ENGINE_COMPONENT(Loading);
ENGINE_COMPONENT(ShortLoading);
ENGINE_COMPONENT(LoadingAnim);

void Loading::Declare(engine::Fields& fields) { fields.Required("animator", _anim); }

void Loading::Init() {
  // A repeated `Init` on the current instance stops here, so that its listeners are not added
  // twice.
  if (std::exchange(Instance, this) == this) return;
  AnimationUtil::ChangeFadeAnim(_anim, FadeAnimStates::Init);
  EventNotifier::AddListener(Event::Scene_StartLoading, Bind(&Loading::StartLoading));
  EventNotifier::AddListener(Event::Scene_OnFinishedLoading, Bind(&Loading::FinishLoading));
}

void Loading::StartLoading() {
  CatPicture::RefreshAll(GetNode());
  AnimationUtil::ChangeFadeAnim(_anim, FadeAnimStates::FadeIn);
  WaitForAnim(_anim, 0, [] { EventNotifier::Notify(Event::UI_OnFadeInLoading); });
}

void Loading::FinishLoading() {
  AnimationUtil::ChangeFadeAnim(_anim, FadeAnimStates::FadeOut);
  WaitForDesignatedAnim(_anim, 0, AnimationUtil::kFadedOut, [] { EventNotifier::Notify(Event::UI_OnFadeOutLoading); });
}

void ShortLoading::StartWipe(engine::Action onCovered) {
  // The listener is added before the request goes out, so that a cover reported at once is still
  // heard.
  EventNotifier::AddOneListener(Event::UI_OnFadeInWipe, engine::Unowned([onCovered](const EventArg&) { onCovered(); }));
  EventNotifier::Notify(Event::UI_StartWipe);
}

void ShortLoading::Declare(engine::Fields& fields) { fields.Required("animator", _anim); }

void ShortLoading::Init() { EventNotifier::AddListener(Event::UI_StartWipe, Bind(&ShortLoading::Wipe)); }

void ShortLoading::Wipe() {
  _anim->SetTrigger("In");
  // The cover is announced before the `Out` trigger, so that the action given to `StartWipe` comes
  // before the opening. `_anim` is checked afterwards because a listener may have destroyed it.
  const engine::Action reopen = Bind([this] {
    EventNotifier::Notify(Event::UI_OnFadeInWipe);
    if (_anim) _anim->SetTrigger("Out");
  });
  // A request that comes late in a frame is seen by the animator only in the next one.
  WaitForDesignatedAnim(_anim, 0, "Closing", Bind([this, reopen] { WaitForAnim(_anim, 0, reopen); }));
}

void LoadingAnim::Declare(engine::Fields& fields) { fields.Required("animator", _animator); }

void LoadingAnim::ReStart() { AnimationUtil::ChangeFadeAnim(_animator, FadeAnimStates::FadeIn); }

void LoadingAnim::Pause() { AnimationUtil::ChangeFadeAnim(_animator, FadeAnimStates::FadeOut); }

void LoadingAnim::Hide() {
  Pause();
  // Destroying the node waits for the faded-out state, as doing it at once would cut the fade off.
  WaitForDesignatedAnim(_animator, 0, AnimationUtil::kFadedOut, Bind([this] { Destroy(GetNode()); }));
}

}  // namespace game
