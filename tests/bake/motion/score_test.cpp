/*
 * Reads small motion scores written out in the tests, then checks the sampled controls and the
 * opening words of each refusal.
 */
#include "bake/motion/score.h"

#include <gmock/gmock.h>

#include "bake/motion/take.h"

namespace bake {
namespace {

TEST(Score, KeysBuildOnEachOtherAndACopyIsMirrored) {
  ScoreBook book;
  ASSERT_TRUE(book.Read("a.motion", R"(
    pose low  crouch 0.5 0.25
      head 10 20
    clip Nod 1 low
      0.25  head+ 5 _ 3  lf.up 4   # A comment.
      0.75  jaw 1
    copy NodLeft of Nod mirrored)"));

  // Frame 2 falls halfway between the keys at 0.25 and 0.75, so the jaw is at 0.5 on its way from
  // 0 to 1.
  const Take take = SampleScore(*book.Find("NodLeft"), 1, 4);
  const Controls& middle = take.frames[2];
  // `head+` adds to the pose: 10 + 5, 20 kept by `_`, and 0 + 3. Mirroring negates the last two
  // and moves `lf` to the right.
  EXPECT_EQ(middle.Triple(Control::HeadPitch), engine::Vec3(15, -20, -3));
  EXPECT_EQ(middle(Leg::RightFore, Paw::Up), 4);
  EXPECT_EQ(middle[Control::CrouchHind], 0.25f);
  EXPECT_EQ(middle[Control::Jaw], 0.5f);
}

TEST(Score, MistakesAreRefusedByLine) {
  // A pose cannot name itself, and blank lines count towards the line number.
  const std::pair<const char*, const char*> cases[] = {
      {"pose a  haed 3", "a.motion:1: \"haed\" is neither"},
      {"pose a  jaw 1 2", "a.motion:1: \"2\" is neither"},
      {"pose a  a", "a.motion:1: \"a\" is neither"},
      {"clip A 1\n 0.5 jaw 1\n 0.4 jaw 0", "a.motion:3: keys must rise"},
      {"clip A 1\n wave head 3 2", "a.motion:2: \"head\" is not a single control"},
      {"clip A 1\n\nclip A 2", "a.motion:3: there is a clip \"A\" already"},
      {"clip A 1\n wobble", "a.motion:2: \"wobble\" is not expected"},
      {"copy B of A", "a.motion:1: \"copy NAME of CLIP\" needs"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(ScoreBook().Read("a.motion", text).Message(), testing::StartsWith(message));
  }
}

}  // namespace
}  // namespace bake
