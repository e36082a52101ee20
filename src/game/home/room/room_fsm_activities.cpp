#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/home/room/room_fsm.h"

namespace game {

void RoomFSM::OpenTemplate(const std::string& bundle, const std::string& asset,
                           engine::Callback<void(const engine::Template&)> open) {
  AssetBundleLoader::LoadAssetAsync<engine::Template>(
      bundle, asset, Bind([this, open](TemplatePtr loaded) { loaded ? open(*loaded) : ReturnToMenu(); }));
}

void RoomFSM::InitMeal() { DispNotThereYet(); }

void RoomFSM::InitWater() { DispNotThereYet(); }

}  // namespace game
