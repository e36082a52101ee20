#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"

namespace game::devtools {

class DevPanel;

/// Tries the 3D picture at a lower resolution: presets of 100% down to 10% of the device's size, or a typed width and
/// height. The picture keeps the window's shape, so the width decides the scale that is applied.
class DebutSetResolution final : public engine::Component {
 public:
  struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
  };

  static constexpr int kPresets = 10;

  /// Adds its rows to the panel.
  void Build(DevPanel& panel);

  /// Preset `index` is (10 - index) tenths of the device, rounded half to even.
  static Size Preset(Size device, int index);
  /// Only the digits count; text without them keeps `current`. Clamped to a tenth of the device's and to its own.
  static int ReadTyped(std::string_view typed, int current, int device);
  /// The five lines of the panel.
  static std::string Description(Size device, Size current, Size chosen);

  Size Chosen() const { return _newResolution; }

 private:
  void OnCreate() override;
  void Update() override;
  void Apply();
  static Size Current();

  /// The first size seen in the run.
  static inline int _deviceResWidth = 0;
  static inline int _deviceResHeight = 0;
  static Size Device() { return {_deviceResWidth, _deviceResHeight}; }
  Size _newResolution{0, 0};
  engine::Ref<engine::TextField> Width;
  engine::Ref<engine::TextField> Height;
  engine::Ref<engine::Text> Discription;
};

}  // namespace game::devtools
