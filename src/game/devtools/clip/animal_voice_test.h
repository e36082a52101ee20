#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/sound/clip_sets.h"

namespace game::devtools {

/// A named sound clip to listen to.
struct TestVoiceParam {
  std::string _name;
  sounds::Clip _clip;

  void Declare(engine::Fields& fields);
};

/// A list of pet voices by name, for a scene to play one by one.
class AnimalVoiceTest final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  const std::vector<TestVoiceParam>& ParamList() const { return _paramList; }
  void SetParamList(std::vector<TestVoiceParam> voices) { _paramList = std::move(voices); }
  /// The clip of the first entry of exactly that name, or none.
  sounds::Clip GetAudioClip(std::string_view type) const;

 private:
  std::vector<TestVoiceParam> _paramList;
};

}  // namespace game::devtools
