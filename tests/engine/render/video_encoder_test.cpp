#include "engine/render/video_encoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr VideoFormat kFormat{.width = 32,
                              .height = 24,
                              .framesPerSecond = 30,
                              .bitRate = 200'000,
                              .keyFrameSeconds = 1,
                              .sampleRate = 48'000,
                              .channels = 2};

/// Pictures and sound that the caller hands over while the worker encodes: a finished video is kept whole, and one
/// let go before it finished leaves no file behind.
TEST(VideoEncoder, KeepsAFinishedVideoAndLeavesNoneOfOneLetGo) {
  constexpr int kFrames = 45;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("video_encoder_test." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string kept = (folder / "kept.mp4").string(), dropped = (folder / "dropped.mp4").string();
  {
    VideoEncoder encoder(kept, kFormat);
    for (int frame = 0; frame < kFrames; ++frame) {
      if (encoder.IsBehind()) continue;
      const auto shade = static_cast<std::uint8_t>(frame * 5);
      encoder.AddPicture(Image(kFormat.width, kFormat.height, Pixel{shade, 90, 200, 255}), frame);
      encoder.AddSound(std::vector<float>(2 * kFormat.sampleRate / kFormat.framesPerSecond, 0.25f));
    }
    encoder.Finish();
    while (!encoder.IsDone()) std::this_thread::yield();
    EXPECT_TRUE(encoder.Outcome()) << encoder.Outcome().Message();
    EXPECT_TRUE(files::Exists(kept));
  }
  {
    VideoEncoder encoder(dropped, kFormat);
    for (int frame = 0; frame < kFrames; ++frame) {
      encoder.AddPicture(Image(kFormat.width, kFormat.height, Pixel{20, 20, 20, 255}), frame);
    }
  }
  EXPECT_FALSE(files::Exists(dropped));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
