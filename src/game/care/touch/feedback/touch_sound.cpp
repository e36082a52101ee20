/*
 * Plays the sound effects of touching, and thins out stroke and brush sounds, which are asked for
 * far more often than they should be heard.
 */
#include "game/care/touch/feedback/touch_sound.h"

#include "game/foundation/sound/audio.h"

namespace game {
namespace {

void PlayUnlessRecent(const sounds::Clip& clip, float interval, double& lastTime) {
  // A skipped call leaves `lastTime` alone, so steady calls still sound at the set pace. With 0.2,
  // after a sound at 10.0 a call at 10.1 is dropped and one at 10.25 plays.
  if (engine::Time::Now() - lastTime < interval) return;
  Audio::PlaySE(clip);
  lastTime = engine::Time::Now();
}

}  // namespace

ENGINE_COMPONENT(TouchCommunicationSound);

void TouchCommunicationSound::Declare(engine::Fields& fields) {
  fields("StrokehSoundInterval", StrokehSoundInterval);
  fields("BrushSoundInterval", BrushSoundInterval);
}

void TouchCommunicationSound::CallStroke() {
  PlayUnlessRecent(Audio::GameSE().touchStroke, StrokehSoundInterval, _strokeTime);
}

void TouchCommunicationSound::CallBrush() {
  PlayUnlessRecent(Audio::GameSE().brushing, BrushSoundInterval, _brushTime);
}

void TouchCommunicationSound::CallBrushSuccess() { Audio::PlaySE(Audio::GameSE().brushingSuccess); }

void TouchCommunicationSound::CallSucceed() { Audio::PlaySE(Audio::GameSE().actionVerygood); }

void TouchCommunicationSound::CallPick() { Audio::PlaySE(Audio::GameSE().touchPick); }

void TouchCommunicationSound::CallPicking() { Audio::PlaySE(Audio::GameSE().touchPicking); }

}  // namespace game
