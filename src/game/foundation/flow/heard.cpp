#include "game/foundation/flow/heard.h"

#include "game/foundation/flow/until_or_seconds.h"

namespace game {

engine::Routine CloseAndHear(engine::Action close, Event closed, float seconds) {
  const Heard heard(closed);
  close();
  co_await UntilOrSeconds(seconds, [&] { return static_cast<bool>(heard); });
}

}  // namespace game
