#pragma once

#include <cstdio>
#include <string>

namespace support {

/// What a shell command printed on both of its streams (when it is given `2>&1`), and how it ended.
struct Ran {
  std::string output;
  int status = 0;
};

/// Runs the command to its end.
inline Ran RunCommand(const std::string& command) {
  Ran ran;
  std::FILE* program = popen(command.c_str(), "r");
  if (!program) return {"could not start: " + command, -1};
  for (int letter; (letter = std::fgetc(program)) != EOF;) ran.output += static_cast<char>(letter);
  ran.status = pclose(program);
  return ran;
}

}  // namespace support
