#pragma once

#include <vector>

namespace game {

/// The detail at which a video's scene is drawn, governed by the player's frame: while a video records, its frames'
/// own work, without the wait for the display after it, stays within `kMostSlowing` times that of the frames just
/// before it began. Longer frames make the video coarser, step by step down to the display's resolution, and frames
/// with room to spare make it finer, up to its full size. The first video begins at the display's resolution, and each
/// later one at the pixels that the last measured one ended at, within the same bounds.
/// The player's frame matters more than the video's sharpness: a laptop that draws 30 frames a second would otherwise
/// fall to 15 while it records.
class RecordingDetail {
 public:
  static constexpr double kMostSlowing = 1.3;  ///< A recording frame at most, against the frames before the video.
  static constexpr double kRoomToRise = 1.1;   ///< Frames under this, against those before, let the detail rise.
  static constexpr float kStep = 0.15f;
  static constexpr int kFramesBefore = 30;  ///< The frames before the video that it is measured against.
  static constexpr int kFramesJudged = 12;  ///< Recording frames whose median moves the detail once.
  /// The first recording frames bring what lies over the video and read it for the first time: a one-off.
  static constexpr int kFramesUnjudged = 6;
  static constexpr int kMostWindowsBeforeRising = 16;

  /// A frame drawn while no video records, in seconds. None counts while the frames before are held.
  void FrameBefore(double seconds);
  /// The frames before the video end here, where the player asks for it: what is drawn over the scene until it begins
  /// (the first time, a word on where videos go, and its fades) is no frame that the video is measured against.
  void HoldFramesBefore() { _isHeld = true; }
  /// No video began after all.
  void ReleaseFramesBefore() { _isHeld = false; }
  /// A video begins; `coarsest` is the display's resolution as a share of its size.
  void Begin(float coarsest);
  /// A frame drawn while the video records, in seconds.
  void FrameWhileRecording(double seconds);

  /// The share of the video's size at which its scene is drawn.
  float Share() const { return _share; }
  /// The median of the frames before the video, in seconds, or 0 when none was measured.
  double FrameBeforeVideo() const { return _before; }

 private:
  std::vector<double> _framesBefore;  ///< The last ones, oldest first.
  std::vector<double> _judged;        ///< Recording frames since the detail last moved.
  double _before = 0;
  float _share = 1;
  float _coarsest = 1;
  int _unjudged = 0;
  int _windowsSinceMove = 0;
  /// Windows with room to spare that the detail waits for before it rises: more after a rise that was taken back at
  /// once, so that frames that come only at whole refreshes of the display do not swing it up and down.
  int _windowsBeforeRising = 1;
  bool _roseLast = false;
  bool _isHeld = false;
  bool _isMeasured = false;  ///< This video, or the last, is measured against frames before it.
  /// The share that the last measured video ended at, as a multiple of its coarsest, or 0 before the first.
  float _carried = 0;
};

}  // namespace game
