/*
 * Shows a message and waits, frame by frame, until a dialog's closing event.
 */
#include "game/foundation/dialogs/ask.h"

#include "game/foundation/flow/heard.h"

namespace game {

engine::Routine ShowMessageUntilClosed(std::string text) {
  // Listening starts before the message opens, so an early close still counts.
  const Heard closed(Event::UI_OnOutDialog);
  ShowMessage(text);
  while (!closed) co_await engine::NextFrame();
}

}  // namespace game
