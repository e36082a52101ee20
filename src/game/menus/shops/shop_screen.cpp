/*
 * Moves a shop between its list of goods, the payment window, the preview and closing, with
 * `_state` deciding which button handlers respond. A decided icon goes through `SwitchPayment` to
 * `OpenPayment`; `OnPaymentDecide` then asks the owner's `OnPurchase` callback to carry out the
 * sale and, if it agrees, updates the icon and returns to the list. `_selectId` carries the chosen
 * item between these steps. The back key is bound anew as payment opens and closes. `Open` must
 * run first, since it creates the payment window.
 */
#include "game/menus/shops/shop_screen.h"

#include "engine/core/log.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

void ShopScreen::Declare(engine::Fields& fields) {
  MenuCommonBase::Declare(fields);
  fields.Required("paymentTemplate", _paymentTemplate);
  fields.Required("shopPreview", _shopPreview);
  _renderImage.Declare(fields);
}

void ShopScreen::Open() {
  ChangeFade(FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent, FadeAnimStates::FadeIn);
  _payment = CreateFromTemplate(*_paymentTemplate).Get<Payment>();
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::Init);
  FadeInGroups();
  _menuWindow->UsedPayment = true;
  _menuWindow->DecideClip = nullptr;
  // The owner binds `OnPurchase` and its other callbacks here, so this comes before `ShopInit`
  // wires the buttons.
  OnStarted();
  ShopInit();
}

void ShopScreen::ShopInit() {
  ChangeState(State::Window);
  _mainMenuIndex = 0;
  _menuWindow->ChangeCursorTargetIcon(0);
  ChangeFadeWindow(FadeAnimStates::FadeIn);
  ChangeAnimMainMenuButton(0);
  AnimationUtil::ChangeFadeAnim(_shopPreview->GetNode(), FadeAnimStates::Init);
  _menuWindow->ShowPreviewButton(true);

  SetupMainMenuButtons(Bind(&ShopScreen::OnMainMenuButton));
  _menuWindow->SetupIconButton(Bind(&ShopScreen::OnIconMove), Bind(&ShopScreen::OnIconDecide));
  _menuWindow->SetupControlButton(Bind(&ShopScreen::OnIconDecide), Bind(&ShopScreen::OnShopWindowBackButton));
  _payment->SetupControlButton(Bind(&ShopScreen::OnPaymentDecide), Bind(&ShopScreen::OnPaymentBackButton));
  _menuWindow->SetupPreviewButton(Bind(&ShopScreen::OnPreviewButton));
  ReplaceClick(_shopPreview->BackButton(), Bind(&ShopScreen::OnPreviewBackButton));
  SetBackKey(Bind(&ShopScreen::OnShopWindowBackButton));
  _renderImage.RememberHome();
}

void ShopScreen::OnMainMenuButton(int index) {
  if (_state != State::Window) return;
  if (index == _mainMenuIndex) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  SetMainMenu(index);
  _menuWindow->ResetTabPosition();
  _menuWindow->ChangeCursorTargetIcon(0);
  ChangeFadeWindow(FadeAnimStates::FadeIn);
}

void ShopScreen::OnChangeSelect(int /*id*/, bool /*selected*/) { ChangeAnimMainMenuButton(_mainMenuIndex); }

void ShopScreen::OnChangedTargetIdBase(int /*prevId*/, int targetId, bool isNew) {
  // `std::exchange` stores the new id and passes on the old one from `PrevId`, in place of the
  // caller's: with 3 stored and 7 as the target, it reports a move from 3 to 7 and keeps 7.
  OnChangedTargetIdBaseNew(std::exchange(PrevId(), targetId), targetId, isNew);
}

void ShopScreen::OnIconDecide() {
  if (_state != State::Window) return;
  _menuWindow->ExecDecide();
  // Reading the flag also clears it, so one press opens the payment window once.
  if (std::exchange(_menuWindow->PressAButton, false)) SwitchPayment(true, /*muteSE=*/false);
}

void ShopScreen::OnShopWindowBackButton() {
  // `Tutorial` keeps the shop open until the owner clears it at the end of the first-visit
  // tutorial.
  if (_state != State::Window || Tutorial) return;
  SetBackKey({});
  FinishMode();
}

IconParam& ShopScreen::SelectedIcon() const {
  // Ids can repeat between kinds of goods, so the search stays within the current list. The result
  // refers to the record itself, which lets `OnPaymentDecide` change its count. An id that is not
  // listed gives the last icon, so `_iconParamList` must not be empty.
  IconParam* listed = FindRecord(GetCurrentIconParamList(), _selectId, &IconParam::id);
  return listed ? *listed : *_iconParamList.back();
}

void ShopScreen::SwitchPayment(bool active, bool muteSE) {
  // Must be read before the window's selection is reset below; `_selectId` then still names the
  // item while the payment window is open.
  _selectId = _menuWindow->GetSelectId();
  active ? OpenPayment(SelectedIcon()) : ClosePayment();
  if (!muteSE) Audio::PlaySE(active ? Audio::SystemSE().next : Audio::SystemSE().back);
  _menuWindow->SetSelectId(MenuWindow::NON_SELECTED_ID);
}

void ShopScreen::OpenPayment(const IconParam& icon) {
  // With a limit of 10, owning 10 shows the message and stays in `Window`, while owning 9 goes on
  // to payment.
  if (icon.count >= AmountMax()) {
    // The key that closes the message must not close the shop as well.
    SetBackKey({});
    return ShowMessage(TextData::GetText("Shop_Dialog_AmountMax"), Bind([this](const EventArg&) {
                         if (_state == State::Window) SetBackKey(Bind(&ShopScreen::OnShopWindowBackButton));
                       }));
  }
  _payment->ShowItem(icon);
  _payment->SetPayment(icon.price, icon.description, icon.paytype, UseTicketType, 1, AmountMax(), icon.count,
                       Balance(icon.paytype));
  // From here the list's handlers return early and the payment handlers respond.
  ChangeState(State::Game);
  ChangeFade(FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::FadeIn);
  _menuWindow->OutFocus();
  _menuWindow->CreateParticle(false);
  SetBackKey(Bind(&ShopScreen::OnPaymentBackButton));
}

void ShopScreen::ClosePayment() {
  ChangeState(State::Window);
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::FadeOut);
  ChangeFade(FadeAnimStates::FadeIn);
  _menuWindow->ChangeCursorTargetIcon(_menuWindow->SelectIndex());
  SetBackKey(Bind(&ShopScreen::OnShopWindowBackButton));
}

void ShopScreen::OnPaymentDecide() {
  if (_state != State::Game) return;
  const int amount = _payment->BuyAmount;
  if (!_payment->CanBuy()) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  // A refused purchase leaves the payment window open and the icon's count as it was.
  if (!OnPurchase(_selectId, amount)) return;
  // The icon has its own copy of the owned count, so it must follow the save: 3 owned and 2 bought
  // make 5. This has to precede `SwitchPayment`, which overwrites `_selectId`.
  SelectedIcon().count += amount;
  DispAmount();
  _menuWindow->CreateParticle(true);
  // Muted because the owner's purchase code has already played a sound.
  SwitchPayment(false, /*muteSE=*/true);
}

void ShopScreen::OnPaymentBackButton() {
  if (_state != State::Game) return;
  _menuWindow->CreateParticle(false);
  SwitchPayment(false, /*muteSE=*/false);
}

void ShopScreen::OnPreviewButton() {
  if (_state != State::Window) return;
  if (_menuWindow->IconsCount() == 0) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  OpenPreview(_shopPreview->GetNode(), Bind(&ShopScreen::OnPreviewBackButton));
  _renderImage.Start(*this, /*toCentre=*/true);
}

void ShopScreen::OnPreviewBackButton() {
  if (_state != State::Preview) return;
  ClosePreview(_shopPreview->GetNode(), Bind(&ShopScreen::OnShopWindowBackButton));
  _renderImage.Start(*this, /*toCentre=*/false);
}

void ShopScreen::FinishMode() {
  // Leaving `Window` first makes a second press of the back button do nothing while the closing
  // routine runs.
  ChangeState(State::Finish);
  Audio::PlaySE(Audio::SystemSE().cancel);
  StartRoutine(FinishModeRoutine());
}

engine::Routine ShopScreen::FinishModeRoutine() {
  OnStartFinish();
  FadeOutGroups();
  co_await MenuCommonBase::FinishModeRoutine();
  // A listener may destroy this screen in response, so the event waits for the base routine to
  // end, and no member is used after it.
  EventNotifier::Notify(CloseEvent());
  DebugLogManager::addLog("ShopScreen", "ModeFinish");
}

}  // namespace game
