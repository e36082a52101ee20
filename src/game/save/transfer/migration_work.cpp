#include "game/save/transfer/migration_work.h"

#include "build_settings.h"
#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/save/transfer/api_utility.h"
#include "game/save/transfer/transfer_utility.h"

namespace game::SaveDataMigration {
namespace {

namespace files = engine::files;
using engine::AesCipher;

constexpr std::size_t kMaskedByte = 1;

constexpr std::string_view _workEncryptKey = build_settings::kWorkKey;
constexpr std::string_view _workEncryptIv = build_settings::kWorkIv;
static_assert(_workEncryptKey.size() == AesCipher::kBlockSize, "TRELLOWIN_WORK_KEY must have 16 characters");
static_assert(_workEncryptIv.size() == AesCipher::kBlockSize, "TRELLOWIN_WORK_IV must have 16 characters");

AesCipher GenerateProvider() {
  return {AesCipher::Block(engine::AsBytes(_workEncryptKey)), AesCipher::Block(engine::AsBytes(_workEncryptIv))};
}

engine::Result<> WriteRecord(const std::string& path, const engine::Json& record) {
  return files::WriteDurably(path, Encrypter::Encrypt(record.Dump()));
}

/// A record holds a code, a password and a UUID: a few hundred bytes. More is damage.
constexpr std::uint64_t kRecordLimit = 64 << 10;

engine::Result<engine::Json> ReadRecord(const std::string& path) {
  const engine::Result<engine::Bytes> bytes = files::Read(path, kRecordLimit);
  if (!bytes) return bytes.Failure();
  // The parser's message could quote the password.
  const engine::Result<std::string> text = Encrypter::Decrypt(*bytes);
  engine::Result<engine::Json> record = text ? engine::Json::Parse(*text) : text.Failure();
  if (!record || !record->IsObject()) return engine::Error{path + " is damaged"};
  return record;
}

}  // namespace

engine::Bytes Encrypter::Encrypt(std::string_view text) {
  engine::Bytes data = GenerateProvider().Encrypt(engine::AsBytes(text));
  data[kMaskedByte] ^= build_settings::kWorkMask;
  return data;
}

engine::Result<std::string> Encrypter::Decrypt(engine::Bytes data) {
  if (data.size() <= kMaskedByte) return engine::Error{"The data is too short"};
  data[kMaskedByte] ^= build_settings::kWorkMask;
  const engine::Result<engine::Bytes> plain = GenerateProvider().Decrypt(data);
  if (!plain) return plain.Failure();
  return std::string(engine::AsText(*plain));
}

std::string MigrationUploadWork::FilePath() { return engine::Folders::Data + "/migration_upload_work"; }

bool MigrationUploadWork::Exists() { return files::Exists(FilePath()); }

engine::Result<MigrationUploadWork> MigrationUploadWork::Read() {
  const engine::Result<engine::Json> read = ReadRecord(FilePath());
  if (!read) return read.Failure();
  const engine::Json& record = *read;
  return MigrationUploadWork{record["_complete"].AsBool(), record["_password"].AsString(),
                             record["_migrationCode"].AsString(),
                             ServerApi::ApiUtility::ReadInt64(record["_expirationDate"])};
}

engine::Result<> MigrationUploadWork::Write() const {
  return WriteRecord(FilePath(), engine::Json::Members{{"_complete", _complete},
                                                       {"_password", _password},
                                                       {"_migrationCode", _migrationCode},
                                                       {"_expirationDate", _expirationDate}});
}

engine::DateTime MigrationUploadWork::CalcExpirationLocalDate() const { return Utility::ToLocalDate(_expirationDate); }

std::string MigrationDownloadWork::FilePath() { return engine::Folders::Data + "/migration_download_work"; }

bool MigrationDownloadWork::Exists() { return files::Exists(FilePath()); }

engine::Result<MigrationDownloadWork> MigrationDownloadWork::Read() {
  const engine::Result<engine::Json> read = ReadRecord(FilePath());
  if (!read) return read.Failure();
  const engine::Json& record = *read;
  return MigrationDownloadWork{record["_migrationCode"].AsString(), record["_password"].AsString(),
                               record["_localUUID"].AsString()};
}

engine::Result<> MigrationDownloadWork::Write() const {
  return WriteRecord(
      FilePath(),
      engine::Json::Members{{"_migrationCode", _migrationCode}, {"_password", _password}, {"_localUUID", _localUUID}});
}

void MigrationDownloadWork::Delete() {
  for (const std::string& path : {AppliedNotePath(), FilePath()}) {
    if (const auto removed = files::Remove(path); !removed) engine::LogWarning("{0}", removed.Message());
  }
}

std::string MigrationDownloadWork::AppliedNotePath() { return FilePath() + "_applied"; }

engine::Result<> MigrationDownloadWork::NoteApplied(std::int32_t divideCount) {
  return WriteRecord(AppliedNotePath(), engine::Json::Members{{"divide_count", divideCount}});
}

std::optional<std::int32_t> MigrationDownloadWork::AppliedDivideCount() {
  if (!files::Exists(AppliedNotePath())) return std::nullopt;
  const engine::Result<engine::Json> note = ReadRecord(AppliedNotePath());
  if (!note || !(*note)["divide_count"].IsNumber()) return std::nullopt;
  return static_cast<std::int32_t>(ServerApi::ApiUtility::ReadInt64((*note)["divide_count"]));
}

}  // namespace game::SaveDataMigration
