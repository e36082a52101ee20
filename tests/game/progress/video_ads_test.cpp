/*
 * Plays the part of the ad service by hand: requests go in through the static call, the tests fire
 * the listener's callbacks, and the answers and the service's call log are compared. Nothing loads
 * or shows unless a test says so, which makes the waiting states visible.
 */
#include "game/progress/adverts/video_ads.h"

#include <gtest/gtest.h>

#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;
using State = AdListener::ShowCompletionState;

/// Notes what it is asked; the test answers in its place.
class SilentService final : public AdService {
 public:
  bool IsSupported() const override { return true; }
  void Initialize(const std::string&, bool, AdListener&) override {}
  void Load(const std::string& unit, AdListener&) override { calls.push_back("load " + unit); }
  void Show(const std::string& unit, AdListener&) override { calls.push_back("show " + unit); }

  Calls calls;
};

class VideoAds : public testing::Test {
 protected:
  ~VideoAds() override { engine::ShutDown(); }

  void Request() {
    CVideoAds::ShowRewardedVideoAd(engine::Unowned([this](bool watched) { _answers.push_back(watched); }));
  }

  // Members are initialised in this order: the node has to exist before its components, and the
  // service is in place before CVideoAds is added.
  engine::Node& _node = engine::Node::Create("Adverts");
  SilentService& _service = _node.Add<SilentService>();
  CVideoAds& _ads = _node.Add<CVideoAds>();
  std::vector<bool> _answers;
};

TEST_F(VideoAds, ARequestWaitsForItsLoadAndASecondIsTurnedAway) {
  _ads.OnInitializationComplete();
  Request();
  Request();
  // The one answer so far belongs to the second request; the first still waits for its ad.
  EXPECT_EQ(_answers, std::vector({false}));

  _ads.OnAdLoaded("video");
  _ads.OnAdLoaded("rewardedVideo");
  _ads.OnShowComplete("rewardedVideo", State::Completed);
  EXPECT_EQ(_answers, std::vector({false, true}));
  EXPECT_EQ(_service.calls, Calls({"load video", "load rewardedVideo", "show rewardedVideo", "load rewardedVideo"}));
}

TEST_F(VideoAds, EveryFailureEndsTheRequest) {
  Request();
  _ads.OnAdFailedToLoad("rewardedVideo");
  Request();
  EXPECT_EQ(_service.calls, Calls({"load rewardedVideo"})) << "a unit that failed is tried again";
  _ads.OnAdLoaded("rewardedVideo");
  _ads.OnShowFailure("rewardedVideo");
  Request();
  _ads.OnInitializationFailed();
  Request();
  // Four requests, four refusals: a failed load, a failed show and a failed initialisation all
  // release the waiting callback, and a request made after the last of these is not left hanging.
  EXPECT_EQ(_answers, std::vector(4, false));
}

}  // namespace
}  // namespace game
