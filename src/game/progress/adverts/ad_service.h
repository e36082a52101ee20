#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Hears what comes of the calls to an `AdService`.
class AdListener {
 public:
  enum class ShowCompletionState { Skipped, Completed, Unknown };

  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed() = 0;
  virtual void OnAdLoaded(const std::string& unit) = 0;
  virtual void OnAdFailedToLoad(const std::string& unit) = 0;
  virtual void OnShowFailure(const std::string& unit) = 0;
  virtual void OnShowComplete(const std::string& unit, ShowCompletionState state) = 0;

 protected:
  ~AdListener() = default;
};

/// A source of adverts. It lies on the same node as its listener, so neither outlives the other.
class AdService : public engine::Component {
 public:
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, AdListener& listener) = 0;
  virtual void Load(const std::string& unit, AdListener& listener) = 0;
  virtual void Show(const std::string& unit, AdListener& listener) = 0;
};

}  // namespace game
