#include "game/menus/capture/recording_detail.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

double MedianOf(std::vector<double> frames) {
  const auto middle = frames.begin() + std::ssize(frames) / 2;
  std::ranges::nth_element(frames, middle);
  return *middle;
}

}  // namespace

void RecordingDetail::FrameBefore(double seconds) {
  if (_isHeld) return;
  if (std::ssize(_framesBefore) == kFramesBefore) _framesBefore.erase(_framesBefore.begin());
  _framesBefore.push_back(seconds);
}

void RecordingDetail::Begin(float coarsest) {
  // Where the last measured video ended, in the display's terms, since a video of another size puts the display at
  // another share of it.
  if (_isMeasured) _carried = _share / _coarsest;
  _before = _framesBefore.empty() ? 0 : MedianOf(_framesBefore);
  _framesBefore.clear();
  _isHeld = false;
  _judged.clear();
  _coarsest = std::min(coarsest, 1.0f);
  _isMeasured = _before > 0;
  // A video's first second would otherwise cost the player's frame what the finest detail costs, at every press: the
  // first begins at the display's resolution, and a later one at the pixels that the last measured one ended at. Where
  // no frame was measured before, the rule has nothing to go by, and the video is drawn whole.
  if (!_isMeasured) {
    _share = 1;
  } else {
    _share = _carried > 0 ? std::clamp(_carried * _coarsest, _coarsest, 1.0f) : _coarsest;
  }
  _unjudged = kFramesUnjudged;
  _windowsSinceMove = 0;
  _windowsBeforeRising = 1;
  _roseLast = false;
}

void RecordingDetail::FrameWhileRecording(double seconds) {
  if (_before <= 0 || _unjudged-- > 0) return;
  _judged.push_back(seconds);
  if (std::ssize(_judged) < kFramesJudged) return;
  const double slowing = MedianOf(std::exchange(_judged, {})) / _before;
  ++_windowsSinceMove;
  if (slowing > kMostSlowing && _share > _coarsest) {
    if (_roseLast && _windowsSinceMove == 1) {
      _windowsBeforeRising = std::min(2 * _windowsBeforeRising, kMostWindowsBeforeRising);
    }
    _share = std::max(_share - kStep, _coarsest);
    _roseLast = false;
    _windowsSinceMove = 0;
  } else if (slowing < kRoomToRise && _share < 1 && _windowsSinceMove >= _windowsBeforeRising) {
    _share = std::min(_share + kStep, 1.0f);
    _roseLast = true;
    _windowsSinceMove = 0;
  }
}

}  // namespace game
