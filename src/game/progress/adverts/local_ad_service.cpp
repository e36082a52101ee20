/*
 * Plays an advert without a network: Load fetches the card's template, Show places a copy of it
 * under this node, and the card counts down and reports back. The listener hears the results
 * through callbacks that hold it by reference, so it has to outlive them. Show needs an earlier
 * Load that succeeded, as it uses the template kept from it.
 */
#include "game/progress/adverts/local_ad_service.h"

#include <cmath>

#include "engine/ui/controls/button.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

ENGINE_COMPONENT(LocalAdService);
ENGINE_COMPONENT(AdvertCard);

void LocalAdService::Initialize(const std::string&, bool, AdListener& listener) { listener.OnInitializationComplete(); }

void LocalAdService::Load(const std::string& unit, AdListener& listener) {
  AssetBundleLoader::LoadAssetAsync<engine::Template>(
      "ui_advert", "UIAdvert", Bind([this, unit, &listener](std::shared_ptr<engine::Template> card) {
        if (!card) return listener.OnAdFailedToLoad(unit);
        _card = card;
        listener.OnAdLoaded(unit);
      }));
}

void LocalAdService::Show(const std::string& unit, AdListener& listener) {
  using State = AdListener::ShowCompletionState;
  Instantiate(*_card, &GetNode()).Get<AdvertCard>()->onClosed = Bind(
      [unit, &listener](bool watched) { listener.OnShowComplete(unit, watched ? State::Completed : State::Skipped); });
}

void AdvertCard::Declare(engine::Fields& fields) {
  fields.Required("fade", _fade);
  fields.Required("countDown", _countDown);
  fields.Required("dial", _dial);
  fields.Required("skip", _skip);
  fields("seconds", _seconds);
}

engine::Routine AdvertCard::ShowRoutine() {
  _skip->onClick.Add(Bind([this] { _skipped = true; }));
  AnimationUtil::ChangeFadeAnim(_fade, FadeAnimStates::FadeIn);
  for (float left = _seconds; left > 0 && !_skipped; left -= engine::Time::Delta()) {
    // With 5 seconds and 2.5 left, the text shows 3 and the dial stands at 0.5; rounding up keeps
    // 0 from showing while time remains.
    _countDown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _dial->fillAmount = left / _seconds;
    co_await engine::NextFrame();
  }

  AnimationUtil::ChangeFadeAnim(_fade, FadeAnimStates::FadeOut);
  // The node goes only after the fade, which would be cut off otherwise.
  co_await WaitForFadedOut(_fade);
  Destroy(GetNode());
  onClosed(!_skipped);
}

}  // namespace game
