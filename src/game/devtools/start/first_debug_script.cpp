/*
 * Builds a panel of developer tools over the save folder, the content override and the frame rate,
 * and hands the disk work to FirstDebugFiles. OnCreate makes the controls and then fills them from
 * the current state. After that, control comes in through the bound handlers, and those that
 * change files pass their result to Report, which shows it and refreshes the save buttons. The two
 * override members are the shared state: the fields are drawn from them and the override file is
 * written from them.
 */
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

// The dropdown is set by casting AppSystem::Language() to an index, so the order here must follow
// that enum's numbers.
constexpr const char* kLanguages[] = {"jp", "en", "han", "fr", "it", "de", "es", "ko", "pt", "tr"};

/// The scene from which a developer starts the game: it keeps a spare copy of the saves, deletes or restores them,
/// overrides the content's build and version, switches split downloads off, clears the content and sets the frame
/// rate. Its start button begins the game from its title, reading the saves as they now are.
class FirstDebugScript final : public DevScene {
  // The controls appear in the order in which they are made. The setup calls at the end
  // dereference the members assigned above them, so each control must be made before its setup
  // runs.
  void OnCreate() override {
    DevPanel& panel = Panel("Debug start", "Start the game", Bind(&FirstDebugScript::startGame));
    panel.NextRow();
    panel.Label("Built", 120);
    buildTimeText = &panel.Label("", 560);
    versionText = &panel.Label("");
    updateBuildTime();
    versionText->SetText(std::string("ver ") + build_settings::kVersion);
    panel.NextRow();

    saveDeleteButton = &panel.Button("Delete saves and content", Bind(&FirstDebugScript::DeleteAll), 520);
    saveDummyButton = &panel.Button("Keep a spare copy", Bind(&FirstDebugScript::MakeSpare), 520);
    saveMakeButton = &panel.Button("Put the spare copy back", Bind(&FirstDebugScript::RestoreSpare), 520);
    panel.NextRow();

    // What the time, storage, forced-update and damaged-save controls should do is not settled: they do nothing yet.
    changeTimeText = &panel.Label("Time: not settled", 360);
    changeTimeButton = &panel.Button("Change the time", Bind(&FirstDebugScript::changeTime), 320);
    panel.NextRow();
    storageText = &panel.Label("Storage: not settled", 360);
    storageButton = &panel.Button("Storage", Bind(&FirstDebugScript::changeStorage), 200);
    panel.Label("Language", 180);
    // The list starts empty and gets its names in setupLanguage.
    languageSelect = &panel.Choice({}, 200);
    panel.NextRow();

    assetBundleBuildNameInput = &Input(panel, "Content build");
    assetBundleTargetRomVersionInput = &Input(panel, "Program version");
    // This adds controls of its own at this point of the panel and also writes into the two fields
    // just made, so it can't move above them or down to the other setup calls without changing the
    // layout.
    setupAssetBundle(panel);
    panel.NextRow();

    appForceUpdateEnableToggle = &panel.Switch("Forced update dialog: not settled", 700);
    panel.NextRow();
    forceDataCorruptedSequenceButton = &panel.Button("Damaged save", Bind([] {}), 300);
    forceDataCorruptedSequenceText = &panel.Label("Damaged-save sequence: not settled");
    panel.NextRow();

    panel.Label("Frames a second", 300);
    fpsInput = &panel.Field(200);
    fpsButton = &panel.Button("Set", Bind(&FirstDebugScript::SetFrameRate), 160);
    panel.NextRow();
    _status = &panel.Block(2);

    updateSaveDataButton();
    setupLanguage();
    setupAppForceUpdateDialog();
    setupFPSSetting();
  }

  engine::TextField& Input(DevPanel& panel, std::string_view name) {
    panel.Label(name, 300);
    engine::TextField& field = panel.Field(440);
    return field;
  }

  // The dim text belongs to a child node named "Placeholder", which the field must have, together
  // with a text on it.
  static void SetPlaceholder(engine::TextField& field, std::string_view text) {
    field.GetNode().FindChild("Placeholder")->Get<engine::Text>()->SetText(text);
  }

  /// The file is packed with the program; without it the label says so.
  void updateBuildTime() {
    const auto buildTime = files::ReadText(engine::Folders::Packaged + "/build.save", 256);
    buildTimeText->SetText(buildTime ? *buildTime : "not found");
  }

  void setupLanguage() {
    std::vector<std::string> names(std::begin(kLanguages), std::end(kLanguages));
    languageSelect->SetOptions(std::move(names));
    // The options go in first, so that the index has an entry to point at, and the handler is
    // added last, so this first value doesn't reach it.
    languageSelect->SetValueSilently(static_cast<int>(AppSystem::Language()));
    languageSelect->onValueChanged.Add(Bind(&FirstDebugScript::changeLanguage));
  }

  void setupAssetBundle(DevPanel& panel) {
    const auto builtIn = LoadAssetVersionConfig();
    // Without a packed config both built-in values are empty, and then every text that isn't empty
    // counts as an override.
    _builtin_asset_build_name = builtIn ? builtIn->buildName : "";
    _builtin_asset_target_rom_version = builtIn ? builtIn->targetVersion : "";
    const Files::Overrides overrides = Files::LoadAssetBundleOverrideConfig();
    _override_asset_build_name = overrides.buildName;
    _override_asset_target_rom_version = overrides.targetRomVersion;
    // The fields are filled before the edit handlers are added, so showing the stored override
    // doesn't save it again.
    UpdateAssetBundleUI();
    assetBundleTargetRomVersionInput->onEndEdit.Add(Bind([this](const std::string& text) {
      Edit(_override_asset_target_rom_version, text, _builtin_asset_target_rom_version);
    }));
    assetBundleBuildNameInput->onEndEdit.Add(Bind([this](const std::string& text) {
      engine::LogInfo("onEdit BuildNameInput");
      Edit(_override_asset_build_name, text, _builtin_asset_build_name);
    }));
    panel.NextRow();
    assetBundleCaheClearButton =
        &panel.Button("Clear the content", Bind([] { DownloadAssetBundleUtils::DeleteAllCache(); }), 420);
    assetBundleSplitDisableToggle = &panel.Switch("Split download off", 520);
    // Set silently, as this only shows whether the switch file exists; a change by the user goes
    // through the handler below, which writes or removes that file.
    assetBundleSplitDisableToggle->SetOnSilently(Files::IsAssetBundleSplitDLDisable());
    assetBundleSplitDisableToggle->onValueChanged.Add(Bind([this](bool off) {
      Report(Files::SetAssetBundleSplitDLDisable(off), off ? "Split download is off." : "Split download is on.");
    }));
  }

  void setupAppForceUpdateDialog() {
    appForceUpdateEnableToggle->SetOnSilently(false);
    appForceUpdateEnableToggle->onValueChanged.Add(Bind([](bool) {}));
  }

  void setupFPSSetting() { fpsInput->SetText(std::to_string(engine::Time::TargetFrameRate())); }

  void changeTime() {}
  void changeStorage() {}
  void changeLanguage(int /*index*/) {}

  // Only 0.save decides on either side: a folder that holds just the mirror or the backup counts
  // as having no saves, and its buttons stay off.
  void updateSaveDataButton() {
    const bool saves =
        files::IsFolder(Files::GetDataDirectoryPath()) && files::Exists(Files::GetDataDirectoryPath() + "/0.save");
    const bool spare =
        files::IsFolder(Files::GetDataDummyDirectoryPath()) && files::Exists(Files::GetUserDataDummyFilePath());
    saveDeleteButton->SetInteractable(saves);
    saveDummyButton->SetInteractable(saves);
    saveMakeButton->SetInteractable(spare);
  }

  // Every outcome ends here, since an action may have made or removed the files that the buttons
  // depend on. A failure goes to the log as well as to the panel.
  void Report(const engine::Result<>& result, std::string_view done) {
    _status->SetText(result ? std::string(done) : "Stopped: " + result.Message());
    if (!result) engine::LogWarning("{0}", result.Message());
    updateSaveDataButton();
  }

  // Either branch leaves an empty save folder behind when it succeeds. The preferences are cleared
  // inside DeleteDirectory, so only when the folder was there.
  void DeleteAll() {
    engine::Result<> result = files::IsFolder(Files::GetDataDirectoryPath())
                                  ? Files::DeleteDirectory(Files::GetDataDirectoryPath(), /*isMine=*/false)
                                  : files::CreateFolder(Files::GetDataDirectoryPath());
    for (const std::string& path :
         {DownloadAssetBundleUtils::GetAssetCatalogPath(), DownloadAssetBundleUtils::GetDownloadedAssetListPath(),
          DownloadAssetBundleUtils::GetRestartDataPath(), DownloadAssetBundleUtils::GetAssetBundleRootPath(),
          SaveDataMigration::MigrationDownloadWork::FilePath(), SaveDataMigration::MigrationUploadWork::FilePath()}) {
      // After a failure the remaining paths are skipped, and the result keeps the first message
      // for Report.
      if (result) result = files::Remove(path);
    }
    Report(result, "The saves and the downloaded content are deleted.");
  }

  void MakeSpare() {
    if (!files::IsFolder(Files::GetDataDirectoryPath())) return;
    Report(Files::CopySaveFiles(Files::GetDataDirectoryPath(), Files::GetDataDummyDirectoryPath()),
           "The saves are copied to the spare folder.");
  }

  // Files are replaced one by one and the save folder isn't emptied first: if the spare folder has
  // no 0_backup.save, the live one stays as it is.
  void RestoreSpare() {
    if (!files::IsFolder(Files::GetDataDirectoryPath()) || !files::IsFolder(Files::GetDataDummyDirectoryPath())) return;
    Report(Files::CopySaveFiles(Files::GetDataDummyDirectoryPath(), Files::GetDataDirectoryPath()),
           "The spare copy is back in the save folder.");
  }

  // `override` is one of the two members, changed in place, so the save below writes the new value
  // together with the other one. With "main" built in, typing "main" or nothing clears the
  // override, and the field goes back to the dim text; typing "test" keeps "test".
  void Edit(std::optional<std::string>& override, const std::string& text, const std::string& builtIn) {
    override = text.empty() || text == builtIn ? std::nullopt : std::optional(text);
    UpdateAssetBundleUI();
    Report(Files::SaveAssetBundleOverrideConfig({_override_asset_build_name, _override_asset_target_rom_version}),
           "The content override is kept.");
  }

  /// The fields show an override that differs from what the program was packed with; their dim text shows that.
  void UpdateAssetBundleUI() {
    SetPlaceholder(*assetBundleBuildNameInput, _builtin_asset_build_name);
    SetPlaceholder(*assetBundleTargetRomVersionInput, _builtin_asset_target_rom_version);
    // The comparison is made here again because an override read from the file hasn't passed
    // through Edit, and it may equal the value packed with the program. An empty result lets the
    // dim text show.
    const auto shown = [](const std::optional<std::string>& override, const std::string& builtIn) {
      return override && !override->empty() && *override != builtIn ? *override : std::string();
    };
    assetBundleBuildNameInput->SetText(shown(_override_asset_build_name, _builtin_asset_build_name));
    assetBundleTargetRomVersionInput->SetText(
        shown(_override_asset_target_rom_version, _builtin_asset_target_rom_version));
  }

  void SetFrameRate() {
    const std::optional<int> rate = Files::ReadFrameRate(fpsInput->GetText());
    // Text that isn't a whole number changes nothing and stays in the field.
    if (!rate) return;
    engine::Time::SetTargetFrameRate(*rate);
    engine::LogInfo("set FPS : {0}", *rate);
  }

  /// The title reads the saves again, so what the tools changed is what the game plays.
  void startGame() {
    AnimalUtils::ReleaseInRoomAnimals();
    engine::Node& title = engine::Node::Create("TitleController");
    // Marked to be kept, so the node that carries the title survives the change away from this
    // scene.
    title.KeepAcrossScenes();
    title.Add("TitleController");
  }

  // These are assigned while OnCreate runs, and the handlers use them without a check.
  engine::Ref<engine::Text> buildTimeText, versionText, changeTimeText, storageText, forceDataCorruptedSequenceText;
  engine::Ref<engine::Button> saveDeleteButton, saveMakeButton, saveDummyButton, changeTimeButton, storageButton,
      assetBundleCaheClearButton, forceDataCorruptedSequenceButton, fpsButton;
  engine::Ref<engine::Dropdown> languageSelect;
  engine::Ref<engine::Toggle> assetBundleSplitDisableToggle, appForceUpdateEnableToggle;
  engine::Ref<engine::TextField> assetBundleBuildNameInput, assetBundleTargetRomVersionInput, fpsInput;
  engine::Ref<engine::Text> _status;
  // The built-in pair is read once in setupAssetBundle and serves as the baseline; an empty
  // optional in the override pair means that the baseline applies.
  std::string _builtin_asset_build_name, _builtin_asset_target_rom_version;
  std::optional<std::string> _override_asset_build_name, _override_asset_target_rom_version;
};

ENGINE_COMPONENT(FirstDebugScript);

}  // namespace
}  // namespace game::devtools
