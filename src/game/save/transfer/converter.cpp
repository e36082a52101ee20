#include "game/save/transfer/converter.h"

#include <map>

#include "build_settings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/content/download/content_paths.h"
#include "game/save/files/save_digest.h"
#include "game/save/voice/voice_data.h"

namespace game::SaveDataMigration {
namespace {

namespace files = engine::files;

/// The bytes of each file, by its full path on this device.
using Package = std::map<std::string, engine::Bytes>;

struct PackedFile {
  std::string path;
  bool isRequired;
  std::uint64_t limit;  ///< The most bytes that the file may hold.
};

/// All that a package can hold, in its order. The user file comes last.
std::vector<PackedFile> PackedFiles() {
  std::vector<PackedFile> list = {{SaveData::GetSystemDataFilePath(), true, SaveData::SYSTEM_FILE_LIMIT}};
  for (int action = 0; action < VoiceData::kActionCount; ++action) {
    list.push_back({SaveData::GetVoiceDataFilePath(static_cast<EActions>(action)), false, SaveData::VOICE_FILE_LIMIT});
  }
  list.push_back(
      {DownloadAssetBundleUtils::GetDownloadedAssetListPath(), true, DownloadAssetBundleUtils::DOWNLOADED_LIST_LIMIT});
  list.push_back({SaveData::GetUserDataFilePath(), true, SaveData::USER_FILE_LIMIT});
  return list;
}

std::string StagingPath(const std::string& path) { return path + ".incoming"; }

engine::Result<Package> Unpack(engine::ByteView bin) try {
  DataStream stream(bin);
  const std::string_view version = engine::AsText(stream.ReadBlock());
  const int count = stream.ReadInt32();
  engine::LogInfo("[Migration] download data create ver:{0}", version);
  engine::LogInfo("[Migration] download data count:{0}", count);

  const std::vector<PackedFile> allowed = PackedFiles();
  Package package;
  for (int index = 0; index < count; ++index) {
    const std::string name(engine::AsText(stream.ReadBlock()));
    const engine::ByteView data = stream.ReadBlock();
    const engine::ByteView digest = stream.ReadBlock();
    const std::string path = engine::Folders::Data + name;
    const auto file = std::ranges::find(allowed, path, &PackedFile::path);
    if (file == allowed.end()) return engine::Error{"It holds a foreign file"};
    // The game would refuse to read it, and the save that it replaced would be gone.
    if (data.size() > file->limit) return engine::Error{name + " is longer than any such file may be"};
    if (!std::ranges::equal(engine::Md5(data), digest)) return engine::Error{name + " is damaged"};
    engine::LogInfo("[Migration] download file:{0} path:{1} size:{2}", index, name, digest.size());
    package[path].assign(data.begin(), data.end());
  }
  if (!package.contains(SaveData::GetUserDataFilePath())) return engine::Error{"It holds no user file"};
  return package;
} catch (const FormatError& error) {
  return engine::Error{error.what()};
}

engine::Result<> Stage(const Package& package) {
  for (const auto& [path, data] : package) {
    if (auto written = files::WriteDurably(StagingPath(path), data); !written) return written;
  }
  return {};
}

engine::Result<> RemoveAll(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (auto removed = files::Remove(path); !removed) return removed;
  }
  return {};
}

engine::Result<> Commit(const Package& package) {
  // What says that bundles are here goes before the bundles do.
  auto removed =
      RemoveAll({DownloadAssetBundleUtils::GetAssetCatalogPath(), DownloadAssetBundleUtils::GetRestartDataPath(),
                 DownloadAssetBundleUtils::GetAssetBundleRootPath()});
  if (!removed) return removed;

  for (const PackedFile& file : PackedFiles()) {
    // The digest of the old file would refuse the new one, which comes without.
    auto placed = SaveDigest::Forget(file.path);
    if (placed)
      placed =
          package.contains(file.path) ? files::Replace(StagingPath(file.path), file.path) : files::Remove(file.path);
    if (!placed) return placed;
  }
  // Until the new user file is in place, one of these may be the only good copy of the old one.
  const std::string mirror = SaveData::GetUserDataMirrorFilePath();
  const std::string backup = SaveData::GetUserDataBackupFilePath();
  return RemoveAll({mirror, backup, SaveDigest::PathOf(mirror), SaveDigest::PathOf(backup)});
}

}  // namespace

engine::Result<engine::Bytes> Converter::CreateUploadBinary() {
  std::vector<PackedFile> present = PackedFiles();
  std::erase_if(present, [](const PackedFile& file) { return !file.isRequired && !files::Exists(file.path); });

  DataStream stream;
  stream.WriteBlock(engine::AsBytes(build_settings::kVersion));
  stream.Write(static_cast<std::int32_t>(present.size()));
  for (const auto& [path, isRequired, limit] : present) {
    // A damaged file would spoil the other device's save as well.
    const engine::Result<SaveDigest::CheckedFile> data = SaveDigest::Read(path, limit);
    if (!data) return data.Failure();
    stream.WriteBlock(engine::AsBytes(path).subspan(engine::Folders::Data.size()));
    stream.WriteBlock(data->bytes);
    stream.WriteBlock(engine::Md5(data->bytes));
  }
  return stream.ToArray();
}

engine::Result<> Converter::ApplyDownloadBinary(engine::ByteView bin) {
  const engine::Result<Package> package = Unpack(bin);
  if (!package) return engine::Error{"The transfer package is refused: " + package.Message()};

  engine::Result<> applied = Stage(*package);
  if (applied) applied = Commit(*package);
  if (!applied) {
    for (const auto& [path, data] : *package) std::ignore = files::Remove(StagingPath(path));
  }
  return applied;
}

}  // namespace game::SaveDataMigration
