#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

namespace game {

/// Lets a routine wait for a callback: `co_await report` goes on once the report has come.
///
/// Copies share one flag, so a report may come safely after the routine that waited for it has been stopped.
class Report {
 public:
  bool HasCome() const { return *_hasCome; }
  void Send() const { *_hasCome = true; }

  /// A callback that sends this report.
  engine::Action Sender() const {
    return engine::Unowned([report = *this] { report.Send(); });
  }

  auto operator co_await() const {
    return engine::Until([report = *this] { return report.HasCome(); });
  }

 private:
  std::shared_ptr<bool> _hasCome = std::make_shared<bool>(false);
};

}  // namespace game
