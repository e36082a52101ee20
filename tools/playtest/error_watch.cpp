/*
 * Hears each line of the log through a tap and keeps the first error without allowed words, for
 * Check to throw. Words have to be allowed before their error arrives, because Hear judges it at
 * once. The mutex guards the words and the error.
 */
#include "playtest/error_watch.h"

#include "engine/core/strings.h"
#include "playtest/player.h"

namespace playtest {

ErrorWatch::ErrorWatch()
    : _tap([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) Hear(line);
      }) {}

void ErrorWatch::Allow(std::string words) {
  const std::lock_guard lock(_mutex);
  _allowed.push_back(std::move(words));
}

void ErrorWatch::Check() {
  const std::lock_guard lock(_mutex);
  if (!_firstError.empty()) throw Failure("the game logged an error: " + _firstError);
}

void ErrorWatch::Hear(std::string_view error) {
  const std::lock_guard lock(_mutex);
  const auto announces = [&](const std::string& words) { return engine::Contains(error, words); };
  if (_firstError.empty() && std::ranges::none_of(_allowed, announces)) _firstError = error;
}

}  // namespace playtest
