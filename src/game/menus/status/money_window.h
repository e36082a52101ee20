#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class MultiLoader;

/// The wallet, "ui_money_all:UI_money_all". It changes only when its owner says so.
class MoneyWindow final : public engine::Component {
 public:
  static constexpr char kBundle[] = "ui_money_all";
  static constexpr char kAsset[] = "UI_money_all";

  void Declare(engine::Fields& fields) override;

  /// Shows what the player has now.
  void UpdateParams();
  void SetMoney(int points);
  /// `index` is a `TicketType`; any other is ignored.
  void SetTicketCount(int index, int count);

 private:
  engine::Ref<engine::Text> MoneyText, Ticket01Text, Ticket02Text, Ticket03Text;
};

/// The way to open a screen that shows the wallet, as `OpenScreen` opens one alone. The template `name` of `bundle`
/// and the wallet load in `batch`, which may hold the caller's other loads and which the caller starts; its
/// completion is this. Then the screen is copied under `parent`, the wallet is hung in the screen's safe area (at its
/// root when it has none), showing what the player has, and `onOpened` gets both. When either template
/// is missing the loader has said why, nothing is copied, and `onOpened` gets nulls. If the caller or the parent is
/// gone by then, nothing is made. The screen's copy is the caller's to end; the wallet goes with it.
void OpenScreenWithWallet(MultiLoader& batch, const std::string& bundle, const std::string& name,
                          engine::Callback<void(engine::Node* screen, MoneyWindow* wallet)> onOpened,
                          engine::Node* parent = nullptr);

}  // namespace game
