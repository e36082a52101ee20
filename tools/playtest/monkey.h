#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "playtest/player.h"
#include "playtest/whereabouts.h"

namespace playtest {

/// Plays at random: mostly taps on what can be tapped, with some blind taps, drags, pinches and back keys.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed);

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
  std::string _screen;
  double _lastChange;
  TimeByPlace _places;
};

}  // namespace playtest
