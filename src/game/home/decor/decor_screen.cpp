#include "game/home/decor/decor_screen.h"

#include "game/content/bundles/multi_loader.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

void DecorScreen::Load(const std::string& bundle, const std::string& asset,
                       engine::Callback<void(engine::Node&)> onReady) {
  using Loaded = std::shared_ptr<engine::Template>;
  MultiLoader batch;
  batch.Load<engine::Template>(bundle, asset, Bind([this](Loaded loaded) { _screenTemplate = loaded; }));
  batch.Load<engine::Template>(MoneyWindow::kBundle, MoneyWindow::kAsset,
                               Bind([this](Loaded loaded) { _moneyTemplate = loaded; }));
  batch.OnLoaded(Bind([this, onReady] {
    if (!_screenTemplate || !_moneyTemplate) return OnFinished();
    _moneyWindow = Instantiate(*_moneyTemplate, &GetNode()).Get<MoneyWindow>();
    AnimationUtil::ChangeFadeAnim(_moneyWindow->GetNode(), FadeAnimStates::FadeIn);
    UpdateWallet();
    onReady(Instantiate(*_screenTemplate, &GetNode()));
  }));
  batch.Start();
}

void DecorScreen::HideWallet() const {
  AnimationUtil::ChangeFadeAnim(_moneyWindow->GetNode(), FadeAnimStates::FadeOut);
}

}  // namespace game
