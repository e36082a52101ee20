// What a camera sends, or the video file that stands in for one: the feed opens it and decodes its pictures.

#include "engine/assets/image.h"
#include "engine/platform/camera_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/mp4_writer.h"
#include "target.h"

namespace fuzz {
namespace {

/// No suffix, so the video libraries go by what the file holds.
std::string FramesPath() { return engine::Folders::Data + "/frames"; }

/// Opens the input as a video and reads its pictures for a few seconds of play, across its end and round again.
void ReadFrames(engine::ByteView input) {
  constexpr int kSteps = 12;
  constexpr float kStepSeconds = 0.25f;
  if (!engine::files::Write(FramesPath(), input)) return;
  auto feed = engine::CameraFeed::Open(FramesPath());
  if (!feed) return;
  std::uint64_t edition = 0;
  engine::CameraPicture picture;
  for (int step = 0; step < kSteps; ++step) {
    std::ignore = (*feed)->TakeNewer(edition, picture);
    (*feed)->Advance(kStepSeconds);
  }
}

/// Short films of the game's own video encoder, at an even and at an odd size.
std::vector<engine::Bytes> Films() {
  constexpr int kRate = 10, kFrames = 8;
  std::vector<engine::Bytes> films;
  for (const auto& [width, height] : {std::pair{16, 16}, std::pair{24, 15}}) {
    {
      engine::Mp4Writer writer(FramesPath(), {.width = width,
                                              .height = height,
                                              .framesPerSecond = kRate,
                                              .bitRate = 50'000,
                                              .keyFrameSeconds = 1,
                                              .sampleRate = 48'000,
                                              .channels = 2});
      for (int frame = 0; frame < kFrames; ++frame) {
        const auto shade = static_cast<std::uint8_t>(frame * 30);
        writer.AddPicture(engine::Image(width, height, engine::Pixel{shade, 40, 200, 255}), frame);
      }
      if (!writer.Close()) continue;
    }
    if (auto film = engine::files::Read(FramesPath())) films.push_back(std::move(*film));
  }
  return films;
}

const bool registered = RegisterTarget({"camera", ReadFrames, Films});

}  // namespace
}  // namespace fuzz
