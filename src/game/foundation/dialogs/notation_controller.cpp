/*
 * Fills and opens the window for a long text, then closes it once, by its button or the back key.
 * `Init` sets the texts and connects both ways of closing; either leads to a routine that waits
 * for the closing animation, reports the end and destroys the node.
 */
#include "game/foundation/dialogs/notation_controller.h"

#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(NotationController);

void NotationController::Declare(engine::Fields& fields) {
  fields.Required("window", _notationWindow);
  fields.Required("title", _notationTitle);
  fields.Required("text", _notationText);
  fields.Required("finish", _notationFinish);
  fields.Required("scrollView", _scrollView);
  fields.Required("closeButton", _colseButton);
}

void NotationController::Init(const std::string& title, const std::string& context,
                              const std::optional<std::string>& close, bool isDispWindow, bool isFromTitle) {
  _notationTitle->SetText(title);
  _notationText->SetText(context);
  _notationFinish->SetText(close ? *close : TextData::GetText("Option_StaticText_Finish"));
  AnimationUtil::ChangeWindowAnim(_notationWindow, isDispWindow);
  WaitForFrame(1, Bind(&NotationController::FitContent));

  // `Init` may run again on the same window, and a second listener would then call
  // `OnFinishButton` twice for one press.
  _colseButton->onClick.Clear();
  _colseButton->onClick.Add(Bind(&NotationController::OnFinishButton));
  if (!isFromTitle) AndroidBackKey::Add(Bind(&NotationController::OnFinishButton));
  IsFromTitle = isFromTitle;
}

// By now the layout has given the content its text's height.
void NotationController::FitContent() { _scrollView->SetVerticalPosition(1); }

void NotationController::OnFinishButton() {
  AndroidBackKey::Remove(Bind(&NotationController::OnFinishButton));
  // The button still works during the closing animation, so the flag lets only the first call
  // start the routine.
  if (!std::exchange(_finishing, true)) StartRoutine(Finish());
}

engine::Routine NotationController::Finish() {
  Audio::PlaySE(IsFromTitle ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
  AnimationUtil::ChangeWindowAnim(_notationWindow, false);
  co_await WaitForWindowClosed(_notationWindow);
  // Listeners hear of the end while the window's node still exists.
  OnFinished();
  Destroy(GetNode());
}

}  // namespace game
