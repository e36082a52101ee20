#include "game/content/app_system.h"

#include "engine/core/enum_names.h"
#include "engine/platform/application.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/fps_viewer.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/util/store_page.h"

namespace game {

void AppSystem::Initialize() {
  _lang = GetSystemLanguage();
  AssetBundleLoader::Init();
  AssetBundleManager::SetActiveVariants({LanguageName()});
  SceneManagement::Init();
  AndroidBackKey::Init();
  // Before the log window and the meter, which give it their actions when they start.
  DebugManager::Init();
  fpsViewer::Instance();  // Measures from the first frame on, so that no scene reads a meter that has only just begun.
}

TextData::Language AppSystem::GetSystemLanguage() {
  return engine::Application::Language() == "ja" ? TextData::Language::jp : TextData::Language::en;
}

std::string AppSystem::LanguageName() { return std::string(engine::EnumName(_lang)); }

void AppSystem::RequestReview(engine::Action onFinished) {
  AskYesNo(TextData::GetText("RequestReview"), engine::Unowned([onFinished](bool yes) {
             if (yes) OpenStorePage();
             onFinished();
           }));
}

}  // namespace game
