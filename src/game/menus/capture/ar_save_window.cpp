/*
 * Asks the player whether to keep a capture and passes the answer back through a callback.
 * ARSaveWindow lends its background animator to the popup on creation, then turns the popup's
 * selection into a bool for its own caller. The popup fades in, takes one button press, fades out
 * and answers after a delay. UISavePhotoWindow works apart from both and just fills in the texts
 * it is given.
 */
#include "game/menus/capture/ar_save_window.h"

#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(ARSaveSelectionPopup);
ENGINE_COMPONENT(ARSaveWindow);
ENGINE_COMPONENT(UISavePhotoWindow);

void ARSaveSelectionPopup::Declare(engine::Fields& fields) {
  fields.Required("titleText", _titleText);
  fields.Required("cancelButton", _cancelButton);
  fields.Required("confilmButton", _confilmButton);
  fields("waitTimer", _waitTimer);
}

void ARSaveSelectionPopup::Start() {
  _titleText->SetTextId("ArPet_SaveDescription");
  // A pending callback means OpenPopup ran before Start, so the prompt is already in use and must
  // stay visible.
  if (!_finishNotify) GetNode().SetActive(false);
}

void ARSaveSelectionPopup::OpenPopup(engine::Callback<void(ESelection)> finishNotify) {
  _finishNotify = std::move(finishNotify);
  GetNode().SetActive(true);
  // Added at each opening and cleared in ClosePopup, so a second press during the fade-out does
  // nothing and handlers don't pile up over several openings.
  _cancelButton->onClick.Add(Bind([this] { ClosePopup(ESelection::Cancel); }));
  _confilmButton->onClick.Add(Bind([this] { ClosePopup(ESelection::Confilm); }));
  Fade(true);
}

void ARSaveSelectionPopup::ClosePopup(ESelection selection) {
  Audio::PlaySE(selection == ESelection::Cancel ? Audio::SystemSE().cancel : Audio::SystemSE().decide);
  _cancelButton->onClick.Clear();
  _confilmButton->onClick.Clear();
  Fade(false);
  StartRoutine(NotifyRoutine(selection));
}

// The prompt starts each fade-in from its first frame; the shared dimmed screen fades on from where it is.
void ARSaveSelectionPopup::Fade(bool shown) {
  const char* const from = shown ? "FadeOut" : "FadeIn";
  const char* const to = shown ? "FadeIn" : "FadeOut";
  const auto fade = [&](engine::Animator& animator, bool restart) {
    // Clears a trigger still waiting from the opposite fade, which could otherwise fire later and
    // undo this one.
    animator.ResetTrigger(from);
    if (restart) animator.SetTrigger("Init");
    animator.SetTrigger(to);
  };
  if (const auto own = GetNode().Get<engine::Animator>()) fade(*own, shown);
  if (BgAnimator) fade(*BgAnimator, false);
}

engine::Routine ARSaveSelectionPopup::NotifyRoutine(ESelection selection) {
  co_await engine::Seconds(_waitTimer);
  // The member is emptied before the call, so one opening gives one answer.
  std::exchange(_finishNotify, {})(selection);
  GetNode().SetActive(false);
}

void ARSaveWindow::Declare(engine::Fields& fields) {
  fields.Required("popup", _popup);
  fields("bgAnimator", _bgAnimator);
  fields("photo", _photo);
  fields("photoFrame", _photoFrame);
}

void ARSaveWindow::OnCreate() {
  if (_bgAnimator) _bgAnimator->SetTrigger("Init");
  _popup->BgAnimator = _bgAnimator;
}

void ARSaveWindow::OpenWindow(std::shared_ptr<engine::Texture> picture, engine::Callback<void(bool)> onAnswer) {
  using ESelection = ARSaveSelectionPopup::ESelection;
  // The null test has to come before the move below, which empties `picture`. Without a picture
  // the frame is hidden and the old texture is let go.
  if (_photoFrame) _photoFrame->SetActive(picture != nullptr);
  if (_photo) _photo->texture = std::move(picture);
  _popup->OpenPopup(Bind([onAnswer](ESelection selection) { onAnswer(selection == ESelection::Confilm); }));
}

void UISavePhotoWindow::Declare(engine::Fields& fields) {
  fields.Required("mainText", _mainText);
  fields.Required("saveText", _saveText);
  fields.Required("cancelText", _cancelText);
}

void UISavePhotoWindow::SetupText(const std::string& description, const std::string& save, const std::string& cancel) {
  _mainText->SetText(description);
  _saveText->SetText(save);
  _cancelText->SetText(cancel);
}

}  // namespace game
