#pragma once

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/routine.h"

namespace game {

/// Until the condition holds, or for at most `seconds` of game time from its making: for a routine that waits for an
/// answer that may never come. Make it where the patience begins, which may be before the routine awaits it.
///
///     const Heard closed(Event::UI_OnOutMealUI);
///     close();
///     co_await UntilOrSeconds(kPatienceSeconds, [&] { return static_cast<bool>(closed); });
template <class Condition>
class UntilOrSeconds final : public engine::Wait {
 public:
  UntilOrSeconds(float seconds, Condition condition)
      : _end(engine::Time::Now() + seconds), _condition(std::move(condition)) {}

  bool IsOver() override { return static_cast<bool>(_condition()) || engine::Time::Now() >= _end; }

 private:
  double _end;
  Condition _condition;
};

}  // namespace game
