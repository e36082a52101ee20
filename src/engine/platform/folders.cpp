#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/platform/files.h"

namespace engine {
namespace {

std::string UserFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (chosen && *chosen == '/' ? chosen : std::string(home ? home : ".") + belowHome) + "/trellowin";
}

}  // namespace

std::string Folders::Data = UserFolder("XDG_DATA_HOME", "/.local/share");
std::string Folders::Cache = UserFolder("XDG_CACHE_HOME", "/.cache");
std::string Folders::State = UserFolder("XDG_STATE_HOME", "/.local/state");
std::string Folders::Packaged = files::ProgramFolder() + "/../packaged";

void Folders::UseOnly(const std::string& folder) {
  Data = folder.substr(0, folder.find_last_not_of('/') + 1);
  Cache = Data + "/cache";
}

}  // namespace engine
