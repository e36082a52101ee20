/*
 * Gives a test a data folder of its own and, on top of that, the game's static data. TemporaryData
 * is the base, so its folder and lockstep are in force before BakedContent loads anything, and
 * they are undone last.
 */
#include "support/baked_content.h"

#include <cstdlib>
#include <filesystem>

#include "built/built.h"
#include "engine/platform/background_task.h"
#include "engine/platform/folders.h"
#include "engine/runtime/frame_loop.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/content/params/stencils_parameter_manager.h"

namespace support {

using namespace game;

TemporaryData::TemporaryData() : _folder(std::filesystem::temp_directory_path() / "trellowin-test-XXXXXX") {
  // mkdtemp writes the unique name over the X's in place, so `_folder` holds the real path from
  // here on.
  if (!mkdtemp(_folder.data())) engine::Fatal("Cannot create {0}", _folder);
  engine::Folders::UseOnly(_folder);
  engine::BackgroundTask::SetLockstep(true);
}

TemporaryData::~TemporaryData() {
  engine::ShutDown();
  std::error_code ignored;
  // The overload with an error code does not throw on a file system error, which would end the
  // program from within a destructor.
  std::filesystem::remove_all(_folder, ignored);
}

BakedContent::BakedContent(TextData::Language language) {
  AssetBundleLoader::Init();
  if (!AssetBundleManager::IsLoadedManifest()) engine::Fatal("There is no baked content: build the target \"content\"");
  const std::string everyBundle = built::BundlesFolder();
  // Every bundle name gets the same folder as its answer.
  AssetBundleManager::AddLocationOverride([everyBundle](const std::string&) { return everyBundle; });
  AssetBundleManager::SetActiveVariants({std::string(engine::EnumName(language))});

  TextData::Init(language, *AssetBundleLoader::LoadAsset<TextParamSO>("text_param", "TextParam"));
  GameParam::LoadBuiltInParams();
  GameParam::LoadParams({}, /*async=*/false);
  GameParam::TutorialParam().Init(language);
  CStencilsParameterManager::LoadParameters();
  Master::InitAll(language, {}, /*async=*/false);
}

}  // namespace support
