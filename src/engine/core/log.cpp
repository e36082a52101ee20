/*
 * Sends each line to a printer on standard error and to the registered listeners, all under one
 * mutex. The printer's level filters only what is printed, so listeners hear the rest too. A tap
 * registers its listener's address on construction and takes it back on destruction.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Log {
  Log() {
    printer.set_pattern("%l: %v");
    printer.set_level(spdlog::level::warn);
  }

  // Recursive, since a listener may itself log or add a tap on the same thread.
  std::recursive_mutex mutex;
  std::vector<const LogTap::Listener*> listeners;
  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

/// Never destroyed, so that destructors of statics can still log.
Log& TheLog() {
  static Log& log = *new Log;
  return log;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  log.printer.log(PrinterLevel(level), spdlog::string_view_t(line.data(), line.size()));
  // By index, because a listener that adds a tap may reallocate the list and invalidate iterators.
  for (size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, line);
}

void SetPrintedLogLevel(LogLevel level) { TheLog().printer.set_level(PrinterLevel(level)); }

void MuteLog() { TheLog().printer.set_level(spdlog::level::off); }

LogTap::LogTap(Listener listener) : _listener(std::move(listener)) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().listeners.push_back(&_listener);
}

LogTap::~LogTap() {
  const std::scoped_lock lock(TheLog().mutex);
  std::erase(TheLog().listeners, &_listener);
}

void Abort(std::string_view reason) {
  WriteLog(LogLevel::Error, reason);
  std::abort();
}

}  // namespace engine
