/*
 * Works out the pixel size of each recording format and moves the shared choice between them.
 */
#include "game/menus/capture/recording_util.h"

#include "engine/platform/screen.h"

namespace game {
namespace {

using engine::Vec2;

// Keeps 9:16 by limiting whichever side runs out first: 1920x1080 gives 607.5x1080, while
// 1080x2400 gives 1080x1920.
Vec2 LargestPortrait(Vec2 area) {
  const float widthAtFullHeight = area.y * 9 / 16;
  return area.x > widthAtFullHeight ? Vec2(widthAtFullHeight, area.y) : Vec2(area.x, area.x * 16 / 9);
}

}  // namespace

Vec2 RecordingUtil::getRecordingSize(int format) {
  return getRecordingSize(format, Vec2(engine::Screen::PixelWidth(), engine::Screen::PixelHeight()));
}

Vec2 RecordingUtil::getRecordingSize(int format, Vec2 display) {
  constexpr float kReducedShare = 0.8f;
  // The number of entries must match getRecordingSizeLength, which bounds the clamp and the
  // wraparound; at() throws for an index outside them.
  const std::array RecordingSize = {Vec2(1080, 1920), Vec2(720, 1280), LargestPortrait(display),
                                    LargestPortrait(display * kReducedShare)};
  return RecordingSize.at(format);
}

void RecordingUtil::changeRecordingType(int format) { nowType = std::clamp(format, 0, getRecordingSizeLength() - 1); }

void RecordingUtil::changeRecordingType() { nowType = nowType + 1 < getRecordingSizeLength() ? nowType + 1 : 0; }

}  // namespace game
