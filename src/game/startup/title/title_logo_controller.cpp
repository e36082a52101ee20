/*
 * Sets up the title's view and answers the flow's questions about it. Init makes the logo first,
 * since FillTexts searches in it, then sets texts, input and dialog. The input button's callbacks
 * keep InputIsButtonDown, which IsSkip reads and uses up. OfferNewGame rearranges the dialog's two
 * buttons and can be called again with the other answer.
 */
#include "game/startup/title/title_logo_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/widgets/buttons.h"

namespace game {

ENGINE_COMPONENT(TitleLogoController);

// Plain fields may be left out: their texts are checked for null and their lists may be empty,
// save for logoList, which Validate demands. Required ones are used without a check.
void TitleLogoController::Declare(engine::Fields& fields) {
  fields("logoList", LogoList);
  fields("guides", Guildes);
  fields.Required("bg", BG);
  fields("guildText", _guildText);
  fields("chargeGuilde", _chargeGuilde);
  fields("cautionStatementText", _cautionStatementText);
  fields.Required("inputButton", _inputButton);
  fields.Required("loadFailedDialog", LoadFailedDialog);
  fields.Required("loadFailedDialogYesButton", LoadFailedDialogYesButton);
  fields.Required("loadFailedDialogNoButton", LoadFailedDialogNoButton);
  fields.Required("loadFailedDialogYesButtonText", _loadFailedDialogYesButtonText);
  fields.Required("loadFailedDialogNoButtonText", _loadFailedDialogNoButtonText);
  fields.Required("loadFailedDialogMainText", LoadFailedDialogMainText);
  fields.Required("loadFailedDialogAlertText", LoadFailedDialogAlertText);
}

engine::Result<> TitleLogoController::Validate() const {
  if (LogoList.empty()) return engine::Error{"logoList needs a logo: the game's data loads behind the first"};
  return {};
}

void TitleLogoController::Init(const engine::Template& titleLogo) {
  Title = Instantiate(titleLogo, &GetNode());
  for (const auto& logo : LogoList) logo->SetActive(false);
  for (const auto& page : Guildes) page->SetActive(false);
  Title->SetActive(false);
  BG->SetActive(true);

  FillTexts();
  InitInput();
  InitLoadFailedDialog();
}

void TitleLogoController::FillTexts() {
  if (_guildText) _guildText->SetTextId("Title_SaveGuilde");
  // Ids count from 0 in list order, so three texts get Title_ChargeGuilde0 to Title_ChargeGuilde2.
  for (size_t i = 0; i < _chargeGuilde.size(); ++i)
    _chargeGuilde[i]->SetTextId(engine::Format("Title_ChargeGuilde{0}", i));
  if (_cautionStatementText) _cautionStatementText->SetTextId("Title_CautionStatement");
  if (const auto prompt = Title->Search("txt_press_any_button"))
    prompt->Get<engine::Text>()->SetTextId("Title_StartButton");
}

void TitleLogoController::InitInput() {
  // InitLoadFailedDialog later moves the dialog's parent last in its turn, so where the two are
  // siblings the dialog comes after this button.
  _inputButton->GetNode().SetAsLastSibling();
  _inputButton->onTapDown.Clear();
  _inputButton->onTapDown.Add(Bind([this] { InputIsButtonDown = true; }));
  _inputButton->onTapUp.Clear();
  _inputButton->onTapUp.Add(Bind([this] { InputIsButtonDown = false; }));
}

void TitleLogoController::InitLoadFailedDialog() {
  LoadFailedDialog->SetActive(true);
  AnimationUtil::ChangeFadeAnim(*LoadFailedDialog, FadeAnimStates::Init);
  LoadFailedDialog->Parent()->SetAsLastSibling();
  _loadFailedDialogYesButtonText->SetTextId("Reward_Yes");
  _loadFailedDialogNoButtonText->SetTextId("Reward_No");
  LoadFailedDialogMainText->SetTextId("Title_LoadFailed_Message");
  LoadFailedDialogAlertText->SetTextId("Title_LoadFailed_Alert");
}

void TitleLogoController::OfferNewGame(bool offer) {
  LoadFailedDialogYesButton->GetNode().SetActive(offer);
  _loadFailedDialogNoButtonText->SetTextId(offer ? "Reward_No" : "Title_LoadFailed_TryAgain");
  engine::RectTransform& no = *LoadFailedDialogNoButton->GetNode().Get<engine::RectTransform>();
  // Kept from the first call, before the button has been moved. Read afresh each time, the place
  // after a call with false would be the middle, and the button could not go back beside the
  // other.
  if (!_noButtonPlace) _noButtonPlace = ButtonPlace{no.AnchorMin(), no.AnchorMax(), no.AnchoredPosition()};
  const ButtonPlace& place = *_noButtonPlace;
  if (offer) {
    no.SetAnchors(place.anchorMin, place.anchorMax);
    no.SetAnchoredPosition(place.position);
    return;
  }
  // Alone, it stands in the middle.
  const engine::Vec2 size = no.Size();
  no.SetAnchors({0.5f, place.anchorMin.y}, {0.5f, place.anchorMax.y});
  no.SetSize(size);
  // The offset puts the button's middle on the anchor whatever its pivot: 200 wide with pivot 0 it
  // is -100, with pivot 0.5 it is 0.
  no.SetAnchoredPosition({(no.Pivot().x - 0.5f) * size.x, place.position.y});
}

void TitleLogoController::SetSkipEnable(bool enable) {
  if (enable) {
    if (const auto bootAnimation = engine::Scenes::FindComponent<LoadingAnim>()) bootAnimation->Hide();
  }
  _skipEnable = enable;
}

// While skipping is disabled, && stops before the exchange and the press stays. Enabled, the first
// call takes the press, so it skips one step and no more until the button goes down again.
bool TitleLogoController::IsSkip() { return _skipEnable && std::exchange(InputIsButtonDown, false); }

}  // namespace game
