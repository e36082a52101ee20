#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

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

}  // namespace game
