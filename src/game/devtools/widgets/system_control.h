#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/devtools/kit/field_operations.h"

namespace game::devtools {

/// The engine's settings of the frame, the screen, the camera and the shadows in one record, for a panel that edits
/// them field by field.
struct SystemControlParam {
  int vsync = 1;  ///< Screen refreshes to a frame.
  engine::Vec2 resolution{0};
  std::string renderingPath = "Forward";
  bool allowMSAA = false;
  bool allowHDR = false;
  int antiAliasing = 0;  ///< Samples to a pixel.
  int shadowCascade = 1;
  float shadowDistance = 0;
  std::string shadowmaskMode = "Shadowmask";
  std::string shadowResolution = "Medium";
  std::string shadowQuality = "HardOnly";
  int pixelLightCount = 1;
  float timeScale = 1;

  /// From the engine as it runs now.
  void Init();
};

/// Applies one field of a new record to the engine, looked up by name: `OnChanged_` and the field's name. The engine
/// has the frame's pace, the drawn resolution and the time scale; the other fields are kept by the record alone.
class SystemControlCallback : public FieldOperations<SystemControlParam> {
 public:
  /// The 13 operations, in the order of the record's fields.
  static std::span<const Named> Operations();
  static const Operation* Find(std::string_view name) { return FindIn(Operations(), name); }
  /// Which fields reach the engine, for the panels to say.
  static std::string_view AppliedNote();
};

}  // namespace game::devtools
