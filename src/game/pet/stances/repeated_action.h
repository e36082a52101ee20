#pragma once

#include "game/pet/moves/lottery.h"
#include "game/pet/stances/animal_think_stance_base.h"

// The shapes that a stance's actions come in. `Stance` is the plain hold whose pose the action starts from.

namespace game {

/// Does something as often as the continue count says, with a pause after each time.
template <class Stance>
class Repeated : public Stance {
 protected:
  virtual engine::Routine Once() = 0;

  engine::Routine OnActionInternal() override {
    for (; this->_continueCnt > 0; --this->_continueCnt) {
      co_await Once();
      co_await engine::Seconds(this->_param0);
      co_await engine::NextFrame();
    }
  }
};

/// Repeats a gesture that needs no way back.
template <class Stance>
class RepeatedGesture : public Repeated<Stance> {
  virtual Report PlayGesture() = 0;

  engine::Routine Once() final { co_await PlayGesture(); }
};

/// Repeats a gesture that lasts until the pose is asked for again.
template <class Stance>
class HeldGesture : public Repeated<Stance> {
  virtual Report PlayGesture() = 0;
  virtual Spread HoldSeconds() const { return {2, 3}; }

  engine::Routine Once() final {
    this->_isAction = true;
    co_await PlayGesture();
    co_await engine::Seconds(HoldSeconds().Draw());
    this->_isAction = false;
    co_await this->PlayPose();
  }
};

}  // namespace game
