/*
 * Tests reading pictures from video files, both stepped by Advance and live on a thread, and the
 * listing of camera devices. A generated clip that changes from red to blue halfway serves as a
 * clock: the colour in the middle of a picture tells which second it came from. TakeNewer is given
 * the edition last seen and succeeds only when there is a newer picture.
 */
#include "engine/platform/camera_feed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/image.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"
#include "support/camera_video.h"

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 48, kRate = 30;

/// A second of red, then a second of blue.
std::string WriteRedThenBlue(const std::string& folder) {
  const std::string path = folder + "/camera.mp4";
  // 60 frames at 30 a second; frames 0 to 29 are red.
  support::WriteCameraVideo(path, kWidth, kHeight, kRate, 2 * kRate, [](int frame) {
    return frame < kRate ? Pixel{220, 30, 30, 255} : Pixel{30, 30, 220, 255};
  });
  return path;
}

// Needs a picture that has been filled. Pixels take four bytes with no gap between rows: for 64 by
// 48 the index is (24 * 64 + 32) * 4 = 6272.
Pixel Middle(const CameraPicture& picture) {
  const std::size_t at = (static_cast<std::size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST(CameraFeed, AVideoFileKeepsTheGamesTimeAndStartsAgainAtItsEnd) {
  const support::TemporaryData data;
  auto feed = CameraFeed::Open(WriteRedThenBlue(data.Folder()));
  ASSERT_TRUE(feed) << feed.Message();

  std::uint64_t edition = 0;
  CameraPicture picture;
  ASSERT_TRUE((*feed)->TakeNewer(edition, picture));
  EXPECT_EQ(picture.width, kWidth);
  EXPECT_EQ(picture.height, kHeight);
  // Video compression shifts colours, so the red of 220 is tested against a bound well above
  // blue's 30.
  EXPECT_GT(Middle(picture).r, 180);
  EXPECT_FALSE((*feed)->TakeNewer(edition, picture)) << "no time passed, so there is no newer picture";

  // The clip lasts 2 seconds, so 2.5 falls at 0.5 of the second round and is red again.
  const std::pair<float, bool> steps[] = {{0.5f, true}, {1.0f, false}, {1.0f, true}};  // At 0.5, 1.5 and 2.5 s.
  for (const auto& [seconds, red] : steps) {
    // Rounding in the sum may add a step, which does no harm in the middle of a colour.
    for (float passed = 0; passed < seconds; passed += 1.0f / 60) (*feed)->Advance(1.0f / 60);
    ASSERT_TRUE((*feed)->TakeNewer(edition, picture));
    EXPECT_EQ(Middle(picture).r > 180, red) << "red is expected: " << red;
    EXPECT_EQ(Middle(picture).b > 180, !red);
  }
}

TEST(CameraFeed, TheCamerasAreTheVideoDevicesInTheOrderOfTheirNumbers) {
  const support::TemporaryData data;
  const std::string folder = data.Folder();
  // Has to come before the loop below fills the folder.
  EXPECT_TRUE(CameraFeed::Devices(folder).empty()) << "a machine without a camera has none";
  EXPECT_TRUE(CameraFeed::Devices(folder + "/missing").empty());
  // Sorted as text, video10 would come before video2. Names without a number after "video" are
  // left out, and these are plain empty files, so the name decides.
  for (const char* name : {"video10", "video2", "vbi0", "videoX", "video", "video0", "media0"}) {
    ASSERT_TRUE(files::Write(folder + "/" + name, Bytes{}));
  }
  const std::vector<std::string> expected{folder + "/video0", folder + "/video2", folder + "/video10"};
  EXPECT_EQ(CameraFeed::Devices(folder), expected);
}

// A camera is read on a thread of its own; a video read the same way stands in for one.
TEST(CameraFeed, AVideoReadLiveSendsItsPicturesInItsOwnTimeAndStopsWhenClosed) {
  const support::TemporaryData data;
  auto feed = CameraFeed::OpenLive(WriteRedThenBlue(data.Folder()));
  ASSERT_TRUE(feed) << feed.Message();
  std::uint64_t edition = 0;
  CameraPicture picture;
  std::vector<bool> reds;  // Of the pictures seen, in order.
  // Polls until the first picture that isn't red, for at least 10 seconds if none comes.
  for (int poll = 0; poll < 1000 && (reds.empty() || reds.back()); ++poll) {
    if ((*feed)->TakeNewer(edition, picture)) reds.push_back(Middle(picture).r > 180);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // front() and back() on an empty vector are undefined, so the test must stop here if no picture
  // arrived.
  ASSERT_FALSE(reds.empty());
  EXPECT_TRUE(reds.front()) << "the first second is red";
  EXPECT_FALSE(reds.back()) << "the blue second follows without any call to Advance";
  EXPECT_EQ(picture.width, kWidth);
  feed->reset();  // Its thread ends, although it would go on from the top.
}

TEST(CameraFeed, WhatIsNoVideoIsRefusedWithItsName) {
  const support::TemporaryData data;
  const std::string path = data.Folder() + "/notes.txt";
  ASSERT_TRUE(files::Write(path, Bytes{'h', 'i'}));
  // A file that isn't a video, a missing file and a missing device must each fail with the source
  // named in the message.
  for (const std::string& source : {path, data.Folder() + "/missing.mp4", std::string("/dev/video-none")}) {
    const auto feed = CameraFeed::Open(source);
    ASSERT_FALSE(feed) << source;
    EXPECT_NE(feed.Message().find(source), std::string::npos) << feed.Message();
  }
}

}  // namespace
}  // namespace engine
