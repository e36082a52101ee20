/*
 * Checks how a playing source reaches the two ears by reading the captured mix. Helpers build a
 * camera node and a looping source, and the tests move or remove these, step frames through
 * EarsAfter and compare left with right. Since the clip holds one constant level, differences
 * between readings come from gain and pan, not from the place reached in the clip. The last test
 * counts heap allocations frame by frame and reads the ears at its end.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr float kLoudness = 0.5f;

/// Each ear's share of the last sample of the next frames' mix.
Vec2 EarsAfter(float seconds) {
  // Capturing must be on before the frames run, and it stays on afterwards. Dividing by the clip's
  // level makes 1 mean that an ear hears the clip unweakened.
  Mixer::SetCapturing(true);
  support::RunSeconds(seconds);
  const std::vector<float> mix = Mixer::TakeCaptured();
  return Vec2(mix.end()[-2], mix.end()[-1]) / kLoudness;
}

Node& Eye(std::string name, Vec3 at, float heading) {
  Node& eye = Node::Create(std::move(name));
  eye.SetTag("MainCamera");
  eye.SetPosition(at);
  eye.SetRotation(Euler(0, heading, 0));
  eye.Add<Camera>();
  return eye;
}

AudioSource& Pet() {
  auto& source = Node::Create("Pet").Add<AudioSource>();
  source.clip = AudioClip::FromSamples(std::vector(800, kLoudness), 1, 8000);
  source.loop = true;
  source.spatialBlend = 1;
  source.Play();
  return source;
}

// The camera looks along x, so its right hand lies towards -z: a mix that pans by the world's axes fails here.
TEST(SpatialSound, IsHeardFromTheMainCameraOnItsOwnSideEvenBehindAndSofterButClearFurtherOff) {
  Eye("Eye", {1, 1.3f, 0}, 90);
  AudioSource& pet = Pet();
  struct Case {
    const char* where;
    Vec3 at;
    int louder;  ///< 0 left, 1 right, -1 neither.
  };
  const Case cases[] = {{"ahead", {2, 0, 0}, -1},
                        {"ahead on the left", {2, 0, 1}, 0},
                        {"ahead on the right", {2, 0, -1}, 1},
                        {"behind on the left", {-0.3f, 0.8f, 1.2f}, 0},
                        {"behind on the right", {-0.3f, 0.8f, -1.2f}, 1},
                        {"right behind", {-0.5f, 1.3f, 0}, -1}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.where);
    pet.GetNode().SetPosition(each.at);
    const Vec2 ears = EarsAfter(0.1f);
    EXPECT_NEAR(std::max(ears.x, ears.y), 1, 0.01f) << "close by, the nearer ear hears it whole";
    if (each.louder < 0) {
      EXPECT_NEAR(ears.x, ears.y, 0.01f);
    } else {
      // With louder = 0 this asks that ears[1] stay below 0.85 of ears[0]; with 1 the two swap.
      EXPECT_LT(ears[1 - each.louder], ears[each.louder] * 0.85f);
    }
  }

  // From one end of the room to the other, at the height of the floor.
  float last = 1;
  for (const float ahead : {4.0f, 6.0f, 9.0f}) {
    // The camera stands at x = 1, so the pet goes to x = 5, 7 and 10.
    pet.GetNode().SetPosition({1 + ahead, 0, 0});
    const Vec2 ears = EarsAfter(0.1f);
    EXPECT_LT(ears.x, last * 0.95f) << ahead << " m";
    EXPECT_GT(ears.x, 0.4f) << ahead << " m away it is still clearly heard";
    last = ears.x;
  }
}

TEST(SpatialSound, FollowsTheCameraThatDrawsAndIsHeardEvenlyOnceThereIsNone) {
  Node& room = Eye("Room", {0, 1, 0}, 0);
  Node& closeUp = Eye("Close-up", {0, 1, 2}, 180);
  AudioSource& pet = Pet();
  // This spot tells the cameras apart: Room looks along z and has it on the right, Close-up looks
  // along -z and has it on the left.
  pet.GetNode().SetPosition({1, 0, 1});
  const Vec2 fromTheRoom = EarsAfter(0.1f);
  EXPECT_GT(fromTheRoom.y, fromTheRoom.x) << "the oldest main camera listens";

  Destroy(room);
  const Vec2 fromTheCloseUp = EarsAfter(0.1f);
  EXPECT_GT(fromTheCloseUp.x, fromTheCloseUp.y) << "the next takes over from one that is gone";

  closeUp.SetActive(false);
  const Vec2 fromNowhere = EarsAfter(0.1f);
  EXPECT_NEAR(fromNowhere.x, 1, 0.01f);
  EXPECT_NEAR(fromNowhere.y, 1, 0.01f);
}

// The feet of a running pet play several one-shots a second.
TEST(OneShots, AskNothingOfTheHeapOnceAsManyAsPlayAtOnceHaveComeAndGone) {
  // EarsAfter leaves capturing on, so a test that ran before may have done so too.
  Mixer::SetCapturing(false);
  AudioSource& feet = Node::Create("Feet").Add<AudioSource>();
  const auto step = AudioClip::FromSamples(std::vector(800, kLoudness), 1, 8000);  // A tenth of a second.
  const auto framesAllocating = [&](int frames) {
    int allocating = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // Read before the shot starts, so that both PlayOneShot and the frame count.
      const std::size_t before = support::AllocationCount();
      if (frame % 4 == 0) feet.PlayOneShot(step);
      StepFrame();
      allocating += support::AllocationCount() != before;
    }
    return allocating;
  };
  // The first 15 shots may allocate; the 30 that follow may not.
  framesAllocating(60);
  EXPECT_EQ(framesAllocating(120), 0);

  feet.Stop();
  // Lets the remaining shots end, since overlapping voices would add up to more than 1.
  support::RunSeconds(0.2f);
  feet.PlayOneShot(step);
  // Half the clip's length, so the last sample still falls inside it.
  const Vec2 ears = EarsAfter(0.05f);
  EXPECT_NEAR(ears.x, 1, 0.01f) << "a voice made where one was before plays its clip whole";
  EXPECT_NEAR(ears.y, 1, 0.01f);
}

}  // namespace
}  // namespace engine
