#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/menus/capture/recording_detail.h"

namespace game {
namespace {

constexpr float kCoarsest = 0.5f;

/// A video begun after frames of `before` seconds, whose first frames are a second each, as the first picture is slow.
RecordingDetail Begun(double before) {
  RecordingDetail detail;
  for (int frame = 0; frame < RecordingDetail::kFramesBefore; ++frame) detail.FrameBefore(before);
  detail.Begin(kCoarsest);
  for (int frame = 0; frame < RecordingDetail::kFramesUnjudged; ++frame) detail.FrameWhileRecording(1.0);
  return detail;
}

/// Recording frames for `windows` judged windows, each taking what `frameAt` says at the detail of the moment; how
/// many of them took longer than `longerThan`.
int Record(RecordingDetail& detail, int windows, const std::function<double(float)>& frameAt, double longerThan = 1) {
  int longer = 0;
  for (int frame = 0; frame < windows * RecordingDetail::kFramesJudged; ++frame) {
    const double seconds = frameAt(detail.Share());
    longer += seconds > longerThan;
    detail.FrameWhileRecording(seconds);
  }
  return longer;
}

TEST(RecordingDetail, AVideoBeginsAtTheDisplaysResolutionRisesWhereFramesHaveRoomAndFallsWhereNot) {
  RecordingDetail detail = Begun(0.010);
  EXPECT_FLOAT_EQ(detail.Share(), kCoarsest);
  for (const float share : {0.65f, 0.8f, 0.95f, 1.0f, 1.0f}) {
    Record(detail, 1, [](float) { return 0.010; });
    EXPECT_FLOAT_EQ(detail.Share(), share);
  }
  for (const float share : {0.85f, 0.7f, 0.55f, kCoarsest, kCoarsest}) {
    Record(detail, 1, [](float) { return 0.020; });
    EXPECT_FLOAT_EQ(detail.Share(), share);
  }
}

TEST(RecordingDetail, FramesWithinTheirShareHoldItAndFramesWithoutAnyBeforeLeaveItWhole) {
  RecordingDetail within = Begun(0.010);
  Record(within, 10, [](float) { return 0.012; });
  EXPECT_FLOAT_EQ(within.Share(), kCoarsest);
  EXPECT_DOUBLE_EQ(within.FrameBeforeVideo(), 0.010);

  RecordingDetail unmeasured;
  unmeasured.Begin(kCoarsest);
  Record(unmeasured, 10, [](float) { return 1.0; });
  EXPECT_FLOAT_EQ(unmeasured.Share(), 1.0f);
  for (int frame = 0; frame < RecordingDetail::kFramesBefore; ++frame) unmeasured.FrameBefore(0.010);
  unmeasured.Begin(kCoarsest);
  EXPECT_FLOAT_EQ(unmeasured.Share(), kCoarsest) << "the first measured video";
}

TEST(RecordingDetail, ALaterVideoBeginsAtThePixelsThatTheLastMeasuredOneEndedAt) {
  RecordingDetail detail = Begun(0.010);
  Record(detail, 3, [](float) { return 0.010; });
  ASSERT_FLOAT_EQ(detail.Share(), 0.95f);
  const auto beginAgain = [&detail](float coarsest) {
    for (int frame = 0; frame < RecordingDetail::kFramesBefore; ++frame) detail.FrameBefore(0.010);
    detail.Begin(coarsest);
    return detail.Share();
  };
  EXPECT_FLOAT_EQ(beginAgain(kCoarsest), 0.95f);
  Record(detail, 3, [](float) { return 0.020; });  // The first six frames of each video go unjudged.
  EXPECT_FLOAT_EQ(beginAgain(0.75f), 0.975f) << "a smaller video, of which the display is a larger share";
  Record(detail, 2, [](float) { return 0.010; });
  ASSERT_FLOAT_EQ(detail.Share(), 1.0f);
  EXPECT_FLOAT_EQ(beginAgain(kCoarsest), 2.0f / 3) << "a larger video, at the pixels of the smaller one";

  detail.Begin(kCoarsest);
  EXPECT_FLOAT_EQ(detail.Share(), 1.0f) << "nothing measured before it";
  EXPECT_FLOAT_EQ(beginAgain(kCoarsest), 2.0f / 3) << "a video that nothing measured carries nothing over";
}

TEST(RecordingDetail, FramesBeforeEndWhereTheyAreHeldUntilReleased) {
  RecordingDetail detail;
  const auto framesBefore = [&detail](double seconds) {
    for (int frame = 0; frame < RecordingDetail::kFramesBefore; ++frame) detail.FrameBefore(seconds);
  };
  framesBefore(0.010);
  detail.HoldFramesBefore();
  framesBefore(0.030);
  detail.Begin(kCoarsest);
  EXPECT_DOUBLE_EQ(detail.FrameBeforeVideo(), 0.010);

  framesBefore(0.010);
  detail.HoldFramesBefore();
  detail.ReleaseFramesBefore();
  framesBefore(0.020);
  detail.Begin(kCoarsest);
  EXPECT_DOUBLE_EQ(detail.FrameBeforeVideo(), 0.020) << "a release takes frames again";
  detail.HoldFramesBefore();
  detail.Begin(kCoarsest);
  framesBefore(0.030);
  detail.Begin(kCoarsest);
  EXPECT_DOUBLE_EQ(detail.FrameBeforeVideo(), 0.030) << "a video's beginning ends the hold";
}

// A display that waits for its refresh shows a frame after one refresh or two: a detail that does not fit in one costs
// the second at once. A rise that is taken back at once waits longer before the next, so that few frames come at half
// the rate, and the detail still finds the finest that fits.
TEST(RecordingDetail, ARiseTakenBackAtOnceWaitsLongerBeforeTheNext) {
  constexpr double kRefresh = 1.0 / 60;
  float coarsest = 1;
  const auto frameAt = [&coarsest](float share) {
    coarsest = std::min(coarsest, share);
    return share > 0.7f ? 2 * kRefresh : kRefresh;
  };
  RecordingDetail detail = Begun(kRefresh);
  Record(detail, 1, frameAt, kRefresh);
  ASSERT_FLOAT_EQ(detail.Share(), 0.65f);
  coarsest = 1;
  constexpr int kWindows = 100;
  const int late = Record(detail, kWindows, frameAt, kRefresh);
  EXPECT_LT(late, kWindows * RecordingDetail::kFramesJudged / 6);
  EXPECT_FLOAT_EQ(coarsest, 0.65f);
}

}  // namespace
}  // namespace game
