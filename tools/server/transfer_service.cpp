#include "server/transfer_service.h"

#include "engine/core/strings.h"
#include "engine/platform/crypto.h"
#include "server/transfer_verdict.h"

namespace server {
namespace {

using Call = TransferService::Call;
using Reply = TransferService::Reply;

constexpr int kHashIterations = 600'000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kSecretBytes = 32;
constexpr size_t kPassHashLength = 32;

constexpr std::int64_t kSecondsPerDay = 24 * 3600;
constexpr std::int64_t kUnfinishedUploadSeconds = 3600;
constexpr int kMaxTransfers = 10'000;
constexpr std::int64_t kMaxStoredBytes = std::int64_t{4} << 30;

Reply Succeed(engine::Json::Members fields) {
  fields.emplace(fields.begin(), "error_code", static_cast<int>(Verdict::None));
  return {std::move(fields)};
}

Reply Refuse(Verdict verdict, const char* reason) {
  return {engine::Json::Members{{"error_code", static_cast<int>(verdict)}, {"error_string", reason}}};
}

/// A wrong code, a wrong password and an expired code all look the same from outside.
Reply NotFound() { return Refuse(Verdict::NotFound, "No save waits under this code and password"); }

Reply StorageFailed(const std::string& detail) {
  engine::LogWarning("Transfer store: {0}", detail);
  return Refuse(Verdict::StorageOperation, "The storage failed");
}

/// -1 for anything but a decimal number.
int NumberField(const Call& call, const std::string& name) { return engine::ParseInt(call.Field(name)).value_or(-1); }

/// People type codes, so case and blanks are forgiven.
std::string TypedCode(const Call& call) {
  std::string code;
  for (const unsigned char letter : call.Field("backup_code")) {
    if (std::isspace(letter) == 0) code += static_cast<char>(std::toupper(letter));
  }
  return TransferStore::IsCode(code) ? code : std::string();
}

std::string SlowHash(const Call& call, const std::string& salt) {
  return engine::ToHex(engine::DeriveKey(call.Field("pass_hash"), engine::AsBytes(salt), engine::HashFunction::Sha256,
                                         kHashIterations, kSecretBytes));
}

bool HasWellFormedChunk(const Call& call) {
  const auto isBase64 = [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '/' || c == '='; };
  const std::string& chunk = call.Field("data");
  const int index = NumberField(call, "index");
  const int count = NumberField(call, "count");
  return call.form.contains("data") && chunk.size() <= TransferService::kMaxChunkLetters &&
         std::ranges::all_of(chunk, isBase64) && index >= 0 && index < count && count <= TransferService::kMaxChunks;
}

}  // namespace

const std::string& Call::Field(const std::string& name) const {
  static const std::string kAbsent;
  const auto found = form.find(name);
  return found == form.end() ? kAbsent : found->second;
}

Reply TransferService::Upload(const Call& call) {
  if (!HasWellFormedChunk(call))
    return Refuse(Verdict::InvalidArgument, "The chunk, its index or its count is malformed");
  return NumberField(call, "index") == 0 ? BeginUpload(call) : WithTransfer(call, &TransferService::ReceiveChunk);
}

Reply TransferService::Inquire(const Call& call) { return WithTransfer(call, &TransferService::Describe); }
Reply TransferService::Download(const Call& call) { return WithTransfer(call, &TransferService::SendChunk); }
Reply TransferService::Complete(const Call& call) { return WithTransfer(call, &TransferService::Retire); }
Reply TransferService::WrongMethod() { return Refuse(Verdict::InvalidMethod, "This function takes a form post"); }

Reply TransferService::WithTransfer(const Call& call, Handler handler) {
  // Held throughout, so that guesses made side by side are counted one after another.
  const std::scoped_lock lock(_mutex);
  const std::string code = TypedCode(call);
  if (_byPeer.IsBlocked(call.peer, call.now) || _byCode.IsBlocked(code, call.now)) return {.throttled = true};

  std::optional<Transfer> transfer = _store.Find(code, call.now);
  // Hashed for an unknown code too, or the time taken would tell which codes exist.
  const std::string secret = SlowHash(call, transfer ? transfer->salt : code);
  if (transfer && engine::SecretsEqual(engine::AsBytes(secret), engine::AsBytes(transfer->secret))) {
    return (this->*handler)(call, *transfer);
  }
  _byPeer.CountWrongGuess(call.peer, call.now);
  if (!code.empty()) _byCode.CountWrongGuess(code, call.now);
  return NotFound();
}

Reply TransferService::BeginUpload(const Call& call) {
  const size_t hashLength = call.Field("pass_hash").size();
  if (hashLength != 0 && hashLength != kPassHashLength) return Refuse(Verdict::InvalidArgument, "Malformed pass_hash");

  const std::scoped_lock lock(_mutex);
  if (_store.Sweep(call.now).transfers >= kMaxTransfers) return StorageFailed("too many transfers");
  Transfer transfer{.code = TransferStore::NewCode(),
                    .salt = engine::ToHex(engine::SecureRandomBytes(kSaltBytes)),
                    .expiry = call.now.UnixSeconds() + kUnfinishedUploadSeconds,
                    .chunkCount = NumberField(call, "count")};
  transfer.secret = SlowHash(call, transfer.salt);
  // The record comes first, so that no chunk ever lies on the disk without an expiry.
  if (const auto stored = _store.Put(transfer); !stored) return StorageFailed(stored.Message());
  return ReceiveChunk(call, transfer);
}

Reply TransferService::ReceiveChunk(const Call& call, Transfer& transfer) {
  const std::string& chunk = call.Field("data");
  const int index = NumberField(call, "index");
  if (index != transfer.chunksReceived || NumberField(call, "count") != transfer.chunkCount) {
    return Refuse(Verdict::InvalidArgument, "This is not the next chunk");
  }
  if (_store.Sweep(call.now).bytes + std::ssize(chunk) > kMaxStoredBytes) return StorageFailed("it is full");

  ++transfer.chunksReceived;
  transfer.letters += std::ssize(chunk) - std::ranges::count(chunk, '=');
  if (transfer.IsWaiting()) transfer.expiry = call.now.UnixSeconds() + kKeepDays * kSecondsPerDay;
  engine::Result<> stored = _store.WriteChunk(transfer, index, chunk);
  if (stored) stored = _store.Put(transfer);
  if (!stored) return StorageFailed(stored.Message());
  return Succeed({{"backup_code", transfer.code}, {"expire_time", transfer.expiry * 1000}, {"data_str", chunk}});
}

Reply TransferService::Describe(const Call& /*call*/, Transfer& transfer) {
  if (!transfer.IsWaiting()) return NotFound();
  return Succeed({{"data_size", transfer.letters * 3 / 4}, {"divide_count", transfer.chunkCount}});
}

Reply TransferService::SendChunk(const Call& call, Transfer& transfer) {
  if (!transfer.IsWaiting()) return NotFound();
  const int index = NumberField(call, "index");
  if (index < 0 || index >= transfer.chunkCount) return Refuse(Verdict::InvalidArgument, "There is no such chunk");
  const auto chunk = _store.ReadChunk(transfer, index);
  return chunk ? Succeed({{"data_str", *chunk}}) : StorageFailed(chunk.Message());
}

Reply TransferService::Retire(const Call& call, Transfer& transfer) {
  if (transfer.chunksReceived != transfer.chunkCount) return NotFound();
  if (NumberField(call, "count") != transfer.chunkCount) return Refuse(Verdict::InvalidArgument, "Wrong chunk count");
  transfer.taken = true;
  engine::Result<> retired = _store.Put(transfer);
  if (retired) retired = _store.RemoveChunks(transfer);
  return retired ? Succeed({}) : StorageFailed(retired.Message());
}

}  // namespace server
