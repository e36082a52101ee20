#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

class OptionFSM;

/// The screen of the three volumes. Add it to a node of its own, and destroy that in `OnFinished`.
class Option final : public engine::Component {
 public:
  Option();
  ~Option() override;

  engine::Action OnFinished;

 private:
  void Start() override;
  void Update() override;

  std::unique_ptr<OptionFSM> _fsm;
};

}  // namespace game
