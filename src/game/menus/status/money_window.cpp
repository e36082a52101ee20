/*
 * Writes the player's points and tickets into text labels, and opens a screen together with such a
 * wallet. `OpenScreenWithWallet` only queues the loads; the copies are made when the batch
 * completes, and the wallet is filled before the caller receives it.
 */
#include "game/menus/status/money_window.h"

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/content/bundles/multi_loader.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/screen/ui_adaptive_screen.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(MoneyWindow);

void MoneyWindow::Declare(engine::Fields& fields) {
  fields.Required("moneyText", MoneyText);
  fields.Required("ticket01Text", Ticket01Text);
  fields.Required("ticket02Text", Ticket02Text);
  fields.Required("ticket03Text", Ticket03Text);
}

void MoneyWindow::UpdateParams() {
  const auto& user = UserData::GetUserData().data;
  SetMoney(user.point);
  for (int i = 0; i < std::ssize(user.tickets); ++i) SetTicketCount(i, user.tickets[i]);
}

void MoneyWindow::SetMoney(int points) { MoneyText->SetText(std::to_string(points)); }

void MoneyWindow::SetTicketCount(int index, int count) {
  const std::array labels = {Ticket01Text, Ticket02Text, Ticket03Text};
  // Index 0 is the first ticket label; the range check also lets `UpdateParams` pass more ticket
  // kinds than there are labels.
  if (index >= 0 && index < std::ssize(labels)) labels[index]->SetText(std::to_string(count));
}

void OpenScreenWithWallet(MultiLoader& batch, const std::string& bundle, const std::string& name,
                          engine::Callback<void(engine::Node*, MoneyWindow*)> onOpened, engine::Node* parent) {
  using Loaded = std::shared_ptr<engine::Template>;
  struct Originals {
    Loaded screen, wallet;
  };
  // Shared by the three callbacks, which run after this function has returned.
  const auto originals = std::make_shared<Originals>();
  batch.Load<engine::Template>(bundle, name,
                               engine::Unowned([originals](Loaded screen) { originals->screen = std::move(screen); }));
  batch.Load<engine::Template>(MoneyWindow::kBundle, MoneyWindow::kAsset,
                               engine::Unowned([originals](Loaded wallet) { originals->wallet = std::move(wallet); }));
  batch.OnLoaded(engine::Unowned([=, home = engine::Ref<engine::Node>(parent)] {
    // `parent` is only compared with null here, to tell whether one was given; `home` tells
    // whether it still exists. Without this test a destroyed parent would look like none, and the
    // screen would be created without one.
    if (!onOpened || (parent && !home)) return;
    if (!originals->screen || !originals->wallet) return onOpened(nullptr, nullptr);
    engine::Node& screen = engine::Instantiate(*originals->screen, home.Get());
    const engine::Ref<UIAdaptiveScreen> safeArea = screen.GetInChildren<UIAdaptiveScreen>();
    engine::Node& wallet = engine::Instantiate(*originals->wallet, safeArea ? &safeArea->GetNode() : &screen);
    MoneyWindow& window = *wallet.Get<MoneyWindow>();
    // Filled before the fade-in, so the wallet does not appear with the template's texts.
    window.UpdateParams();
    AnimationUtil::ChangeFadeAnim(wallet, FadeAnimStates::FadeIn);
    onOpened(&screen, &window);
  }));
}

}  // namespace game
