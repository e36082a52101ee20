#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace playtest {

/// Notices logged errors that the script has not announced.
class ErrorWatch {
 public:
  ErrorWatch();

  /// From now on an error that contains these words is expected.
  void Allow(std::string words);
  /// Throws a `Failure` if any other was logged.
  void Check();

 private:
  void Hear(std::string_view error);

  std::mutex _mutex;
  std::vector<std::string> _allowed;
  std::string _firstError;
  engine::LogTap _tap;
};

}  // namespace playtest
