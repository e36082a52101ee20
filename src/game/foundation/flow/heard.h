#pragma once

#include "engine/scene/routine.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

/// Listens for an event for as long as it lives, so that a routine can wait for it:
///
///     const Heard closed(Event::UI_OnOutDialog);
///     ShowMessage(text);
///     co_await engine::Until([&] { return static_cast<bool>(closed); });
class Heard final : public engine::Object {
 public:
  explicit Heard(Event event) : _event(event) { EventNotifier::AddListener(event, Bind(&Heard::OnEvent)); }
  ~Heard() override { EventNotifier::RemoveListener(_event, this); }

  explicit operator bool() const { return _hasCome; }

 private:
  void OnEvent() { _hasCome = true; }

  Event _event;
  bool _hasCome = false;
};

/// Runs `close`, then waits until `closed` is heard, for a second of game time at most: for a screen that reports its
/// own end, which may never come.
engine::Routine CloseAndHear(engine::Action close, Event closed);

}  // namespace game
