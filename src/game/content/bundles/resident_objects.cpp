/*
 * Loads a fixed table of templates and three effects in one batch, and returns a second action
 * that instantiates the templates. The effects land in static slots; the templates land in one
 * shared array.
 */
#include "game/content/bundles/resident_objects.h"

#include <array>

#include "engine/scene/template.h"
#include "game/content/bundles/required_assets.h"

namespace game {
namespace {

constexpr std::pair<const char*, const char*> kResidents[] = {
    {"ui_common", "UICommon"},
    {"uiloading", "UILoading"},
    {"push_notification", "PushNotification"},
    {"settings_prefab", "SettingsPrefab"},
    {"voice_recognition", "VoiceRecognitionStatic"},
};
constexpr char kEffectBundle[] = "on_memory";

}  // namespace

engine::Action LoadFixedBundle(engine::Action on_loaded, bool async) {
  // The batch writes through references to these slots, so the completion and the returned action
  // each hold the array.
  const auto templates = std::make_shared<std::array<std::shared_ptr<engine::Template>, std::size(kResidents)>>();
  RequiredAssets batch(async);
  for (size_t i = 0; i < templates->size(); ++i) batch.Load(kResidents[i].first, kResidents[i].second, (*templates)[i]);
  batch.Load(kEffectBundle, "ef_expHeart_S", ResidentEffects::_expS);
  batch.Load(kEffectBundle, "ef_expHeart_L", ResidentEffects::_expL);
  batch.Load(kEffectBundle, "ef_levelUp", ResidentEffects::_lvUp);
  batch.Start(engine::Unowned([slotsKeptAlive = templates, on_loaded] { on_loaded(); }));

  return engine::Unowned([templates] {
    for (const auto& resident : *templates) {
      // Empty slots are skipped, so a run before the load has filled them creates nothing for
      // them.
      if (resident) engine::Instantiate(*resident).KeepAcrossScenes();
    }
  });
}

}  // namespace game
