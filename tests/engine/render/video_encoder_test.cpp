#include "engine/render/video_encoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/files.h"
#include "engine/render/render_texture.h"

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

std::string Encoded(const std::string& path, const std::function<void(VideoEncoder&, int)>& addPicture) {
  VideoEncoder encoder(path, kFormat);
  for (int frame = 0; frame < 12; ++frame) {
    while (encoder.IsBehind()) std::this_thread::yield();
    addPicture(encoder, frame);
  }
  encoder.Finish();
  while (!encoder.IsDone()) std::this_thread::yield();
  EXPECT_TRUE(encoder.Outcome()) << encoder.Outcome().Message();
  const Result<std::string> video = files::ReadText(path);
  return video ? *video : "";
}

/// A picture read back from a render texture, premultiplied, is made straight on the worker, in memory that the
/// caller gets back to read the next into: the video is the very one that straight pictures make, byte for byte.
TEST(VideoEncoder, EncodesPremultipliedPicturesAsTheStraightOnes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("video_encoder_alpha." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // As a render texture holds them: half-clear pixels, whose colour premultiplied alpha has halved, beside opaque
  // and clear ones.
  const auto premultiplied = [](int frame) {
    Image picture(kFormat.width, kFormat.height, Pixel{200, 100, 40, 255});
    for (int x = 0; x < picture.width; ++x) {
      picture.At(x, frame % kFormat.height) = Pixel{125, static_cast<std::uint8_t>(x * 4), 30, 128};
      picture.At(x, (frame + 5) % kFormat.height) = Pixel{0, 0, 0, 0};
    }
    return picture;
  };
  // Made straight by the caller, as a picture read back with `ReadPixels`.
  const std::string plain = Encoded((folder / "straight.mp4").string(), [&](VideoEncoder& encoder, int frame) {
    Image picture = premultiplied(frame);
    Unpremultiply(picture.pixels);
    encoder.AddPicture(std::move(picture), frame);
  });
  int spares = 0;
  const std::string fromPremultiplied =
      Encoded((folder / "premultiplied.mp4").string(), [&](VideoEncoder& encoder, int frame) {
        // From the second picture on, the first that the worker is done with comes back.
        Image picture = encoder.SparePicture();
        for (int wait = 0; frame > 0 && picture.pixels.empty() && wait < 2000; ++wait) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          picture = encoder.SparePicture();
        }
        spares += !picture.pixels.empty();
        const Image made = premultiplied(frame);
        picture.width = made.width;
        picture.height = made.height;
        picture.pixels.resize(made.pixels.size());
        std::ranges::copy(made.pixels, picture.pixels.begin());
        encoder.AddPremultipliedPicture(std::move(picture), frame);
      });
  EXPECT_FALSE(plain.empty());
  EXPECT_EQ(plain, fromPremultiplied) << "the two videos differ";
  EXPECT_EQ(spares, 11);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
