// The small files of the debug start scene: the time of the build that the packaged folder holds, the content's
// built-in version, the developer's content override, and the frame rate typed into its field.

#include "built/built.h"
#include "engine/assets/asset_bundle.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "game/content/download/content_paths.h"
#include "game/devtools/start/first_debug_files.h"
#include "target.h"

namespace fuzz {
namespace {

using game::devtools::FirstDebugFiles;
namespace files = engine::files;

enum class DevFile { BuildTime, ContentVersion, ContentOverride, FrameRate };
constexpr DevFile kFiles[] = {DevFile::BuildTime, DevFile::ContentVersion, DevFile::ContentOverride,
                              DevFile::FrameRate};
constexpr std::uint64_t kLongestBuildTime = 256;

std::string BuildTimePath() { return engine::Folders::Packaged + "/build.save"; }
std::string ContentVersionPath() { return engine::Folders::Packaged + "/" + game::AssetVersionConfig::kFileName; }

/// Lays a label out as the scene's panel does, in the game's own typeface.
void Show(const std::string& label) {
  static const std::shared_ptr<engine::Font> font = *built::OpenBundle("font")->Load<engine::Font>("MainFont");
  constexpr engine::Vec2 kBox{700, 60};
  constexpr float kSize = 32, kLineHeight = 1.2f;
  engine::TextLayout layout;
  layout.Shape(font->GetTypeface(), label);
  std::ignore = layout.Fit(kBox, kSize, kLineHeight, /*wrap=*/true);
}

void ReadFile(DevFile file, engine::ByteView body) {
  switch (file) {
    case DevFile::BuildTime: {
      if (!files::Write(BuildTimePath(), body)) return;
      const auto buildTime = files::ReadText(BuildTimePath(), kLongestBuildTime);
      Show(buildTime ? "Built " + *buildTime : "Built not found");
      return;
    }
    case DevFile::ContentVersion:
      if (!files::Write(ContentVersionPath(), body)) return;
      if (const auto builtIn = game::LoadAssetVersionConfig()) Show("Content build " + builtIn->buildName);
      return;
    case DevFile::ContentOverride: {
      if (!files::Write(FirstDebugFiles::AssetBundleOverrideConfigPath(), body)) return;
      const FirstDebugFiles::Overrides overrides = FirstDebugFiles::LoadAssetBundleOverrideConfig();
      Show(overrides.buildName.value_or("") + overrides.targetRomVersion.value_or(""));
      std::ignore = FirstDebugFiles::SaveAssetBundleOverrideConfig(overrides);
      return;
    }
    case DevFile::FrameRate:
      std::ignore = FirstDebugFiles::ReadFrameRate(std::string(engine::AsText(body)));
      return;
  }
}

/// The first byte picks the file, and the rest is the file. The packaged folder is the fuzzer's own meanwhile.
void ReadDevFile(engine::ByteView input) {
  if (input.empty()) return;
  const std::string packaged = std::exchange(engine::Folders::Packaged, engine::Folders::Data + "/packaged");
  std::ignore = files::CreateFolder(engine::Folders::Packaged);
  std::ignore = files::CreateFolder(FirstDebugFiles::GetDataDirectoryPath());
  ReadFile(kFiles[input[0] % std::size(kFiles)], input.subspan(1));
  engine::Folders::Packaged = packaged;
}

engine::Bytes Seed(DevFile file, engine::ByteView body) {
  engine::Bytes seed{static_cast<std::uint8_t>(file)};
  seed.insert(seed.end(), body.begin(), body.end());
  return seed;
}

/// The packaged files as the build writes them, an override as the scene keeps it, and a rate as a developer types it.
std::vector<engine::Bytes> DevFiles() {
  return {Seed(DevFile::BuildTime, built::Read("packaged/build.save")),
          Seed(DevFile::ContentVersion, built::Read("packaged/" + std::string(game::AssetVersionConfig::kFileName))),
          Seed(DevFile::ContentOverride, engine::AsBytes("nightly-0412\n2.3.1")),
          Seed(DevFile::ContentOverride, engine::AsBytes("\n2.3.1")), Seed(DevFile::FrameRate, engine::AsBytes("30"))};
}

const bool registered = RegisterTarget({"dev_files", ReadDevFile, DevFiles});

}  // namespace
}  // namespace fuzz
