#include "playtest/script.h"

#include "playtest/text_match.h"

namespace playtest {
namespace {

TEST(Script, ReadsTargetsDefaultsAndBlocks) {
  const auto script = ParseScript("if no \"Good #1 dog\"  # why\n drag @Ball 10,20.5\nelse\n clock -1h30m\nend\n", "a");
  ASSERT_TRUE(script) << script.Message();
  const Script& steps = *script;
  EXPECT_TRUE(steps[0].negated);
  EXPECT_EQ(steps[0].targets[0].name, "Good #1 dog");
  EXPECT_EQ(steps[0].partner, 2u);
  EXPECT_EQ(steps[1].targets[1].point, engine::Vec2(10, 20.5));
  EXPECT_EQ(steps[1].numbers[0], 0.5);
  EXPECT_EQ(steps[2].partner, 4u);
  EXPECT_EQ(steps[3].numbers[0], -5400);
}

TEST(Script, ReadsABodyThatTurnsToSomething) {
  const auto script = ParseScript("until /Nose>/Statue 60\nif no /Nose>player\nend\n", "a");
  ASSERT_TRUE(script) << script.Message();
  const Target& statue = (*script)[0].targets[0];
  EXPECT_EQ(statue.kind, Target::Kind::Facing);
  EXPECT_EQ(statue.Who(), "/Nose");
  EXPECT_EQ(statue.What(), "/Statue");
  EXPECT_EQ((*script)[1].targets[0].What(), "player");
}

TEST(Script, NamesTheLineThatItCannotRead) {
  for (const std::string line :
       {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap Decide", "tap \"open", "clock 9", "seed", "seed -1",
        "repeat 2", "end", "else", "include absent.txt", "changed /Points", "until /Nose>tree", "until />player"}) {
    const auto script = ParseScript("# A journey\n" + line, "a");
    ASSERT_FALSE(script) << line;
    EXPECT_THAT(script.Message(), testing::StartsWith("a:2: " + line));
  }
}

TEST(Script, AChangeIsMeasuredFromTheLastNoteOfItsTarget) {
  const auto script =
      ParseScript("note /Points\nnote /Tickets\nnote /Points\nchanged no /Points\nchanged /Tickets 2\n", "a");
  ASSERT_TRUE(script) << script.Message();
  EXPECT_EQ((*script)[3].partner, 2u);
  EXPECT_TRUE((*script)[3].negated);
  EXPECT_EQ((*script)[4].partner, 1u);
  EXPECT_EQ((*script)[4].numbers[0], 2);

  const auto unnoted = ParseScript("note /Tickets\nchanged /Points\n", "a");
  ASSERT_FALSE(unnoted);
  EXPECT_THAT(unnoted.Message(), testing::StartsWith("a:2: changed /Points"));
}

TEST(Script, ATextIdMatchesItsTextWithThePlaceholdersFilled) {
  EXPECT_TRUE(FitsPattern("Give Mochi 3 treats?", "Give {0} {1:d} treats?"));
  EXPECT_FALSE(FitsPattern("Give Mochi 3 toys?", "Give {0} {1:d} treats?"));
  EXPECT_FALSE(FitsPattern("Yes please", "Yes"));
}

}  // namespace
}  // namespace playtest
