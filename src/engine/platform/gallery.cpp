#include "engine/platform/gallery.h"

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

/// Hidden, so that no program shows a file that is not whole yet; one a time, so that what a sudden end leaves behind
/// is used up by the next copy.
constexpr char kStagingName[] = ".unfinished";

std::string FolderOf(std::string_view album) { return Format("{0}/{1}", Folders::Pictures, album); }

}  // namespace

Result<std::string> Gallery::Save(const std::string& source, std::string_view album, std::string_view name) {
  const std::string folder = FolderOf(album);
  if (const Result<> made = files::CreateFolder(folder); !made) return made.Failure();
  const Result<Bytes> bytes = files::Read(source);
  if (!bytes) return bytes.Failure();

  const std::filesystem::path wanted(name);
  std::string path = Format("{0}/{1}", folder, name);
  for (int number = 2; files::Exists(path); ++number) {
    path = Format("{0}/{1}_{2}{3}", folder, wanted.stem().string(), number, wanted.extension().string());
  }
  // The copy refuses to replace a file that has appeared since.
  const Result<> written = files::WriteNew(path, Format("{0}/{1}", folder, kStagingName), *bytes);
  if (!written) return Error{Format("Cannot copy {0} to {1}: {2}", source, path, written.Message())};
  return path;
}

Result<> Gallery::RemoveUnfinished(std::string_view album) {
  return files::Remove(Format("{0}/{1}", FolderOf(album), kStagingName));
}

}  // namespace engine
