/*
 * Reads files below one root, turns failures into refusals, and remembers folder listings and
 * digests as long as the object lives. A file that changes after it was listed or digested is not
 * noticed there, though Read goes to the disk again. The mutex guards these two maps, and has to
 * be recursive because Digest holds it while it calls List and itself.
 */
#include "bake/pipeline/sources.h"

#include <filesystem>

#include "bake/pipeline/digest.h"
#include "engine/platform/files.h"

namespace bake {

namespace files = engine::files;

std::string Sources::FullPath(std::string_view path) const {
  return path.starts_with('/') ? std::string(path) : _root + "/" + std::string(path);
}

bool Sources::Exists(std::string_view path) const { return files::Exists(FullPath(path)); }

std::vector<std::string> Sources::List(std::string_view folder, std::string_view suffix) const {
  const std::scoped_lock lock(_mutex);
  const auto [listing, isNew] = _listings.try_emplace(std::string(folder));
  // The listing is kept whole and filtered below, so one walk of the folder serves every suffix.
  if (isNew) listing->second = files::List(FullPath(folder));

  std::vector<std::string> paths;
  for (const std::string& path : listing->second) {
    if (path.ends_with(suffix)) paths.push_back(std::string(folder) + (folder.ends_with('/') ? "" : "/") + path);
  }
  return paths;
}

engine::Bytes Sources::Read(std::string_view path) const { return OrRefuse(files::Read(FullPath(path)), path); }

std::string Sources::ReadText(std::string_view path) const { return OrRefuse(files::ReadText(FullPath(path)), path); }

engine::Json Sources::ReadJson(std::string_view path) const {
  return OrRefuse(engine::Json::Parse(ReadText(path)), path);
}

std::string Sources::Digest(const std::string& path) const {
  const std::scoped_lock lock(_mutex);
  if (const auto known = _digests.find(path); known != _digests.end()) return known->second;

  std::string summary;
  if (files::IsFolder(FullPath(path))) {
    // The names go in beside the digests, so a rename changes the folder's digest even when no
    // content changes.
    for (const std::string& file : List(path)) summary += file + Digest(file);
  } else if (!Exists(path)) {
    // A missing path is digested and not refused, so a key built on it changes once the file
    // appears.
    summary = "absent";
  } else if (path.starts_with('/')) {
    summary = std::to_string(std::filesystem::file_size(path));  // A sound font is too large to read on every bake.
  } else {
    summary = ReadText(path);
  }
  return _digests[path] = DigestOf(engine::AsBytes(summary));
}

std::string AssetNameOf(std::string_view path) {
  const std::string_view name = files::NameOf(path);
  // "shiba.data.json" gives "shiba"; a name without a full stop is kept whole.
  return std::string(name.substr(0, name.find('.')));
}

std::string BundleOf(std::string_view path) {
  const std::string_view folder = files::FolderOf(path);
  const std::string_view kind = files::NameOf(files::FolderOf(folder));
  // What only one kind of pet uses lies with that kind's bundles: assets/play/cat/cat_toy_feather is
  // "cat/cat_toy_feather".
  const std::string prefix = kind == "cat" || kind == "dog" ? std::string(kind) + "/" : "";
  return prefix + std::string(files::NameOf(folder));
}

}  // namespace bake
