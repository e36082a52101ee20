/*
 * Sets the scene's ambient light from the camera picture or from the slider. Both ways end in
 * Apply, which clamps the value and keeps it in _volume; autoAdjustment then moves the slider to
 * match without raising its event.
 */
#include "game/ar/light/light_adjustment.h"

#include "engine/assets/image.h"
#include "game/foundation/debug/debug_log_manager.h"

namespace game {

ENGINE_COMPONENT(LightAdjustment);

void LightAdjustment::Declare(engine::Fields& fields) {
  fields.Required("lighting", _lighting);
  fields("pictureCamera", _pictureCamera);
}

void LightAdjustment::autoAdjustment() {
  if (!cameraTexture) return;
  if (_pictureCamera) _pictureCamera->Draw(*cameraTexture);
  const engine::Image whole = cameraTexture->ReadPixels();
  const int size = std::min({kAdjustmentSize, whole.width, whole.height});
  engine::Image middle(size, size);
  // Negative offsets put the middle of the picture into the small square. For 1080x1920 and a size
  // of 240 they are -420 and -840.
  middle.Paste(whole, -((whole.width - size) / 2), -((whole.height - size) / 2));
  const float value = GetLightValue(middle);
  DebugLogManager::addLog("LightAdjustment", engine::Format("Light : {0:f3}", value), 30);
  Apply(value);
  if (volumeSlider) volumeSlider->SetValueSilently(_volume);
}

float LightAdjustment::GetLightValue(const engine::Image& picture) {
  if (picture.pixels.empty()) return 0;
  double sum = 0;
  for (const engine::Pixel& pixel : picture.pixels) sum += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
  // White pixels give 1, which Apply turns into an intensity of 3; a mean of 0.25 gives 1.5.
  return static_cast<float>(sum / 255.0 / static_cast<double>(picture.pixels.size()));
}

void LightAdjustment::setSlider(engine::Ref<engine::Slider> slider) {
  volumeSlider = std::move(slider);
  if (!volumeSlider) return;
  volumeSlider->onValueChanged.Add(Bind(&LightAdjustment::setLightVolume));
  volumeSlider->SetValueSilently(0);
  // The silent set raises no event, so the light is brought to the slider's value by hand.
  setLightVolume(volumeSlider->Value());
}

void LightAdjustment::setLightVolume(float value) { Apply(value); }

void LightAdjustment::Apply(float value) {
  _volume = std::clamp(value, 0.0f, 1.0f);
  if (_lighting) _lighting->SetAmbientIntensity(_volumeMin + _volume * _volumeRange);
}

}  // namespace game
