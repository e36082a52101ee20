#pragma once

#include <memory>
#include <utility>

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

  /// A callback that sends this report. It suits a callback of any parameters, and ignores what it is given.
  auto Sender() const {
    return engine::Unowned([report = *this](const auto&...) { report.Send(); });
  }

  /// A callback that sends this report when it is given true: a toy that broke, a stroke that was completed.
  engine::Callback<void(bool)> SenderIfTrue() const {
    return engine::Unowned([report = *this](bool yes) {
      if (yes) report.Send();
    });
  }

  class Awaiter;
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<bool> _hasCome = std::make_shared<bool>(false);
};

/// What `co_await report` waits on. It holds a copy, so that the flag lives as long as the wait.
class Report::Awaiter final : public engine::Wait {
 public:
  explicit Awaiter(Report report) : _report(std::move(report)) {}
  bool IsOver() override { return _report.HasCome(); }

 private:
  Report _report;
};

inline Report::Awaiter Report::operator co_await() const { return Awaiter(*this); }

}  // namespace game
