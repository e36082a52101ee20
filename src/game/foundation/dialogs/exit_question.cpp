/*
 * Asks whether to quit, with the room's back-key handler taken off while the question is open, so
 * that another press cannot ask twice; a no puts it back.
 */
#include "game/foundation/dialogs/exit_question.h"

#include "engine/platform/application.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/text/text_data.h"

namespace game {

void ExitApplication() {
  AndroidBackKey::Remove(ExitApplication);
  AskYesNo(TextData::GetText("ExitApplication"), [](const EventArg& answer) {
    answer.As<bool>() ? engine::Application::Quit() : AndroidBackKey::Add(ExitApplication);
  });
}

}  // namespace game
