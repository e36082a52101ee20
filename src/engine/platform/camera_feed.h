#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// One decoded picture of a camera, 8-bit RGBA rows from the top.
struct CameraPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// The moving picture of the machine's camera, or of a video file that stands in for it. A device is read on a thread
/// of its own and keeps its own time; a file is decoded on the calling thread as `Advance` moves its time, and starts
/// again at its end, so that a script sees the same pictures on every run.
class CameraFeed {
 public:
  /// The first camera of the machine, or none. Its name is a device path.
  static std::string FirstDevice();

  /// Opens a device path (as `FirstDevice` gives it) or a video file. An error says what could not be opened.
  static Result<std::unique_ptr<CameraFeed>> Open(const std::string& source);

  virtual ~CameraFeed() = default;

  /// A file's time moves on by `seconds`; a device ignores it.
  virtual void Advance(float seconds) = 0;
  /// Copies the newest picture into `into` when it is newer than the one that `edition` names, and raises `edition`.
  virtual bool TakeNewer(std::uint64_t& edition, CameraPicture& into) = 0;
  /// Of the pictures, in degrees: the usual lens of a laptop's camera, since a device does not say.
  float VerticalFieldOfView() const { return kFieldOfView; }

 private:
  static constexpr float kFieldOfView = 50.0f;
};

}  // namespace engine
