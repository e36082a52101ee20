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

/// The moving picture of the machine's camera, or of a video file that stands in for it. A device is read live: on a
/// thread of its own, as fast as it takes pictures. A file is decoded on the calling thread as `Advance` moves its
/// time, so that a script sees the same pictures on every run; or live, in real time, as a camera would send it. A
/// file starts again at its end.
class CameraFeed {
 public:
  /// The cameras among the devices in `folder`, by path, in the order of their numbers.
  static std::vector<std::string> Devices(const std::string& folder = "/dev");
  /// The first camera of the machine, or none.
  static std::string FirstDevice();

  /// Opens a device path (as `Devices` gives it) live, or a video file in the game's time. An error says what could not
  /// be opened.
  static Result<std::unique_ptr<CameraFeed>> Open(const std::string& source);
  /// Opens a device or a video file live.
  static Result<std::unique_ptr<CameraFeed>> OpenLive(const std::string& source);

  virtual ~CameraFeed() = default;

  /// A file's time moves on by `seconds`; a live feed ignores it.
  virtual void Advance(float seconds) = 0;
  /// Copies the newest picture into `into` when it is newer than the one that `edition` names, and raises `edition`.
  virtual bool TakeNewer(std::uint64_t& edition, CameraPicture& into) = 0;
  /// Of the pictures, in degrees: the usual lens of a laptop's camera, since a device does not say.
  float VerticalFieldOfView() const { return kFieldOfView; }

 private:
  static constexpr float kFieldOfView = 50.0f;
};

}  // namespace engine
