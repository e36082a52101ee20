#include <gtest/gtest.h>

#include "game/devtools/authoring/catch_object_data_collection.h"
#include "game/pet/pet_fixture.h"

namespace game::devtools {
namespace {

using Rows = ShibaDogDatas;

/// The tool run on the baked Shiba, as a developer runs it, and its tables against the ones that the game moves by.
/// A walk may drift by 3% of its speed, and a jump by the height that the jump lookups allow.
class MotionTables : public PetTest {};

TEST_F(MotionTables, TheMeasuredGaitsAndJumpsMatchTheTablesOfTheGame) {
  engine::Node& pet = MakePet();
  auto& tool = engine::Node::Create("Tool").Add<CatchObjectDataCollection>();
  tool.TargetAnimal = &pet;
  ASSERT_TRUE(support::RunUntil([&] { return tool.IsFinished(); }, 600));

  ASSERT_EQ(tool.Walks().size(), Rows::m_WalkData.size());
  for (std::size_t row = 0; row < Rows::m_WalkData.size(); ++row) {
    const auto& [value, measured] = tool.Walks()[row];
    EXPECT_NEAR(measured.speed, Rows::m_WalkData[row].speed, 0.03f * Rows::m_WalkData[row].speed + 0.005f)
        << "Speed " << value;
    EXPECT_EQ(measured.enabled, Rows::m_WalkData[row].enabled) << "Speed " << value;
  }
  const auto compare = [](const CatchObjectDataCollection::JumpRows& measured, std::span<const Rows::JumpData> table) {
    ASSERT_EQ(measured.size(), table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
      const Rows::JumpData& got = measured[row].second;
      EXPECT_NEAR(got.height, table[row].height, Rows::_allowArea) << measured[row].first;
      EXPECT_NEAR(got.range, table[row].range, Rows::_allowArea) << measured[row].first;
      EXPECT_NEAR(got.time, table[row].time, 2 * engine::Time::kFrameSeconds) << measured[row].first;
    }
  };
  compare(tool.Pounces(), Rows::m_PounceData);
  compare(tool.Jumps(), Rows::m_JumpData);

  const std::vector<std::string> printed = tool.OutputLog();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(std::ranges::count(printed[0], '\n'), 1 + 18 + 1 + 1);  // The header, 18 full lines, the last, the footer.
  EXPECT_TRUE(printed[1].starts_with("static protected List<JumpData> m_PounceData")) << printed[1];
}

}  // namespace
}  // namespace game::devtools
