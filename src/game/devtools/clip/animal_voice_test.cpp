/*
 * Reads a list of named clips from the component's fields and finds them by exact name; where
 * entries share a name, the first one wins.
 */
#include "game/devtools/clip/animal_voice_test.h"

#include <algorithm>

namespace game::devtools {

ENGINE_COMPONENT(AnimalVoiceTest);

void TestVoiceParam::Declare(engine::Fields& fields) {
  fields.Required("name", _name);
  fields.Required("clip", _clip);
}

void AnimalVoiceTest::Declare(engine::Fields& fields) { fields("paramList", _paramList); }

sounds::Clip AnimalVoiceTest::GetAudioClip(std::string_view type) const {
  const auto found = std::ranges::find(_paramList, type, &TestVoiceParam::_name);
  return found == _paramList.end() ? nullptr : found->_clip;
}

}  // namespace game::devtools
