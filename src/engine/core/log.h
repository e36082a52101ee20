#pragma once

#include <functional>
#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log may be written from any thread.
void WriteLog(LogLevel level, std::string_view line);

/// Lines below this level reach the taps but are not printed. It starts at `Warning`.
void SetPrintedLogLevel(LogLevel level);
/// Prints nothing until the level is set again. For tests that provoke errors by the thousand.
void MuteLog();

/// Hears every line for as long as it lives, on the thread that wrote the line.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

 private:
  Listener _listener;
};

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
  WriteLog(LogLevel::Info, Format(pattern, arguments...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
  WriteLog(LogLevel::Warning, Format(pattern, arguments...));
}

/// An error fails a scripted play, so keep it for what should never happen in a healthy game.
template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
  WriteLog(LogLevel::Error, Format(pattern, arguments...));
}

[[noreturn]] void Abort(std::string_view reason);

/// Stops the program over a programmer's mistake. Never for bad outside data: that is a `Result`.
template <class... Args>
[[noreturn]] void Fatal(std::string_view pattern, const Args&... arguments) {
  Abort(Format(pattern, arguments...));
}

}  // namespace engine
