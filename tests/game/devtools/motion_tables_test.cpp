#include <gtest/gtest.h>

#include <regex>

#include "game/devtools/authoring/catch_object_data_collection.h"
#include "game/pet/pet_fixture.h"

namespace game::devtools {
namespace {

using Rows = ShibaDogDatas;

/// The tool run on the baked Shiba, as a developer runs it, and its tables against the ones that the game moves by.
/// A walk may drift by 3% of its speed, and a jump by the height that the jump lookups allow.
class MotionTables : public PetTest {};

/// The numbers of each row of a printed table, in order.
std::vector<std::vector<std::string>> RowsOf(const std::string& printed, const std::regex& row) {
  std::vector<std::vector<std::string>> rows;
  for (auto match = std::sregex_iterator(printed.begin(), printed.end(), row); match != std::sregex_iterator();
       ++match) {
    rows.emplace_back(match->begin() + 1, match->end());
  }
  return rows;
}

TEST_F(MotionTables, TheMeasuredGaitsAndJumpsMatchTheTablesOfTheGame) {
  engine::Node& pet = MakePet();
  auto& tool = engine::Node::Create("Tool").Add<CatchObjectDataCollection>();
  tool.TargetAnimal = &pet;
  ASSERT_TRUE(support::RunUntil([&] { return tool.IsFinished(); }, 600));

  // What the developer copies into the game is the printed text, so that is what is held to the game's tables.
  const std::vector<std::string> printed = tool.OutputLog();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_TRUE(printed[0].starts_with("static protected List<WalkData> m_WalkData = new List<WalkData>() {\n"));
  EXPECT_EQ(std::ranges::count(printed[0], '\n'), 1 + 18 + 1 + 1);  // The header, 18 full lines, the last, the footer.
  EXPECT_TRUE(printed[0].ends_with("),\n};\n")) << printed[0];

  const auto walks = RowsOf(printed[0], std::regex(R"(\tnew WalkData\((-?\d+\.\d{3})f,(true|false)\),)"));
  ASSERT_EQ(walks.size(), Rows::m_WalkData.size()) << printed[0];
  for (std::size_t row = 0; row < walks.size(); ++row) {
    const Rows::WalkData& game = Rows::m_WalkData[row];
    EXPECT_NEAR(std::stof(walks[row][0]), game.speed, 0.03f * game.speed + 0.005f) << "Row " << row;
    EXPECT_EQ(walks[row][1] == "true", game.enabled) << "Row " << row;
  }

  const std::regex jumpRow(R"(\tnew JumpData\((-?\d+\.\d{3})f,(-?\d+\.\d{3})f,(-?\d+\.\d{3})f,(-?\d+\.\d{3})f\),\n)");
  const auto compare = [&](const std::string& text, const char* header, std::span<const Rows::JumpData> table) {
    EXPECT_TRUE(text.starts_with(header)) << text;
    EXPECT_TRUE(text.ends_with("f),\n};\n")) << text;
    const auto jumps = RowsOf(text, jumpRow);
    ASSERT_EQ(jumps.size(), table.size()) << text;
    for (std::size_t row = 0; row < table.size(); ++row) {
      EXPECT_EQ(jumps[row][0], engine::Format("{0:f3}", table[row].value)) << text;
      EXPECT_NEAR(std::stof(jumps[row][1]), table[row].time, 2 * engine::Time::kFrameSeconds) << text;
      EXPECT_NEAR(std::stof(jumps[row][2]), table[row].range, Rows::_allowArea) << text;
      EXPECT_NEAR(std::stof(jumps[row][3]), table[row].height, Rows::_allowArea) << text;
    }
  };
  compare(printed[1], "static protected List<JumpData> m_PounceData = new List<JumpData>() {\n", Rows::m_PounceData);
  compare(printed[2], "static protected List<JumpData> m_JumpData = new List<JumpData>() {\n", Rows::m_JumpData);
}

TEST_F(MotionTables, TheJumpsAloneWaitForTheStagesThatAreSkippedAndPrintOneTable) {
  engine::Node& pet = MakePet();
  auto& tool = engine::Node::Create("Tool").Add<CatchObjectDataCollection>();
  tool.TargetAnimal = &pet;
  tool.WalkCollection = tool.PounceCollection = tool.TurnCollection = false;
  const auto jumping = [&pet] { return pet.GetInChildren<engine::Animator>()->IsInState("JumpHigh"); };

  // The walk's and the pounce's waits of two seconds each come first.
  support::RunSeconds(3.8f);
  EXPECT_FALSE(jumping());
  EXPECT_TRUE(tool.Jumps().empty());
  EXPECT_TRUE(support::RunUntil(jumping, 1));

  ASSERT_TRUE(support::RunUntil([&] { return tool.Jumps().size() == Rows::m_JumpData.size(); }, 120));
  const double lastJump = engine::Time::Now();
  ASSERT_TRUE(support::RunUntil([&] { return tool.IsFinished(); }, 10));
  // The pause after a jump, and the waits of the jump's stage and of the skipped turn.
  EXPECT_NEAR(engine::Time::Now() - lastJump, 1 + 2 + 2, 0.1);
  const std::vector<std::string> printed = tool.OutputLog();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(printed[0].starts_with("static protected List<JumpData> m_JumpData")) << printed[0];
  EXPECT_EQ(std::ranges::count(printed[0], '\n'), 1 + 11 + 1) << printed[0];
  EXPECT_TRUE(tool.Walks().empty());
}

}  // namespace
}  // namespace game::devtools
