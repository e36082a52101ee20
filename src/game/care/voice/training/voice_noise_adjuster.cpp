/*
 * Turns slider movements into a noise threshold, keeps it in the system save data and passes it to
 * the voice analyzer when there is one. Start applies the stored value, so the threshold holds
 * before the slider is touched.
 */
#include "game/care/voice/training/voice_noise_adjuster.h"

#include "game/care/voice/analysis/voice_analizer.h"
#include "game/save/system/system_data.h"

namespace game {

ENGINE_COMPONENT(VoiceNoiseAdjuster);

void VoiceNoiseAdjuster::Declare(engine::Fields& fields) {
  fields("_adjustSlider", _adjustSlider);
  fields("_threshold", _threshold);
  fields("_initEval", _initEval);
}

void VoiceNoiseAdjuster::Start() {
  float& stored = SystemData::GetSystemSaveData().data._voiceNoiseAdjust;
  if (stored < 0) stored = _initEval;  // Negative: never set.
  if (CVoiceAnalizer* analizer = CVoiceAnalizer::Instance()) analizer->NoiseAdjust(stored);
  // The slider keeps the place that the screen gives it.
  if (_adjustSlider) _adjustSlider->onValueChanged.Add(Bind(&VoiceNoiseAdjuster::OnChanged));
}

void VoiceNoiseAdjuster::OnChanged(float value) {
  // With the default range of 0 to 0.25, a slider value of 0.4 gives 0.1.
  const float noise = NoiseAt(value);
  SystemData::GetSystemSaveData().data._voiceNoiseAdjust = noise;
  if (CVoiceAnalizer* analizer = CVoiceAnalizer::Instance()) analizer->NoiseAdjust(noise);
}

}  // namespace game
