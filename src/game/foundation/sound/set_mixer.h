#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace game {

/// Routes the sources of an interface template to the effects' mixer group.
class SetMixer final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields("targetSources", _targetSources); }

 private:
  void Start() override;

  std::vector<engine::Ref<engine::AudioSource>> _targetSources;
};

}  // namespace game
