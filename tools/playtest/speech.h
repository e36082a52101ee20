#pragma once

#include <string>

#include "engine/core/result.h"

namespace playtest {

/// Who speaks: a voice of the speech synthesiser, and its pace.
struct Speaker {
  std::string voice = "en-us";
  int wordsPerMinute = 175;
};

/// Says `words` into a new wave file at `path`, through the speech synthesiser of the system. The file appears whole:
/// it is written beside and then moved there, so a microphone that hears the path never reads half of it.
engine::Result<> Speak(const Speaker& speaker, const std::string& words, const std::string& path);

}  // namespace playtest
