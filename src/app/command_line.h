#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/settings.h"

namespace app {

/// A further option of a program that runs the game. A name without dashes is a required argument.
struct Option {
  const char* name;
  const char* help;
  std::string* value;
};

/// Gives an exit code when the program should end: after printing the help, or one line about a bad option.
std::optional<int> ReadCommandLine(int argc, char** argv, const char* description, Settings& settings,
                                   std::span<const Option> furtherOptions = {});

}  // namespace app
