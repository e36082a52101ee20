/*
 * Runs espeak-ng as a child process, waits for it to end, and renames its finished output into
 * place.
 */
#include "playtest/speech.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#include "engine/core/format.h"

extern char** environ;

namespace playtest {

engine::Result<> Speak(const Speaker& speaker, const std::string& words, const std::string& path) {
  const std::string written = path + ".part.wav";
  const std::string pace = std::to_string(speaker.wordsPerMinute);
  // The words are handed over as one argument, never through a shell.
  std::vector<std::string> arguments{"espeak-ng", "-v", speaker.voice, "-s", pace, "-w", written, "--", words};
  std::vector<char*> argv;
  // The array points into `arguments`, so that vector must stay unchanged until the child has
  // started; the null pointer marks the end of the list.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
    return engine::Error{"espeak-ng cannot be started: install it (see packages.txt)"};
  }
  int status = 0;
  // A child ended by a signal has no exit code, so it fails here just as one with a non-zero code
  // does. On failure nothing is renamed and `path` stays as it was.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return engine::Error{engine::Format("espeak-ng could not say \"{0}\" in the voice {1}", words, speaker.voice)};
  }
  if (std::rename(written.c_str(), path.c_str()) != 0) {
    return engine::Error{engine::Format("The spoken words cannot be moved to {0}", path)};
  }
  return {};
}

}  // namespace playtest
