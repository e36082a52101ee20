/*
 * Plays at random: each Act fills in a text field if one waits for input, makes one gesture,
 * pauses, and then books the time that passed. It compares the things on the screen with those of
 * the last turn, and fails when they stay the same for too long. The choices come from one seeded
 * stream, so the order of the draws is part of a run.
 */
#include "playtest/monkey.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kStuckSeconds = 120;
constexpr float kLongestPause = 1.2f;
constexpr const char* kNames[] = {"Mochi", "Biscuit", "ポチ", "a", "0123456789abcdefghij"};

enum class Whim { AimedTap, AimedHold, AimedDrag, Tap, Drag, Stroke, Pinch, Back };

/// Each entry is equally likely.
constexpr Whim kWhims[] = {Whim::AimedTap, Whim::AimedTap,  Whim::AimedTap,  Whim::AimedTap, Whim::AimedTap,
                           Whim::AimedTap, Whim::AimedTap,  Whim::AimedTap,  Whim::AimedTap, Whim::AimedTap,
                           Whim::AimedTap, Whim::AimedHold, Whim::AimedDrag, Whim::Tap,      Whim::Tap,
                           Whim::Drag,     Whim::Drag,      Whim::Stroke,    Whim::Pinch,    Whim::Back};

// The list needs at least one entry; Gesture tests for that before it picks a control.
template <class List>
const auto& Pick(const List& list, engine::RandomStream& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

/// Which things are on the screen. What they say is left out, since a running counter is no way forward.
std::string ScreenSignature() {
  std::vector<std::string> paths;
  for (const Sighting& text : VisibleTexts()) paths.push_back(text.path);
  for (const Sighting& control : ReachableControls()) paths.push_back(control.path);
  // Sorted, so that the same things found in another order are no change.
  std::ranges::sort(paths);
  std::string signature;
  for (const std::string& path : paths) signature += path;
  return signature;
}

}  // namespace

bool Monkey::PlayHasEnded() { return !Find(Target(Target::Kind::TextId, "MigrationUploaded_Title")).empty(); }

Monkey::Monkey(Player& player, std::uint64_t seed, ScreenWatch& watch)
    : _player(player), _random(seed), _watch(watch) {}

void Monkey::Act() {
  const double start = engine::Time::UnscaledNow();
  // Taken before the gesture, so that the time is booked on the place where the turn began, even
  // if it leads elsewhere.
  const std::string place = Whereabouts();
  if (engine::Input::WantsText()) {
    // Without erasing, a field would soon hold more than any screen accepts.
    constexpr int kErasures = 24;
    // Enough to clear the longest of the names, which has 20 characters.
    for (int i = 0; i < kErasures; ++i) _player.PressKey(engine::Key::Backspace);
    _player.Type(Pick(kNames, _random));
  }
  Gesture();
  // The product of two draws favours short pauses: 0.5 and 0.5 give 0.3 s.
  _player.Wait(kLongestPause * _random.Value() * _random.Value());

  const double now = engine::Time::UnscaledNow();
  _places.Add(place, now - start);
  if (std::string screen = ScreenSignature(); screen != _watch.screen) {
    _watch.screen = std::move(screen);
    _watch.unchanged = 0;
  } else {
    // Adds up whole turns, pauses included; any change of the screen starts again from 0.
    _watch.unchanged += now - start;
  }
  if (_watch.unchanged > kStuckSeconds) throw Failure("the monkey found no way to change the screen for two minutes");
}

void Monkey::Gesture() {
  const std::vector<Sighting> controls = ReachableControls();
  const Vec2 aimed = controls.empty() ? Anywhere() : Pick(controls, _random).point;
  const Vec2 from = Anywhere();
  const Vec2 to = Anywhere();
  const float seconds = _random.Range(0.1f, 1.0f);
  // Of the 20 entries 11 are aimed taps. Without a control in reach, an aimed gesture lands
  // anywhere.
  switch (Pick(kWhims, _random)) {
    case Whim::AimedTap:
      return _player.Tap(aimed);
    case Whim::AimedHold:
      return _player.Hold(aimed, 2 * seconds);
    case Whim::AimedDrag:
      return _player.Drag(aimed, to, seconds);
    case Whim::Tap:
      return _player.Tap(from);
    case Whim::Drag:
      return _player.Drag(from, to, seconds);
    case Whim::Stroke:
      return _player.Stroke(from, to, 3 * seconds, 3);
    case Whim::Pinch:
      return _player.Pinch(_random.Range(0.5f, 2.0f), seconds);
    case Whim::Back:
      return _player.Back();
  }
}

Vec2 Monkey::Anywhere() {
  // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open and
  // one seed could otherwise swap x and y.
  const float x = _random.Value();
  return Vec2(x, _random.Value()) * engine::Screen::Size();
}

}  // namespace playtest
