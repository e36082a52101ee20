/*
 * Lets a developer pick a size for the 3D picture and applies it as a resolution scale. Preset
 * buttons and the two text fields write the same chosen size, which takes effect when Set calls
 * Apply. The device size is static, so all instances measure against the first one recorded, while
 * Update rewrites the description from the device, current and chosen sizes.
 */
#include "game/devtools/widgets/debut_set_resolution.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/platform/screen.h"
#include "engine/render/quality_settings.h"
#include "game/devtools/kit/dev_panel.h"

namespace game::devtools {
namespace {

// Relies on the default rounding mode, in which 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

/// The size divided by the greatest common divisor of its sides; 0:0 for no size.
DebutSetResolution::Size Aspect(DebutSetResolution::Size size) {
  // For 1920 x 1080 the divisor is 120, giving 16:9. The gcd is 0 only when both sides are 0,
  // which would otherwise divide by zero.
  const int divisor = std::gcd(size.width, size.height);
  if (divisor == 0) return {0, 0};
  return {size.width / divisor, size.height / divisor};
}

}  // namespace

ENGINE_COMPONENT(DebutSetResolution);

DebutSetResolution::Size DebutSetResolution::Current() {
  const float scale = engine::QualitySettings::ResolutionScale();
  return {RoundHalfToEven(engine::Screen::PixelWidth() * scale),
          RoundHalfToEven(engine::Screen::PixelHeight() * scale)};
}

void DebutSetResolution::OnCreate() {
  _newResolution = Current();
  // Recorded once and then kept, so later instances don't replace the base of the presets and the
  // scale.
  if (_deviceResWidth == 0 || _deviceResHeight == 0) {
    _deviceResWidth = engine::Screen::PixelWidth();
    _deviceResHeight = engine::Screen::PixelHeight();
  }
}

DebutSetResolution::Size DebutSetResolution::Preset(Size device, int index) {
  // Index 3 gives 0.7, so a side of 1080 becomes 756.
  const double tenths = (10.0 - index) / 10.0;
  return {RoundHalfToEven(device.width * tenths), RoundHalfToEven(device.height * tenths)};
}

int DebutSetResolution::ReadTyped(std::string_view typed, int current, int device) {
  std::string digits;
  for (const char c : typed) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int value = current;
  // Empty digits and a number too large for int both fail here and keep the current value.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) value = current;
  // For a device side of 1080, "7" gives 108 and "72a0" gives 720.
  return std::clamp(value, RoundHalfToEven(device * 0.1), device);
}

std::string DebutSetResolution::Description(Size device, Size current, Size chosen) {
  const Size currentAspect = Aspect(current);
  const Size chosenAspect = Aspect(chosen);
  return engine::Format("デバイスの解像度 {0}x{1}", device.width, device.height) + "\n" +
         engine::Format("現在の解像度 {0}x{1}", current.width, current.height) + "\n" +
         engine::Format("現在のアスペクト {0}:{1}", currentAspect.width, currentAspect.height) + "\n\n" +
         engine::Format("変更後の解像度 {0}x{1}", chosen.width, chosen.height) + "\n" +
         engine::Format("変更後のアスペクト {0}:{1}", chosenAspect.width, chosenAspect.height);
}

void DebutSetResolution::Build(DevPanel& panel) {
  panel.Label("Resolution");
  panel.NextRow();
  for (int i = 0; i < kPresets; ++i) {
    panel.Button(engine::Format("{0}%", (10 - i) * 10), Bind([this, i] { _newResolution = Preset(Device(), i); }), 200);
  }
  panel.NextRow();
  panel.Label("Width", 140);
  Width = &panel.Field(220);
  panel.Label("Height", 140);
  Height = &panel.Field(220);
  panel.Button("Set", Bind(&DebutSetResolution::Apply), 280);
  Width->onValueChanged.Add(Bind([this](const std::string& text) {
    _newResolution.width = ReadTyped(text, _newResolution.width, _deviceResWidth);
  }));
  Height->onValueChanged.Add(Bind([this](const std::string& text) {
    _newResolution.height = ReadTyped(text, _newResolution.height, _deviceResHeight);
  }));
  panel.NextRow();
  Discription = &panel.Block(6);
}

void DebutSetResolution::Apply() {
  if (_deviceResWidth <= 0) return;
  // A chosen width of 540 on a 1080 wide device sets 0.5; the chosen height has no part in it.
  engine::QualitySettings::SetResolutionScale(static_cast<float>(_newResolution.width) / _deviceResWidth);
}

void DebutSetResolution::Update() {
  if (Discription) Discription->SetText(Description(Device(), Current(), _newResolution));
}

}  // namespace game::devtools
