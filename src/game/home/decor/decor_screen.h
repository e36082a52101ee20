#pragma once

#include "game/menus/status/money_window.h"

namespace game {

/// The base of the owners of the pattern and the theme screen. It opens the screen with the wallet, which go with its
/// node.
class DecorScreen : public engine::Component {
 public:
  engine::Action OnLoaded;
  engine::Action OnFinished;

  /// `onReady` gets the screen. If it cannot be opened, `OnFinished` runs instead.
  void Load(const std::string& bundle, const std::string& asset, engine::Callback<void(engine::Node&)> onReady);
  void UpdateWallet() const { _moneyWindow->UpdateParams(); }
  void HideWallet() const;

 private:
  engine::Ref<MoneyWindow> _moneyWindow;
};

}  // namespace game
