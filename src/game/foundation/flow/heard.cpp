/*
 * Pairs a listener with a time limit, and listens before `close` runs, so that an event raised
 * inside it counts.
 */
#include "game/foundation/flow/heard.h"

#include "game/foundation/flow/until_or_seconds.h"

namespace game {

engine::Routine CloseAndHear(engine::Action close, Event closed) {
  constexpr float kPatienceSeconds = 1;
  const Heard heard(closed);
  close();
  co_await UntilOrSeconds(kPatienceSeconds, [&] { return static_cast<bool>(heard); });
}

}  // namespace game
