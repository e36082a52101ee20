#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

class ScreenSettingsFSM;

/// The screen of resolution, quality and tutorials. Add it to a node of its own, and destroy that in `OnFinished`.
class ScreenSettings final : public engine::Component {
 public:
  ScreenSettings();
  ~ScreenSettings() override;

  engine::Action OnFinished;

 private:
  void Start() override;
  void Update() override;

  std::unique_ptr<ScreenSettingsFSM> _fsm;
};

}  // namespace game
