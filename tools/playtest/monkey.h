#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "playtest/player.h"
#include "playtest/whereabouts.h"

namespace playtest {

/// What the screen last showed, and for how many seconds of random play it has shown it. Turns of random play in one
/// life of the game share it, so that short turns with checks between them are held to having a way on as one long
/// turn is.
struct ScreenWatch {
  std::string screen;
  double unchanged = 0;
};

/// Plays at random: mostly taps on what can be tapped, with some blind taps, drags, pinches and back keys.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed, ScreenWatch& watch);

  /// One gesture and a pause. Fails when nothing has changed the screen for two minutes.
  void Act();

  /// Play on this device has ended by design: the save has left for another one, and every later start shows only its
  /// code. A player would put the device down here, so the monkey stops too.
  static bool PlayHasEnded();

  /// Where the monkey's time went.
  const TimeByPlace& Places() const { return _places; }

 private:
  void Gesture();
  engine::Vec2 Anywhere();

  Player& _player;
  engine::RandomStream _random;
  ScreenWatch& _watch;
  TimeByPlace _places;
};

}  // namespace playtest
