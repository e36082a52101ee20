/*
 * Sends the listed audio sources through the effects group when the component starts, skipping
 * empty entries.
 */
#include "game/foundation/sound/set_mixer.h"

#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(SetMixer);

void SetMixer::Start() {
  for (const auto& source : _targetSources) {
    if (source) source->group = &Audio::Mixer().se;
  }
}

}  // namespace game
