/*
 * Reads the engine's running settings into a record, and holds a table of named functions that
 * write one field of a record back. A caller fills a record with Init, edits a copy, finds the
 * operation by name and passes both records to it. Entries that point to Kept do nothing, so a
 * change to such a field lasts only as long as the record that holds it.
 */
#include "game/devtools/widgets/system_control.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/quality_settings.h"

namespace game::devtools {
namespace {

using Param = SystemControlParam;

constexpr int kRefreshRate = 60;

/// A field that the engine has no setting for: the record keeps it.
void Kept(const Param&, const Param&) {}

// The pace is set as refreshes to a frame: vsync 2 asks for 60 / 2 = 30 frames a second, and a
// vsync below 1 counts as 1.
const std::vector<SystemControlCallback::Named> kOperations = {
    {"OnChanged_vsync",
     [](const Param&, const Param& now) { engine::Time::SetTargetFrameRate(kRefreshRate / std::max(now.vsync, 1)); }},
    {"OnChanged_resolution",
     [](const Param&, const Param& now) {
       // Whole pixels, of at most the screen's own size.
       const int width = static_cast<int>(now.resolution.x);
       // The check on the screen's width keeps the division from zero. Only the width sets the
       // scale: 540 on a screen 1080 wide gives 0.5.
       if (width > 0 && engine::Screen::PixelWidth() > 0) {
         engine::QualitySettings::SetResolutionScale(static_cast<float>(width) / engine::Screen::PixelWidth());
       }
     }},
    {"OnChanged_renderingPath", Kept},
    {"OnChanged_allowMSAA", Kept},
    {"OnChanged_allowHDR", Kept},
    {"OnChanged_antiAliasing", Kept},
    {"OnChanged_shadowCascade", Kept},
    {"OnChanged_shadowDistance", Kept},
    {"OnChanged_shadowmaskMode", Kept},
    {"OnChanged_shadowResolution", Kept},
    {"OnChanged_shadowQuality", Kept},
    {"OnChanged_pixelLightCount", Kept},
    {"OnChanged_timeScale", [](const Param&, const Param& now) { engine::Time::SetScale(now.timeScale); }},
};

}  // namespace

void SystemControlParam::Init() {
  // The inverse of the vsync operation: a target of 30 gives 2. The outer max turns the 0 from a
  // target above 60 into 1, so callers may divide by the result.
  vsync = std::max(kRefreshRate / std::max(engine::Time::TargetFrameRate(), 1), 1);
  const float scale = engine::QualitySettings::ResolutionScale();
  resolution = {static_cast<float>(engine::Screen::PixelWidth()) * scale,
                static_cast<float>(engine::Screen::PixelHeight()) * scale};
  const bool smooth = engine::QualitySettings::Current().smoothing != engine::Smoothing::None;
  allowMSAA = smooth;
  antiAliasing = smooth ? 4 : 0;
  timeScale = engine::Time::Scale();
}

std::span<const SystemControlCallback::Named> SystemControlCallback::Operations() { return kOperations; }

std::string_view SystemControlCallback::AppliedNote() {
  return "Applied: pace, resolution, time scale.\nKept, not applied: camera and shadows";
}

}  // namespace game::devtools
