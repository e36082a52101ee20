#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/fsm.h"
#include "game/menus/previews/shop_override_display.h"
#include "game/menus/shops/shop_controller.h"
#include "game/save/records/item_save_data.h"
#include "game/save/records/user_flags.h"
#include "game/save/table_lookup.h"

namespace game {

class MoneyWindow;
class MultiLoader;

enum class ShoppingStates { Loading, Tutorial, Shop };

/// What sets one shop apart from the others.
struct ShopSettings {
  TicketType ticketType;
  const char* uiBundleName;
  const char* uiAssetName;
  Event closeEvent;       ///< The screen posts it when it has closed.
  EventFlags menuNotice;  ///< The main menu's mark, which a visit clears.
};

/// The part of `ShoppingBaseFSM` that depends neither on the kind of goods nor on the screen.
class ShoppingFSM : public FSM<ShoppingStates> {
 public:
  /// Destroys the screen and the preview.
  void Terminate() override;

  /// Pays for the items and stores them. False when the purchase is refused, and then nothing has changed.
  bool OnPurchase(int id, int count);
  void OnChangedTargetId(int prevId, int targetId, bool isNew);
  void OnReturnParents() { _overrideDisplay->HideObject(); }

  engine::Action OnLoadedResources;  ///< The screen is in place, and has not started yet.

 protected:
  struct Price {
    PaymantType payType = PaymantType::NonBuyable;
    int price = -1;
  };

  /// Without a display it previews models.
  ShoppingFSM(const ShopSettings& settings, engine::Action onFinished,
              std::shared_ptr<ShopOverrideDisplay> display = nullptr);

  /// Of a master record, which may be null.
  template <class Record>
  static Price PriceOf(const Record& record) {
    return record ? Price{record->payType, record->price} : Price{};
  }

  /// Nothing for an item without a preview.
  virtual std::optional<PreviewNames> GetResouceNames(int id) const = 0;
  virtual Price GetPaymentTypePrice(int id) const = 0;
  /// Counts the request for the analytics, whether or not it is then granted.
  virtual void SendPurchaseEvent(int id, int count) const = 0;
  virtual void LoadAppendData(MultiLoader&) {}
  /// The screen has started, and its common callbacks are bound.
  virtual void OnStartedController() {}
  virtual void ExecShop() {}
  virtual void OnPurchased() {}

  virtual void ClearNewFlag(int id) = 0;
  /// False when the player's list has no such record.
  virtual bool AddItem(int id, int count) = 0;

  IShopController& Screen() const { return dynamic_cast<IShopController&>(*_controller); }
  ShopOverrideDisplay& Display() const { return *_overrideDisplay; }

 private:
  void InitLoading();
  void ExecLoading() {}
  void InitTutorial();
  void ExecTutorial() {}

  void OnLoaded(engine::Node* screen, MoneyWindow* wallet);
  void OpenScreen(engine::Node& screen, bool isFirstVisit);
  void OnScreenStarted();
  void OnTutorialFinished();
  void OnClosedUI() { _onFinished(); }
  bool OnPurchaseImpl(int id, int count, Price price);

  ShopSettings _settings;
  engine::Action _onFinished;
  std::shared_ptr<ShopOverrideDisplay> _overrideDisplay;
  ObjectManage _objMng;
  engine::Ref<engine::Component> _controller;
  engine::Ref<MoneyWindow> _moneyWindow;
};

/// Runs one shop from the moment that the room opens it until its screen has closed: it loads the screen and the
/// wallet, explains shopping on the first visit, previews the item under the cursor and carries out purchases.
/// `T` is an entry of the player's list of these goods, and `U` the screen's component.
template <IShopData T, class U>
class ShoppingBaseFSM : public ShoppingFSM {
 protected:
  using ShoppingFSM::ShoppingFSM;

  virtual const std::vector<T>& GetDataList() const = 0;
  virtual void SetData(T data) = 0;
  /// `data` already holds the `count` that were bought.
  virtual void SetPurchasedData(T data, [[maybe_unused]] int count) { SetData(data); }

  U& Controller() const { return static_cast<U&>(Screen()); }

  void ClearNewFlag(int id) final {
    std::optional<T> data = FindData(id);
    if (!data) return;
    data->FlagOff(ItemFlags::IsNew);
    SetData(*data);
  }

  bool AddItem(int id, int count) final {
    std::optional<T> data = FindData(id);
    if (!data) return false;
    data->AddCount(count);
    SetPurchasedData(*data, count);
    return true;
  }

 private:
  std::optional<T> FindData(int id) const {
    const T* found = FindRow(GetDataList(), id, &T::id);
    return found ? std::optional(*found) : std::nullopt;
  }
};

}  // namespace game
