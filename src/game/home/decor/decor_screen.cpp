/*
 * Opens a decor screen together with its wallet and hands the screen to the caller, or reports the
 * end if there is none.
 */
#include "game/home/decor/decor_screen.h"

#include "game/content/bundles/multi_loader.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

void DecorScreen::Load(const std::string& bundle, const std::string& asset,
                       engine::Callback<void(engine::Node&)> onReady) {
  MultiLoader batch;
  OpenScreenWithWallet(batch, bundle, asset, Bind([this, onReady](engine::Node* screen, MoneyWindow* wallet) {
                         if (!screen) return OnFinished();
                         // Stored before onReady, because UpdateWallet and HideWallet go through
                         // this reference and need a loaded wallet.
                         _moneyWindow = wallet;
                         onReady(*screen);
                       }),
                       &GetNode());
  batch.Start();
}

void DecorScreen::HideWallet() const {
  AnimationUtil::ChangeFadeAnim(_moneyWindow->GetNode(), FadeAnimStates::FadeOut);
}

}  // namespace game
