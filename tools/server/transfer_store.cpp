/*
 * Keeps each transfer in a folder named by its code, with a JSON record and one file for each
 * chunk. Put writes the whole record and Read turns it back into a Transfer; Find adds the test of
 * expiry for callers, while Sweep reads expired records too, in order to delete them. There is no
 * lock here, so a caller that reads a record, changes it and puts it back must keep others out
 * meanwhile.
 */
#include "server/transfer_store.h"

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace server {
namespace {

namespace files = engine::files;

constexpr std::string_view kCodeLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // 32, so each byte draws evenly.
// Read refuses a folder whose name fails IsCode, so another length or other letters would hide the
// transfers already stored.
constexpr size_t kCodeLength = 12;
constexpr std::string_view kRecordName = "transfer.json";

}  // namespace

std::string TransferStore::NewCode() {
  std::string code;
  // Each letter answers to 8 of the 256 byte values: 1, 33 and 65 all draw the "3". Twelve draws
  // make 60 random bits.
  for (const std::uint8_t draw : engine::SecureRandomBytes(kCodeLength))
    code += kCodeLetters[draw % kCodeLetters.size()];
  return code;
}

bool TransferStore::IsCode(std::string_view text) {
  return text.size() == kCodeLength && text.find_first_not_of(kCodeLetters) == text.npos;
}

std::optional<Transfer> TransferStore::Find(const std::string& code, engine::DateTime now) const {
  const std::optional<Transfer> transfer = Read(code);
  return transfer && now.UnixSeconds() < transfer->expiry ? transfer : std::nullopt;
}

std::optional<Transfer> TransferStore::Read(const std::string& code) const {
  if (!IsCode(code)) return std::nullopt;
  const auto text = files::ReadText(RecordPath(code));
  const auto parsed = text ? engine::Json::Parse(*text) : text.Failure();
  if (!parsed) return std::nullopt;
  const engine::Json& record = *parsed;
  // Letters stay within 8 chunks of 8,388,608, or 67,108,864, and fit an int. The expiry is read
  // as a wider number, since seconds since 1970 outgrow 32 bits in 2038.
  return Transfer{.code = code,
                  .salt = record["salt"].AsString(),
                  .secret = record["secret"].AsString(),
                  .expiry = static_cast<std::int64_t>(record["expiry"].AsNumber()),
                  .chunkCount = record["chunkCount"].AsInt(),
                  .chunksReceived = record["chunksReceived"].AsInt(),
                  .letters = record["letters"].AsInt(),
                  .taken = record["taken"].AsBool(),
                  .uploader = record["uploader"].AsString()};
}

// The names must match those in Read, so a new field belongs in both. The code is left out, as the
// folder's name carries it.
engine::Result<> TransferStore::Put(const Transfer& transfer) const {
  const engine::Json record = engine::Json::Members{{"salt", transfer.salt},
                                                    {"secret", transfer.secret},
                                                    {"expiry", transfer.expiry},
                                                    {"chunkCount", transfer.chunkCount},
                                                    {"chunksReceived", transfer.chunksReceived},
                                                    {"letters", transfer.letters},
                                                    {"taken", transfer.taken},
                                                    {"uploader", transfer.uploader}};
  return files::WriteDurably(RecordPath(transfer.code), engine::AsBytes(record.Dump()));
}

engine::Result<std::string> TransferStore::ReadChunk(const Transfer& transfer, int index) const {
  return files::ReadText(ChunkPath(transfer.code, index));
}

engine::Result<> TransferStore::WriteChunk(const Transfer& transfer, int index, std::string_view text) const {
  return files::WriteDurably(ChunkPath(transfer.code, index), engine::AsBytes(text));
}

engine::Result<> TransferStore::RemoveChunks(const Transfer& transfer) const {
  for (int index = 0; index < transfer.chunkCount; ++index) {
    if (auto removed = files::Remove(ChunkPath(transfer.code, index)); !removed) return removed;
  }
  return {};
}

TransferStore::Census TransferStore::Sweep(engine::DateTime now) const {
  Census census;
  for (const std::string& path : files::List(_folder)) {
    if (files::NameOf(path) != kRecordName) continue;
    // The folder's name is the code, and Read checks it, so a record in any other folder is
    // neither counted nor deleted.
    const std::optional<Transfer> transfer = Read(std::string(files::FolderOf(path)));
    if (!transfer) continue;
    // An expired transfer whose folder cannot be removed falls through and is counted, as it still
    // takes up room.
    if (now.UnixSeconds() >= transfer->expiry && files::Remove(_folder + "/" + transfer->code)) continue;
    for (Usage* usage : {&census.all, &census.byUploader[transfer->uploader]}) {
      ++usage->transfers;
      // A taken transfer has given up its chunks, so it adds to the number but not to the bytes.
      if (!transfer->taken) usage->bytes += transfer->letters;
    }
  }
  return census;
}

std::string TransferStore::RecordPath(const std::string& code) const {
  return engine::Format("{0}/{1}/{2}", _folder, code, kRecordName);
}

std::string TransferStore::ChunkPath(const std::string& code, int index) const {
  return engine::Format("{0}/{1}/{2}.chunk", _folder, code, index);
}

}  // namespace server
