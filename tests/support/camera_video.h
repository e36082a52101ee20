#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/image.h"
#include "engine/render/mp4_writer.h"

namespace support {

/// Writes a video at `path` for the camera to read in place of the machine's: `frames` pictures of one colour each,
/// which `colour` gives by the frame's number, at `rate` a second, with a silent sound track.
inline void WriteCameraVideo(const std::string& path, int width, int height, int rate, int frames,
                             const std::function<engine::Pixel(int frame)>& colour) {
  engine::Mp4Writer writer(path, {.width = width,
                                  .height = height,
                                  .framesPerSecond = rate,
                                  .bitRate = 400'000,
                                  .keyFrameSeconds = 1,
                                  .sampleRate = 48'000,
                                  .channels = 2});
  for (int frame = 0; frame < frames; ++frame) writer.AddPicture(engine::Image(width, height, colour(frame)), frame);
  EXPECT_TRUE(writer.Close());
}

}  // namespace support
