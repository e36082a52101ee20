#include "engine/render/video_encoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/camera_feed.h"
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

/// The file, and the picture that the encoder kept, if asked for.
std::string Encoded(const std::string& path, const std::function<void(VideoEncoder&, int)>& addPicture,
                    Image* kept = nullptr) {
  VideoEncoder encoder(path, kFormat);
  for (int frame = 0; frame < 12; ++frame) {
    while (encoder.IsBehind()) std::this_thread::yield();
    addPicture(encoder, frame);
  }
  encoder.Finish();
  while (!encoder.IsDone()) std::this_thread::yield();
  EXPECT_TRUE(encoder.Outcome()) << encoder.Outcome().Message();
  if (kept) *kept = encoder.TakeKeptPicture();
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

/// The first picture of a video file, as a camera's feed decodes it.
Image FirstPicture(const std::string& path) {
  auto feed = CameraFeed::Open(path);
  EXPECT_TRUE(feed) << feed.Message();
  if (!feed) return {};
  std::uint64_t edition = 0;
  CameraPicture decoded;
  EXPECT_TRUE((*feed)->TakeNewer(edition, decoded));
  Image picture(decoded.width, decoded.height);
  std::memcpy(picture.pixels.data(), decoded.rgba.data(), std::min(decoded.rgba.size(), picture.pixels.size() * 4));
  return picture;
}

/// A picture drawn at half the video's size is brought up to it by the encoder, which lays the mark over it in the
/// place where it lies on the video's picture: the video looks as one of whole pictures with the mark blended in, and
/// the picture kept for the player to see is that whole picture.
TEST(VideoEncoder, BringsASmallPictureUpToTheVideoUnderItsMark) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("video_encoder_mark." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const Pixel scene{40, 120, 90, 255}, red{230, 20, 20, 255};
  // An opaque red corner at the lower right, and a white one half clear at the top left, premultiplied.
  Image mark(kFormat.width, kFormat.height, Pixel{0, 0, 0, 0});
  Image blended(kFormat.width, kFormat.height, scene);
  for (int y = 0; y < kFormat.height; ++y) {
    for (int x = 0; x < kFormat.width; ++x) {
      if (x >= 20 && y >= 14) {
        mark.At(x, y) = red;
        blended.At(x, y) = red;
      }
      if (x < 12 && y < 10) {
        mark.At(x, y) = Pixel{128, 128, 128, 128};
        blended.At(x, y) = Pixel{148, 188, 173, 255};  // Half of white and half of the scene.
      }
    }
  }
  const std::string whole = (folder / "whole.mp4").string(), marked = (folder / "marked.mp4").string();
  Encoded(whole, [&](VideoEncoder& encoder, int frame) { encoder.AddPicture(blended, frame); });
  Image kept;
  Encoded(
      marked,
      [&](VideoEncoder& encoder, int frame) {
        if (frame == 0) encoder.SetOverlay(mark);
        encoder.AddPremultipliedPicture(Image(kFormat.width / 2, kFormat.height / 2, scene), frame, frame == 0);
      },
      &kept);
  EXPECT_EQ(kept.width, kFormat.width);
  EXPECT_EQ(kept.height, kFormat.height);
  EXPECT_EQ(kept.pixels, blended.pixels);
  const Image expected = FirstPicture(whole), made = FirstPicture(marked);
  ASSERT_EQ(made.width, kFormat.width);
  ASSERT_EQ(made.height, kFormat.height);
  ASSERT_EQ(expected.pixels.size(), made.pixels.size());
  int worst = 0;
  for (std::size_t at = 0; at < made.pixels.size(); ++at) {
    for (int channel = 0; channel < 3; ++channel) {
      worst = std::max(worst, std::abs((&made.pixels[at].r)[channel] - (&expected.pixels[at].r)[channel]));
    }
  }
  EXPECT_LE(worst, 12) << "the marked video strays from the blended one";
  EXPECT_GT(made.At(26, 19).r, 180);
  EXPECT_LT(made.At(26, 19).g, 60);
  EXPECT_NEAR(made.At(4, 4).g, 188, 12);
  EXPECT_NEAR(made.At(14, 4).g, scene.g, 12) << "the mark reaches beyond its pixels";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
