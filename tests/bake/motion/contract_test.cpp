/*
 * Loads the baked pet graph, confirms that it has no breaches, then damages it in two ways and
 * expects both to be reported in a single text.
 */
#include "bake/motion/contract.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_assets.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "support/baked_content.h"

namespace bake {
namespace {

TEST(MotionContract, FindsADeadEndAndASkippedMotion) {
  const support::BakedContent content;
  // The graph is held by value, so the edits below leave the loaded asset alone.
  engine::graph::Graph graph = game::AssetBundleLoader::LoadAsset<engine::AnimatorGraph>("pet_motion", "Pet")->Data();
  EXPECT_EQ(FindContractBreaches(graph), "");

  engine::graph::Layer& base = graph.layers.front();
  // Without transitions the state can no longer be left.
  base.states[base.FindState("Sit_Beg_Idle")].transitions.clear();
  // Only the road from Idle to its shake is removed, so the other motions still start from there.
  std::erase_if(base.states[base.FindState("Idle")].transitions,
                [&](const engine::graph::Transition& road) { return road.to == base.FindState("Idle_Shake"); });
  EXPECT_THAT(FindContractBreaches(graph),
              testing::AllOf(testing::HasSubstr(R"("ToIdle" does not lead from "Sit_Beg_Idle")"),
                             testing::HasSubstr(R"("Shake" plays nothing in "Idle")")));
}

}  // namespace
}  // namespace bake
