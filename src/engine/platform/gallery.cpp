#include "engine/platform/gallery.h"

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace engine {

Result<std::string> Gallery::Save(const std::string& source, std::string_view album, std::string_view name) {
  const std::string folder = Format("{0}/{1}", Folders::Pictures, album);
  if (const Result<> made = files::CreateFolder(folder); !made) return made.Failure();

  const std::filesystem::path wanted(name);
  std::string path = Format("{0}/{1}", folder, name);
  for (int number = 2; files::Exists(path); ++number) {
    path = Format("{0}/{1}_{2}{3}", folder, wanted.stem().string(), number, wanted.extension().string());
  }

  // The copy refuses to replace a file that has appeared since.
  std::error_code error;
  if (std::filesystem::copy_file(source, path, error)) return path;
  const Error failure{Format("Cannot copy {0} to {1}: {2}", source, path, error.message())};
  if (error != std::errc::file_exists) std::filesystem::remove(path, error);
  return failure;
}

}  // namespace engine
