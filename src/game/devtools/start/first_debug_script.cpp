#include "build_settings.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/content/app_system.h"
#include "game/content/download/content_paths.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/start/first_debug_files.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/files/save_data.h"
#include "game/save/transfer/migration_work.h"

namespace game::devtools {
namespace {

namespace files = engine::files;
using Files = FirstDebugFiles;

constexpr const char* kLanguages[] = {"jp", "en", "han", "fr", "it", "de", "es", "ko", "pt", "tr"};

/// The scene from which a developer starts the game: it keeps a spare copy of the saves, deletes or restores them,
/// overrides the content's build and version, switches split downloads off, clears the content and sets the frame
/// rate. Its start button begins the game from its title, reading the saves as they now are.
class FirstDebugScript final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Debug start", "Start the game", Bind(&FirstDebugScript::startGame));
    panel.NextRow();
    const auto buildTime = files::ReadText(engine::Folders::Packaged + "/build.save", 256);
    panel.Label(buildTime ? "Built " + *buildTime : "Built not found", 700);
    panel.Label(std::string("ver ") + build_settings::kVersion);
    panel.NextRow();

    _delete = &panel.Button("Delete saves and content", Bind(&FirstDebugScript::DeleteAll), 520);
    _dummy = &panel.Button("Keep a spare copy", Bind(&FirstDebugScript::MakeSpare), 520);
    _restore = &panel.Button("Put the spare copy back", Bind(&FirstDebugScript::RestoreSpare), 520);
    panel.NextRow();

    std::string languages = "Languages";
    for (const char* language : kLanguages) {
      languages +=
          language == AppSystem::LanguageName() ? std::string("  [") + language + "]" : std::string("  ") + language;
    }
    panel.Label(languages);
    panel.NextRow();

    const auto builtIn = LoadAssetVersionConfig();
    _builtInBuild = builtIn ? builtIn->buildName : "";
    _builtInRom = builtIn ? builtIn->targetVersion : "";
    _overrides = Files::LoadAssetBundleOverrideConfig();
    panel.Label("Content build " + _builtInBuild, 520);
    _buildInput = &panel.Field();
    panel.Label("Program version " + _builtInRom, 520);
    _romInput = &panel.Field();
    UpdateAssetBundleUI();
    _buildInput->onValueChanged.Add(Bind([this](const std::string& text) {
      engine::LogInfo("onEdit BuildNameInput");
      Edit(_overrides.buildName, text, _builtInBuild);
    }));
    _romInput->onValueChanged.Add(
        Bind([this](const std::string& text) { Edit(_overrides.targetRomVersion, text, _builtInRom); }));

    _split = &panel.Button("", Bind(&FirstDebugScript::ToggleSplit), 520);
    panel.Button("Clear the content", Bind([] { DownloadAssetBundleUtils::DeleteAllCache(); }), 520);
    panel.NextRow();

    panel.Label("Frames a second", 300);
    _fpsInput = &panel.Field(200);
    _fpsInput->SetText(std::to_string(engine::Time::TargetFrameRate()));
    panel.Button("Set", Bind(&FirstDebugScript::SetFrameRate), 160);
    panel.NextRow();
    _status = &panel.Block(2);
    updateSaveDataButton();
  }

  void updateSaveDataButton() {
    const bool saves =
        files::IsFolder(Files::GetDataDirectoryPath()) && files::Exists(Files::GetDataDirectoryPath() + "/0.save");
    const bool spare = files::IsFolder(Files::GetDataDummyDirectoryPath()) &&
                       files::Exists(Files::GetDataDummyDirectoryPath() + "/0.save");
    _delete->SetInteractable(saves);
    _dummy->SetInteractable(saves);
    _restore->SetInteractable(spare);
    _split->GetNode().GetInChildren<engine::Text>()->SetText(
        Files::IsAssetBundleSplitDLDisable() ? "Split download: off" : "Split download: on");
  }

  void Report(const engine::Result<>& result, std::string_view done) {
    _status->SetText(result ? std::string(done) : "Stopped: " + result.Message());
    if (!result) engine::LogWarning("{0}", result.Message());
    updateSaveDataButton();
  }

  void DeleteAll() {
    engine::Result<> result = files::IsFolder(Files::GetDataDirectoryPath())
                                  ? Files::DeleteDirectory(Files::GetDataDirectoryPath(), /*isMine=*/false)
                                  : files::CreateFolder(Files::GetDataDirectoryPath());
    for (const std::string& path :
         {DownloadAssetBundleUtils::GetAssetCatalogPath(), DownloadAssetBundleUtils::GetDownloadedAssetListPath(),
          DownloadAssetBundleUtils::GetRestartDataPath(), DownloadAssetBundleUtils::GetAssetBundleRootPath(),
          SaveDataMigration::MigrationDownloadWork::FilePath(), SaveDataMigration::MigrationUploadWork::FilePath()}) {
      if (result) result = files::Remove(path);
    }
    Report(result, "The saves and the downloaded content are deleted.");
  }

  void MakeSpare() {
    if (!files::IsFolder(Files::GetDataDirectoryPath())) return;
    Report(Files::CopySaveFiles(Files::GetDataDirectoryPath(), Files::GetDataDummyDirectoryPath()),
           "The saves are copied to the spare folder.");
  }

  void RestoreSpare() {
    if (!files::IsFolder(Files::GetDataDirectoryPath()) || !files::IsFolder(Files::GetDataDummyDirectoryPath())) return;
    Report(Files::CopySaveFiles(Files::GetDataDummyDirectoryPath(), Files::GetDataDirectoryPath()),
           "The spare copy is back in the save folder.");
  }

  void Edit(std::optional<std::string>& override, const std::string& text, const std::string& builtIn) {
    override = text.empty() || text == builtIn ? std::nullopt : std::optional(text);
    Report(Files::SaveAssetBundleOverrideConfig(_overrides), "The content override is kept.");
  }

  void UpdateAssetBundleUI() {
    _buildInput->SetText(_overrides.buildName.value_or(""));
    _romInput->SetText(_overrides.targetRomVersion.value_or(""));
  }

  void ToggleSplit() {
    Report(Files::SetAssetBundleSplitDLDisable(!Files::IsAssetBundleSplitDLDisable()), "The split switch is set.");
  }

  void SetFrameRate() {
    const std::optional<int> rate = Files::ReadFrameRate(_fpsInput->GetText());
    if (!rate) return;
    engine::Time::SetTargetFrameRate(*rate);
    engine::LogInfo("set FPS : {0}", *rate);
  }

  /// The title reads the saves again, so what the tools changed is what the game plays.
  void startGame() {
    AnimalUtils::ReleaseInRoomAnimals();
    engine::Node& title = engine::Node::Create("TitleController");
    title.KeepAcrossScenes();
    title.Add("TitleController");
  }

  engine::Ref<engine::Button> _delete, _dummy, _restore, _split;
  engine::Ref<engine::TextField> _buildInput, _romInput, _fpsInput;
  engine::Ref<engine::Text> _status;
  std::string _builtInBuild, _builtInRom;
  Files::Overrides _overrides;
};

ENGINE_COMPONENT(FirstDebugScript);

}  // namespace
}  // namespace game::devtools
