/*
 * Prepares what the menu tests share: a fixed clock, fresh save data with a profile played for a
 * day, the back key and the common interface. ShowMainMenu then sets up the menu and waits until
 * it can be tapped.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/menus/main_menu/menu_controller.h"
#include "support/baked_content.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace game {

/// A player with a dog, and the popups, but no room.
class MenuFixture : public testing::Test, public engine::Object {
 protected:
  MenuFixture() {
    // Fixed, so that nothing that depends on the date or hour varies between runs.
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    SaveData::Init();
    support::PlayProfile({.days = 1});
    AndroidBackKey::Init();
    Show("ui_common", "UICommon");
  }

  static engine::Node& Show(const char* bundle, const char* name) {
    return Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>(bundle, name));
  }

  /// As the room does.
  MenuController& ShowMainMenu() {
    MenuController& menu = *Show("ui_main_menu", "UIMainMenu").Get<MenuController>();
    menu.InitPetInfo(1);
    menu.InitMenuWindow();
    menu.UpdateAnimalStatus();
    _player.Wait(0.5);
    return menu;
  }

  // Built in this order before the constructor's body, which already loads from the bundles.
  support::BakedContent _content;
  support::InterfaceStage _stage;
  playtest::Player _player;
};

}  // namespace game
