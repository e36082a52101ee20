#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/image.h"

namespace support {

/// A program that runs beside the test, ended when this goes.
class ChildProcess {
 public:
  /// Adds `environment` ("NAME=value") to the test's own. Output goes to `logPath`, or nowhere.
  ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
               const std::string& logPath = "/dev/null");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Id() const { return _id; }
  bool IsRunning();
  /// Seconds of processor time that it has used so far, its threads included.
  double ProcessorSeconds() const;

 private:
  pid_t _id = -1;
};

/// A virtual display of its own, so that the test neither needs a desktop nor disturbs one.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();

  /// "DISPLAY=:N", for the programs that are to show on it.
  const std::string& Variable() const { return _variable; }
  bool IsOpen() const { return _connection != nullptr; }

  /// The whole screen as it is now.
  engine::Image Capture() const;

  /// Runs `xdotool` with these arguments on this display and gives what it printed.
  std::string Xdotool(const std::string& arguments) const;

 private:
  std::unique_ptr<ChildProcess> _server;
  std::string _variable;
  void* _connection = nullptr;
};

}  // namespace support
