/*
 * Works out where the program keeps its files, from the XDG variables, the home folder and the
 * program's own place. The static folders are filled once at start, so later changes to the
 * environment do not reach them; UseOnly replaces some of them.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

std::string Home() {
  const char* home = std::getenv("HOME");
  return home ? home : ".";
}

std::string BaseFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  // A relative or empty value is passed over: with HOME=/home/u, XDG_CACHE_HOME=cache still gives
  // "/home/u/.cache".
  return chosen && *chosen == '/' ? chosen : Home() + belowHome;
}

std::string UserFolder(const char* variable, const char* belowHome) {
  return BaseFolder(variable, belowHome) + "/trellowin";
}

/// Its name is in the user's language, so the desktop keeps it in a file: XDG_PICTURES_DIR="$HOME/Bilder".
std::string PicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  // A few lines of folder names; a file of more is not the desktop's.
  constexpr std::uint64_t kLimit = 1 << 20;
  const Result<std::string> settings =
      files::ReadText(BaseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs", kLimit);
  const std::string text = settings ? *settings : "";
  for (const std::string_view line : Split(text, '\n')) {
    if (!line.starts_with(kKey)) continue;
    // Takes what lies between the quotes: "$HOME/Bilder" then becomes the home folder followed by
    // "/Bilder".
    const std::string path(line.substr(kKey.size(), line.find('"', kKey.size()) - kKey.size()));
    if (path.starts_with(kHome)) return Home() + path.substr(kHome.size());
    if (path.starts_with('/')) return path;
  }
  return BaseFolder("XDG_PICTURES_DIR", "/Pictures");
}

}  // namespace

std::string ShippedFolder(std::string_view name) {
  const std::string installed = files::ProgramFolder() + "/../share/trellowin/" + std::string(name);
  // An installed program in /usr/bin looks in /usr/share/trellowin first; otherwise the folder is
  // sought next to the program's own.
  return files::IsFolder(installed) ? installed : files::ProgramFolder() + "/../" + std::string(name);
}

std::string Folders::Data = UserFolder("XDG_DATA_HOME", "/.local/share");
std::string Folders::Cache = UserFolder("XDG_CACHE_HOME", "/.cache");
std::string Folders::Pictures = PicturesFolder();
std::string Folders::State = UserFolder("XDG_STATE_HOME", "/.local/state");
std::string Folders::Packaged = ShippedFolder("packaged");

void Folders::UseOnly(const std::string& folder) {
  // Drops slashes at the end, so "/tmp/x//" becomes "/tmp/x" and the names below join with a
  // single one.
  Data = folder.substr(0, folder.find_last_not_of('/') + 1);
  Cache = Data + "/cache";
  Pictures = Data + "/pictures";
}

}  // namespace engine
