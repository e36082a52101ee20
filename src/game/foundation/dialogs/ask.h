#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

/// Shows a message; `onClosed` runs when the next popup of any kind but a question closes.
inline void ShowMessage(const std::string& text, EventNotifier::Listener onClosed = {}) {
  if (onClosed) EventNotifier::AddOneListener(Event::UI_OnOutDialog, std::move(onClosed));
  EventNotifier::Notify(Event::UI_DispPopUpDialog, text);
}

/// Shows a message, and ends once it has closed.
engine::Routine ShowMessageUntilClosed(std::string text);

/// `onAnswer` takes a `bool`, true for yes.
inline void AskYesNo(const std::string& text, EventNotifier::Listener onAnswer) {
  EventNotifier::AddOneListener(Event::UI_OnOutYesNoDialog, std::move(onAnswer));
  EventNotifier::Notify(Event::UI_DispYesNoDialog, text);
}

}  // namespace game
