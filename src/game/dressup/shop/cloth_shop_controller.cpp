/*
 * Runs the clothes shop from the racks to the purchase. Start lists what can be bought and sets up
 * the payment panel; deciding on an item opens that panel, and a purchase ends with the question
 * whether to put the item on. State::Game means that the panel is open, and the panel's buttons
 * and the back key test for it. SelectId carries the item from the decision to the purchase, while
 * _prevTargetId holds the item last under the cursor, whose new mark goes once the cursor leaves
 * it.
 */
#include "game/dressup/shop/cloth_shop_controller.h"

#include "game/foundation/dialogs/ask.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/payment.h"

namespace game {
namespace {

void ListIfBuyable(ClothRack& rack, const ClothShelf& shelf, const AccesorySaveData& saved,
                   const MultiSpriteLinks& icons) {
  if (!saved.IsBuyable()) return;
  ClothIconParam* item = rack.Add(shelf, saved, icons);
  // Add can return null, and then there is nothing to mark.
  if (!item || !saved.IsNew()) return;
  item->isNew = true;
  // One new item is enough to mark its whole group.
  rack.FindGroup(item->group)->isNew = true;
}

}  // namespace

ENGINE_COMPONENT(ClothShopController);

void ClothShopController::Declare(engine::Fields& fields) {
  ClothScreen::Declare(fields);
  _renderImage.Declare(fields);
  fields.Required("paymentTemplate", _paymentTemplate);
  fields("cameraPosition", _cameraPosition);
}

void ClothShopController::Start() {
  FillRacks(/*withSpecial=*/false, ListIfBuyable);
  CreateWindows();
  _tabWindow->SetDecideButtonText("MenuWindow_Decide_ShopClothes");
  _subWindow->UsedPayment = true;

  _payment = Instantiate(*_paymentTemplate, &GetNode()).Get<Payment>();
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::Init);
  _payment->SetupControlButton(Bind(&ClothShopController::OnPaymentDecide),
                               Bind(&ClothShopController::OnPaymentBackButton));
  OnStarted();
  Open("SubmenuWindow_DoNotDispItem");
  _renderImage.RememberHome();
}

void ClothShopController::ClearNewMark(int id) {
  // An id that is not on the rack, such as the -1 that stands for no item, changes nothing.
  if (ClothIconParam* item = Rack().FindItem(id)) item->isNew = false;
}

void ClothShopController::OnChangedLayerBase() {
  // Going back to the groups also counts as leaving the item. The id is reset so that it doesn't
  // carry over into the next group.
  if (_layer == Layer::SelectGroup) ClearNewMark(std::exchange(_prevTargetId, -1));
}

void ClothShopController::OnChangedTargetIdBase(int, int targetId, bool isNew) {
  OnChangedTargetId(_prevTargetId, targetId, isNew);
  // The mark goes when the cursor moves off: from item 3 to 7, 3 loses its mark and 7 keeps it for
  // now.
  ClearNewMark(_prevTargetId);
  // The target is left out because it is being seen now, though its own mark is still set. If 3
  // and 7 were the group's last new items, moving from 3 to 7 clears the group's mark. The
  // previous item must be cleared before this test.
  const bool othersAreNew = std::ranges::any_of(Rack().items, [&](const auto& item) {
    return item->group == _selectedGroup && item->id != targetId && item->isNew;
  });
  if (isNew && !othersAreNew) Rack().FindGroup(_selectedGroup)->isNew = false;
  // The icon left behind is redrawn after its mark has changed, and the target becomes the
  // previous item.
  _subWindow->UpdateIconParam(std::exchange(_prevTargetId, targetId));
}

void ClothShopController::subDecideAction() {
  // The exchange uses up the button press, so that one press decides once.
  if (!_subWindow->ExecDecide() || !std::exchange(_subWindow->PressAButton, false)) return;
  SelectId = _subWindow->GetSelectId();
  // The window's selection is cleared, so SelectId has to be read before this.
  _subWindow->SetSelectId(MenuWindowBase::NON_SELECTED_ID);
  if (Rack().FindItem(SelectId)->count > 0) {
    ReleaseBackKey();
    ShowMessage(TextData::GetText("Shop_Dialog_AmountMax"),
                Bind([this](const EventArg&) { ChangeState(CurrentState()); }));
  } else {
    OpenPayment();
  }
  Audio::PlaySE(Audio::SystemSE().next);
}

void ClothShopController::OpenPayment() {
  const ClothIconParam& item = *Rack().FindItem(SelectId);
  _payment->ShowItem(item);
  _payment->SetPayment(item.price, item.description, item.paytype, UseTicketType, /*minAmount=*/1, /*maxAmount=*/1,
                       item.count, Balance(item.paytype));
  ChangeState(State::Game);
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::FadeIn);
  _subWindow->CreateParticle(/*startButton=*/false);
  _subWindow->FadeOutWindow();
}

void ClothShopController::ClosePayment() {
  ChangeState(State::SubWindow);
  AnimationUtil::ChangeFadeAnim(_payment->GetNode(), FadeAnimStates::FadeOut);
  _subWindow->ChangeCursorTargetIcon(_subWindow->SelectIndex());
  _subWindow->FadeInWindow();
}

void ClothShopController::OnPaymentDecide() {
  // ClosePayment leaves this state, so a late tap on the closing panel does not buy again.
  if (CurrentState() != State::Game) return;
  if (!_payment->CanBuy()) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  // A purchase that fails leaves the panel open and the count unchanged.
  if (!OnPurchase(SelectId, _payment->BuyAmount)) return;

  // The count goes from 0 to 1, so deciding on the item again brings up the message about the
  // maximum amount.
  Rack().FindItem(SelectId)->count += _payment->BuyAmount;
  _subWindow->CreateParticle(/*startButton=*/true);
  ClosePayment();
  ReleaseBackKey();
  // The id is copied into the callback, so the answer applies to the item just bought even if
  // SelectId changes meanwhile.
  AskYesNo(TextData::GetText("ClothesShop_AskEquip"), Bind([this, id = SelectId](bool yes) {
             if (yes) OnEquip(id);
             ChangeState(CurrentState());
           }));
}

void ClothShopController::OnPaymentBackButton() {
  if (CurrentState() != State::Game) return;
  _subWindow->CreateParticle(/*startButton=*/false);
  ClosePayment();
  Audio::PlaySE(Audio::SystemSE().back);
}

void ClothShopController::OnBackKey() {
  // During the tutorial the back key does nothing, so the player can't leave its steps that way.
  if (Tutorial) return;
  CurrentState() == State::Game ? OnPaymentBackButton() : ClothScreen::OnBackKey();
}

void ClothShopController::FinishMode() {
  OnStartFinish();
  StartRoutine(FinishModeRoutine(Event::UI_OnOutClothShopUI));
}

}  // namespace game
