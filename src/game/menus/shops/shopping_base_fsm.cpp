/*
 * Takes a shop through loading, a tutorial on the first visit and trading, and stands between the
 * screen and the player's save. `OnLoaded` gives the screen its balances and start callback; when
 * the screen starts, `OnScreenStarted` binds the remaining common callbacks. A purchase comes back
 * through `OnPurchase`, which looks up the price itself, changes the save, and refreshes the
 * screen's copies and the wallet. Both the close event and a failed load end in `_onFinished`.
 */
#include "game/menus/shops/shopping_base_fsm.h"

#include "game/content/bundles/multi_loader.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/shops/spending.h"
#include "game/menus/status/money_window.h"
#include "game/progress/tutorial/simple_tutorial.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// Tests the dynamic type of the components in turn, so any class that implements the interface
// will do. `OpenScreen` relies on a match, because `Screen` dereferences the result.
engine::Ref<engine::Component> FindController(const engine::Node& screen) {
  for (const auto& component : screen.Components()) {
    if (dynamic_cast<IShopController*>(component.get())) return component.get();
  }
  return {};
}

}  // namespace

ShoppingFSM::ShoppingFSM(const ShopSettings& settings, engine::Action onFinished,
                         std::shared_ptr<ShopOverrideDisplay> display)
    : _settings(settings),
      _onFinished(std::move(onFinished)),
      _overrideDisplay(display ? std::move(display) : std::make_shared<ShopOverrideDisplay>()) {
  FSM_BIND_STATES(Loading, Tutorial, Shop);
  EventNotifier::AddListener(_settings.closeEvent, Bind(&ShoppingFSM::OnClosedUI));
  UserData::GetUserData().ClearEventFlag(_settings.menuNotice);
}

void ShoppingFSM::Terminate() {
  _objMng.Terminate();
  _overrideDisplay->Terminate();
  EventNotifier::RemoveListener(_settings.closeEvent, this);
}

void ShoppingFSM::InitLoading() {
  MultiLoader batch;
  OpenScreenWithWallet(batch, _settings.uiBundleName, _settings.uiAssetName, Bind(&ShoppingFSM::OnLoaded));
  // Added before `Start`, so that the shop's own extra loads belong to the same batch.
  LoadAppendData(batch);
  batch.Start();
}

void ShoppingFSM::OnLoaded(engine::Node* screen, MoneyWindow* wallet) {
  if (!screen) return _onFinished();
  _objMng.Add(*screen);
  _moneyWindow = wallet;
  const bool isFirstVisit = !UserData::GetUserData().IsOnEventFlag(EventFlags::TutorialFirstShop);
  OpenScreen(*screen, isFirstVisit);
  OnLoadedResources();
  SetNextState(isFirstVisit ? States::Tutorial : States::Shop);
  Audio::PlayBGM(Audio::BGM().shop);
}

void ShoppingFSM::OpenScreen(engine::Node& screen, bool isFirstVisit) {
  _controller = FindController(screen);
  const UserSaveData& player = UserData::GetUserData().data;
  IShopController& controller = Screen();
  controller.UseTicketType = _settings.ticketType;
  controller.Tutorial = isFirstVisit;
  controller.Money = player.point;
  for (int kind = 0; kind < static_cast<int>(TicketType::Count); ++kind) {
    controller.SetTicketCount(kind, player.tickets[kind]);
  }
  controller.OnStarted = Bind(&ShoppingFSM::OnScreenStarted);
  controller.OnStartFinish =
      Bind([this] { AnimationUtil::ChangeFadeAnim(_moneyWindow->GetNode(), FadeAnimStates::FadeOut); });
  _overrideDisplay->Init(screen.Search("AnimalRenderImage")->Get<engine::RawImage>());
}

void ShoppingFSM::OnScreenStarted() {
  Screen().OnChangedTargetId = Bind(&ShoppingFSM::OnChangedTargetId);
  Screen().OnReturnParents = Bind(&ShoppingFSM::OnReturnParents);
  Screen().OnPurchase = Bind(&ShoppingFSM::OnPurchase);
  OnStartedController();
}

void ShoppingFSM::InitTutorial() {
  SimpleTutorial::Play(TutorialMessage::Type::FirstShop, Bind(&ShoppingFSM::OnTutorialFinished));
}

void ShoppingFSM::OnTutorialFinished() {
  Screen().Tutorial = false;
  // Set only at the end, so a tutorial that is cut short plays again on the next visit.
  UserData::GetUserData().AddEventFlag(EventFlags::TutorialFirstShop);
  SetNextState(States::Shop);
}

void ShoppingFSM::OnChangedTargetId(int /*prevId*/, int targetId, bool isNew) {
  const std::optional<PreviewNames> names = GetResouceNames(targetId);
  names ? _overrideDisplay->Disp3DObject(*names) : _overrideDisplay->HideObject();
  if (isNew) ClearNewFlag(targetId);
}

bool ShoppingFSM::OnPurchase(int id, int count) { return OnPurchaseImpl(id, count, GetPaymentTypePrice(id)); }

bool ShoppingFSM::OnPurchaseImpl(int id, int count, Price price) {
  // `PriceOf` gives -1 for a missing master record, which is refused here before any analytics.
  if (count < 0 || price.price < 0) return false;
  SendPurchaseEvent(id, count);

  // The product is taken in 64 bits: 100000 items at 30000 come to 3000000000, which would
  // overflow a 32-bit `int`. Once `CanSpend` has found the total within an `int` balance, the cast
  // below loses nothing.
  const std::int64_t total = std::int64_t{count} * price.price;
  // The order keeps a refusal free of charge: items are added only when the balance suffices, and
  // payment follows only when they were added.
  if (!CanSpend(price.payType, _settings.ticketType, total) || !AddItem(id, count)) return false;

  Spend(price.payType, _settings.ticketType, static_cast<int>(total));
  const UserSaveData& player = UserData::GetUserData().data;
  const int kind = static_cast<int>(_settings.ticketType);
  Screen().Money = player.point;
  Screen().SetTicketCount(kind, player.tickets[kind]);
  UserData::ReserveAutoSave();
  Audio::PlaySE(price.payType == PaymantType::Ticket ? Audio::SystemSE().useTickt : Audio::SystemSE().usePoint);
  _moneyWindow->UpdateParams();
  OnPurchased();
  return true;
}

}  // namespace game
