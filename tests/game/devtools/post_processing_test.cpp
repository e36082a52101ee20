/*
 * Applies the post-processing operations to a volume and a layer on bare nodes and reads the
 * effects back. Each operation is found by the name of a record's field and receives the record
 * before and after a change. The tests tell plain values, which override an effect's setting, from
 * switches, which may first have to add the effect.
 */
#include <gtest/gtest.h>

#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"
#include "game/devtools/filter/post_processing_control.h"

namespace game::devtools {
namespace {

class PostProcessing : public testing::Test {
 protected:
  PostProcessing() {
    volume = engine::Node::Create("Effects").Add<PostProcessingVolume>();
    layer = engine::Node::Create("Camera").Add<PostProcessingLayer>();
  }
  // Runs even when an assertion ends a test early, so the nodes do not reach the next test.
  ~PostProcessing() override { engine::ShutDown(); }

  static void Apply(std::string_view field, const PostProcessingControlParam& old,
                    const PostProcessingControlParam& now) {
    const auto* operation = PostProcessingControl::Find(std::string("OnChanged_") + std::string(field));
    // A failure here leaves only this helper; the test that called it goes on.
    ASSERT_NE(operation, nullptr) << field;
    (*operation)(old, now);
  }

  engine::Ref<PostProcessingVolume> volume;
  engine::Ref<PostProcessingLayer> layer;
};

TEST_F(PostProcessing, ApplyingAnUnchangedRecordChangesNoValue) {
  volume->profile.bloom.emplace().intensity.value = 3;
  volume->profile.depthOfField.emplace().focusDistance.value = 1.5f;
  layer->settings.taaSharpness = 0.4f;
  PostProcessingControlParam record;
  record.Init();
  ASSERT_EQ(PostProcessingControl::Operations().size(), 33u);
  // The same record is passed as old and new, so no operation has a change to carry over.
  for (const auto& [name, operation] : PostProcessingControl::Operations()) operation(record, record);
  EXPECT_EQ(volume->profile.bloom->intensity.value, 3);
  EXPECT_EQ(volume->profile.depthOfField->focusDistance.value, 1.5f);
  EXPECT_TRUE(volume->profile.autoExposure);  // A switch adds an effect that the profile lacks, whatever its value.
  EXPECT_EQ(layer->settings.taaSharpness, 0.4f);
}

TEST_F(PostProcessing, AValueOverridesAndASwitchAddsAMissingEffectFirst) {
  volume->profile.bloom.emplace();
  PostProcessingControlParam old;
  old.Init();
  PostProcessingControlParam now = old;
  now.bloomAnamorphicRatio = 0.5f;
  Apply("bloomAnamorphicRatio", old, now);
  EXPECT_EQ(volume->profile.bloom->anamorphicRatio.value, 0.5f);
  EXPECT_TRUE(volume->profile.bloom->anamorphicRatio.overrideState);

  now.depthOfField = false;
  Apply("depthOfField", old, now);
  ASSERT_TRUE(volume->profile.depthOfField);
  EXPECT_TRUE(volume->profile.depthOfField->active);  // Added with its defaults; the value waits for the next call.
  // The old record is untouched, so the same change is offered again, and now there is an effect
  // to take it.
  Apply("depthOfField", old, now);
  EXPECT_FALSE(volume->profile.depthOfField->active);

  now.ambientOcculusion = true;
  // The name follows the record's spelling, which differs from that of the profile's
  // ambientOcclusion. One call is enough to set the mode here, where depth of field took two.
  Apply("ambientOcculusion", old, now);
  EXPECT_EQ(volume->profile.ambientOcclusion->mode.value, 1);
  EXPECT_TRUE(volume->profile.ambientOcclusion->mode.overrideState);
}

}  // namespace
}  // namespace game::devtools
