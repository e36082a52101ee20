#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "build_settings.h"
#include "engine/platform/files.h"
#include "game/devtools/connect_devtools.h"

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kLowestWindow = 320;
constexpr int kHighestWindow = 4320;

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const char* description, Settings& settings,
                                   std::span<const Option> furtherOptions) {
  const std::string program(engine::files::NameOf(argv[0]));
  CLI::App line(description, program);
  line.option_defaults()->take_last();
  line.set_version_flag("--version", build_settings::kVersion);
  line.add_option("--data-dir", settings.dataFolder, "Keeps saves, downloads and photos under this folder");
  line.add_option("--lang", settings.language, "The language")->check(CLI::IsMember({"en", "jp"}));
  line.add_option("--content-url", settings.contentUrl, "The storage base of a content server");
  line.add_option("--delivery-url", settings.deliveryUrl,
                  "Its delivery base, if that is not the storage base's bucket");
  line.add_option("--transfer-url", settings.transferUrl, "The account transfer's server");
  line.add_option("--microphone", settings.microphoneFile,
                  "Hears the sound file at this path in place of a microphone, each time it is written");
  line.add_option("--camera", settings.cameraSource,
                  "Shows this video file, or camera device, behind the pet in the camera mode");
  std::vector<std::string> scenes;
  for (const game::devtools::DevelopmentScene& scene : game::devtools::DevelopmentScenes())
    scenes.push_back(scene.name);
  line.add_option("--scene", settings.scene, "Opens a development scene after the title, such as FilterDebug")
      ->check(CLI::IsMember(scenes));
  line.add_option("--height", settings.windowHeight, "The height of the window, or of pictures")
      ->check(CLI::Range(kLowestWindow, kHighestWindow));
  line.add_flag("--measure-quality,!--keep-quality", settings.measureQuality,
                "Whether a first run draws a few frames to choose the quality step that this machine holds");
  line.add_flag("--verbose", settings.verbose, "Prints the whole log");
  for (const Option& option : furtherOptions) {
    line.add_option(option.name, *option.value, option.help)->required(option.name[0] != '-')->capture_default_str();
  }

  try {
    line.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return line.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), error.what());
    return kUsageError;
  }
}

}  // namespace app
