#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

/// The sky, clouds and hills of the hour stand all round an outdoor scene. Each scene's camera, where the scene puts
/// it, looks one way: it must leave some of them out and still draw the rest.
TEST(OutdoorScenery, TheHoursSkyBehindTheCameraIsLeftOutAndTheRestDrawn) {
  const support::BakedContent content;
  const std::pair<const char*, const char*> scenes[] = {{"scene_walkway_noon", "walkWay_noon"},
                                                        {"scene_discdockstage_noon", "discdockStage_noon"},
                                                        {"scene_discdockgame_noon", "discdockGame_noon"}};
  for (const auto& [bundle, name] : scenes) {
    const auto layout = AssetBundleLoader::LoadAsset<engine::SceneLayout>(bundle, name);
    ASSERT_TRUE(layout) << name;
    engine::Scenes::Load(name, layout, engine::SceneMode::Single);
    support::RunFrames(1);
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Ref<engine::Node> daylight = engine::Scenes::Find("Daylight");
    ASSERT_TRUE(camera && daylight) << name;

    engine::DrawList list;
    const engine::Node& eye = camera->GetNode();
    list.Begin({.cameraToWorld = engine::Compose(eye.Position(), eye.Rotation(), engine::Vec3(1.0f)),
                .projection = glm::perspectiveLH_NO(camera->fieldOfView * engine::kDegToRad, 540.0f / 960.0f,
                                                    camera->nearClip, camera->farClip)});
    int seen = 0, unseen = 0;
    for (const engine::Ref<engine::Renderer>& renderer : daylight->GetAllInChildren<engine::Renderer>()) {
      ++(list.Sees(renderer->WorldBounds()) ? seen : unseen);
    }
    EXPECT_GT(seen, 0) << name;
    EXPECT_GT(unseen, 0) << name;
  }
}

}  // namespace
}  // namespace game
