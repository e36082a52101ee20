/*
 * Moves a save between devices in Base64 chunks, with a password checked along the way. A chunk
 * with index 0 starts a new transfer under a fresh code; later chunks, Inquire, Download and
 * Complete go through WithTransfer, which limits guesses, hashes the password and hands the stored
 * record to a handler. _mutex guards the store, the limits and the census, but is let go while the
 * key pool hashes, so what was learnt before a hash is asked again after it. NoRoom asks the
 * census whether a save fits, and Count keeps the census in step with what is written.
 */
#include "server/transfer_service.h"

#include <cmath>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/crypto.h"
#include "server/client_address.h"
#include "server/transfer_verdict.h"

namespace server {
namespace {

using Call = TransferService::Call;
using Reply = TransferService::Reply;

// Records do not say how they were hashed, so another count here, or another kSecretBytes, would
// leave the saves already stored closed to their own passwords.
constexpr int kHashIterations = 600'000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kSecretBytes = 32;
constexpr size_t kPassHashLength = 32;
constexpr int kMostHashThreads = 4;
constexpr double kBusySeconds = 2;
constexpr std::string_view kTooManyTries = "Too many tries";
constexpr std::string_view kTooManyUploads = "Too many uploads";
constexpr std::string_view kBusy = "The server is busy checking passwords";

constexpr std::int64_t kSecondsPerDay = 24 * 3600;
constexpr std::int64_t kUnfinishedUploadSeconds = 3600;
constexpr double kCensusSeconds = 60;

Reply Succeed(engine::Json::Members fields) {
  fields.emplace(fields.begin(), "error_code", static_cast<int>(Verdict::None));
  return {std::move(fields)};
}

Reply Refuse(Verdict verdict, const char* reason) {
  return {engine::Json::Members{{"error_code", static_cast<int>(verdict)}, {"error_string", reason}}};
}

/// `why` is for whoever reads the reply; the game shows only the wait.
Reply TryLater(double seconds, std::string_view why) {
  // Rounded up, so that nobody comes back too early, and at least 1: 0.2 gives 1 and 1.2 gives 2.
  const int whole = std::max(1, static_cast<int>(std::ceil(seconds)));
  return {engine::Json::Members{{"error_code", static_cast<int>(Verdict::TryLater)},
                                {"error_string", engine::Format("{0}: wait {1} seconds", why, whole)},
                                {kRetryAfterField, whole}},
          whole};
}

/// The store, or the share of it that the caller may take, is full: the save may find room later, as others are
/// taken or expire.
Reply NoRoomNow(std::string_view what, const std::string& who) {
  engine::LogWarning("Transfer store: {0} {1}", what, who);
  constexpr int kWait = TransferService::kNoRoomRetrySeconds;
  return {engine::Json::Members{{"error_code", static_cast<int>(Verdict::StorageOperation)},
                                {"error_string", "The server cannot take this save now"},
                                {kRetryAfterField, kWait}},
          kWait};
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
  // "abcd 2345 efgh" becomes ABCD2345EFGH. What is still no code after that is returned as empty,
  // which WithTransfer takes as no code at all.
  std::string code;
  for (const unsigned char letter : call.Field("backup_code")) {
    if (std::isspace(letter) == 0) code += static_cast<char>(std::toupper(letter));
  }
  return TransferStore::IsCode(code) ? code : std::string();
}

// An absent or unreadable number is -1 and fails index >= 0. Together the comparisons also hold
// count to 1 up to kMaxChunks, so BeginUpload can store it without another check.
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

TransferService::TransferService(std::string folder) : TransferService(std::move(folder), Settings{}) {}

// Members are built in the order the class declares them, so _settings must stay declared above
// _hashes, which is made from it.
TransferService::TransferService(std::string folder, Settings settings)
    : _store(std::move(folder)),
      _settings(std::move(settings)),
      _hashes(_settings.hashThreads, _settings.hashesWaiting, _settings.derive) {}

int TransferService::DefaultHashThreads() {
  // hardware_concurrency may answer 0 when it cannot tell, which becomes 1 thread here. Six cores
  // give 3, and sixteen give 4 rather than 8.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostHashThreads);
}

std::string TransferService::SlowHash(const std::string& passHash, const std::string& salt) {
  return engine::ToHex(
      engine::DeriveKey(passHash, engine::AsBytes(salt), engine::HashFunction::Sha256, kHashIterations, kSecretBytes));
}

Reply TransferService::Upload(const Call& call) {
  if (!HasWellFormedChunk(call))
    return Refuse(Verdict::InvalidArgument, "The chunk, its index or its count is malformed");
  // The first chunk has no code to check against, so it starts a transfer; sent twice, it starts
  // two, each under its own code.
  return NumberField(call, "index") == 0 ? BeginUpload(call) : WithTransfer(call, &TransferService::ReceiveChunk);
}

Reply TransferService::Inquire(const Call& call) { return WithTransfer(call, &TransferService::Describe); }
Reply TransferService::Download(const Call& call) { return WithTransfer(call, &TransferService::SendChunk); }
Reply TransferService::Complete(const Call& call) { return WithTransfer(call, &TransferService::Retire); }
Reply TransferService::WrongMethod() { return Refuse(Verdict::InvalidMethod, "This function takes a form post"); }

// Charges the guess under the lock, hashes without it so that other calls can go on, then settles
// the charge and runs the handler under it again. Handlers therefore run with _mutex held and must
// not lock it themselves, as it is not recursive.
Reply TransferService::WithTransfer(const Call& call, Handler handler) {
  const std::string code = TypedCode(call);
  RateLimit& wrongFromPeer = _settings.wrongGuessesPerAddress;
  std::optional<Transfer> transfer;
  {
    const std::scoped_lock lock(_mutex);
    // The longer wait decides: 0 seconds at the code and 5 at the peer refuse the call for 5,
    // before it costs a hash.
    const double wait = std::max(_guessesAtCode.Wait(code, call.now), wrongFromPeer.Wait(call.peer, call.now));
    if (wait > 0) return TryLater(wait, kTooManyTries);
    // Counted as wrong until the hash shows otherwise, so that guesses made side by side wait as if made in turn.
    if (!code.empty()) _guessesAtCode.CountWrong(code, call.now);
    wrongFromPeer.Take(call.peer, call.now);
    transfer = _store.Find(code, call.now);
  }

  // Hashed for an unknown code too, or the time taken would tell which codes exist.
  const std::optional<std::string> secret =
      _hashes.Run(KeyPool::Lane::Owner, call.Field("pass_hash"), transfer ? transfer->salt : code);

  const std::scoped_lock lock(_mutex);
  const bool right =
      secret && transfer && engine::SecretsEqual(engine::AsBytes(*secret), engine::AsBytes(transfer->secret));
  if (right || !secret) {
    // A guess that the busy pool turned away was never looked at, so it counts against neither the code nor the peer.
    if (right && !code.empty()) _guessesAtCode.Clear(code);
    // A right password clears all that was counted at the code, but a busy pool takes back only
    // this call's guess, so that earlier wrong ones still count.
    if (!secret && !code.empty()) _guessesAtCode.Uncount(code);
    wrongFromPeer.GiveBack(call.peer);
  }
  if (!secret) return TryLater(kBusySeconds, kBusy);
  if (!right) return NotFound();
  // As it stands now: another call may have changed it meanwhile.
  transfer = _store.Find(code, call.now);
  return transfer ? (this->*handler)(call, *transfer) : NotFound();
}

Reply TransferService::BeginUpload(const Call& call) {
  const std::string& passHash = call.Field("pass_hash");
  // Without one, the code alone would open the save.
  if (passHash.empty()) return Refuse(Verdict::InvalidArgument, "An upload needs a password");
  if (passHash.size() != kPassHashLength) return Refuse(Verdict::InvalidArgument, "Malformed pass_hash");

  RateLimit& uploadsFromPeer = _settings.uploadsPerAddress;
  {
    const std::scoped_lock lock(_mutex);
    // Both limits and the room are asked before anything is taken, so a refusal here uses up none
    // of the caller's uploads.
    const double wait = std::max(uploadsFromPeer.Wait(call.peer, call.now), _settings.uploads.Wait({}, call.now));
    if (wait > 0) return TryLater(wait, kTooManyUploads);
    if (auto refused = NoRoom(call.peer, std::ssize(call.Field("data")), true, call.now)) return *refused;
    uploadsFromPeer.Take(call.peer, call.now);
    _settings.uploads.Take({}, call.now);
  }
  // The hour runs from the first chunk. Chunks in the middle do not extend it; the last one
  // replaces it with the full term.
  Transfer transfer{.code = TransferStore::NewCode(),
                    .salt = engine::ToHex(engine::SecureRandomBytes(kSaltBytes)),
                    .expiry = call.now.UnixSeconds() + kUnfinishedUploadSeconds,
                    .chunkCount = NumberField(call, "count"),
                    .uploader = call.peer};
  const std::optional<std::string> secret = _hashes.Run(KeyPool::Lane::Upload, passHash, transfer.salt);

  const std::scoped_lock lock(_mutex);
  if (!secret) {
    // Both were taken before the hash, so that uploads begun side by side count at once. One that
    // the pool turned away gives them back.
    uploadsFromPeer.GiveBack(call.peer);
    _settings.uploads.GiveBack({});
    return TryLater(kBusySeconds, kBusy);
  }
  // Again, since others may have begun meanwhile.
  if (auto refused = NoRoom(call.peer, std::ssize(call.Field("data")), true, call.now)) return *refused;
  transfer.secret = *secret;
  // The record comes first, so that no chunk ever lies on the disk without an expiry.
  if (const auto stored = _store.Put(transfer); !stored) return StorageFailed(stored.Message());
  // Counts the new record alone. ReceiveChunk adds the letters once they are stored, and asks for
  // room with newTransfer false, so this transfer is not held against itself.
  Count(transfer.uploader, 1, 0);
  return ReceiveChunk(call, transfer);
}

// Answers from memory for a minute, then sweeps the disk again, as it also does when `now` lies
// before the last sweep. Call it with _mutex held and do not keep the reference past the lock,
// since a later sweep replaces what it refers to.
TransferStore::Census& TransferService::Census(engine::DateTime now) {
  const double age = now.SecondsSince(_censusTaken);
  if (!_census || age < 0 || age >= kCensusSeconds) {
    _census = _store.Sweep(now);
    _censusTaken = now;
    for (const auto& [uploader, usage] : _census->byUploader) {
      for (const std::string& name : AddressBlocks(uploader)) {
        TransferStore::Usage& block = _census->byBlock[name];
        block.transfers += usage.transfers;
        block.bytes += usage.bytes;
      }
    }
  }
  return *_census;
}

// Call it after a successful Put, with no call of Census in between: a sweep there would already
// have read the change, and it would be counted twice.
void TransferService::Count(const std::string& uploader, int transfers, std::int64_t bytes) {
  if (!_census) return;
  std::vector<TransferStore::Usage*> usages = {&_census->all, &_census->byUploader[uploader]};
  for (const std::string& block : AddressBlocks(uploader)) usages.push_back(&_census->byBlock[block]);
  for (TransferStore::Usage* usage : usages) {
    usage->transfers += transfers;
    usage->bytes += bytes;
  }
}

std::optional<Reply> TransferService::NoRoom(const std::string& uploader, std::int64_t bytes, bool newTransfer,
                                             engine::DateTime now) {
  const TransferStore::Census& census = Census(now);
  const Room& room = _settings.room;
  const auto over = [&](const std::map<std::string, TransferStore::Usage>* parts, const std::string& part,
                        const Share& share) {
    TransferStore::Usage usage = census.all;
    if (parts != nullptr) {
      const auto found = parts->find(part);
      usage = found == parts->end() ? TransferStore::Usage{} : found->second;
    }
    // With 199 transfers against a share of 200 a new one fits, with 200 it does not. A further
    // chunk is held to the bytes only, so the number of transfers cannot stop one already begun.
    return (newTransfer && usage.transfers >= share.transfers) || usage.bytes + bytes > share.bytes;
  };
  if (over(nullptr, {}, room.all)) return NoRoomNow("is full; refused", uploader);
  if (over(&census.byUploader, uploader, room.perAddress)) return NoRoomNow("holds all it may from", uploader);
  for (const std::string& block : AddressBlocks(uploader)) {
    if (over(&census.byBlock, block, room.perBlock)) return NoRoomNow("holds all it may from the block", block);
  }
  return std::nullopt;
}

Reply TransferService::ReceiveChunk(const Call& call, Transfer& transfer) {
  const std::string& chunk = call.Field("data");
  const int index = NumberField(call, "index");
  // Chunks come strictly in turn: after 0 and 1 only 2 is taken. Once all are in, none is, since
  // index stays below count.
  if (index != transfer.chunksReceived || NumberField(call, "count") != transfer.chunkCount) {
    return Refuse(Verdict::InvalidArgument, "This is not the next chunk");
  }
  if (auto refused = NoRoom(transfer.uploader, std::ssize(chunk), false, call.now)) return *refused;

  ++transfer.chunksReceived;
  const std::int64_t letters = std::ssize(chunk) - std::ranges::count(chunk, '=');
  transfer.letters += letters;
  // Asked after the increment, so it is true only at the last chunk: 30 days, or 2,592,000 seconds
  // from now, replace the hour given at the start.
  if (transfer.IsWaiting()) transfer.expiry = call.now.UnixSeconds() + kKeepDays * kSecondsPerDay;
  // The chunk goes before the record, so that if writing it fails, the record on disk still
  // expects this same index.
  engine::Result<> stored = _store.WriteChunk(transfer, index, chunk);
  if (stored) stored = _store.Put(transfer);
  if (!stored) return StorageFailed(stored.Message());
  Count(transfer.uploader, 0, letters);
  return Succeed({{"backup_code", transfer.code}, {"expire_time", transfer.expiry * 1000}, {"data_str", chunk}});
}

Reply TransferService::Describe(const Call& /*call*/, Transfer& transfer) {
  if (!transfer.IsWaiting()) return NotFound();
  // Four letters carry three bytes, and padding was not counted: "QQ==" has 2 letters and gives 2
  // * 3 / 4 = 1 byte.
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
  // Said again by a device that did not hear the first answer, or that was stopped before it did.
  if (transfer.taken) return Succeed({});
  if (transfer.chunksReceived != transfer.chunkCount) return NotFound();
  if (NumberField(call, "count") != transfer.chunkCount) return Refuse(Verdict::InvalidArgument, "Wrong chunk count");
  // Marked before the chunks go, so that a stop in between leaves a record that offers nothing,
  // not one that promises chunks already deleted. The record stays until it expires, which lets a
  // repeated call be answered.
  transfer.taken = true;
  engine::Result<> retired = _store.Put(transfer);
  // Only the letters are taken off. The record still counts as a transfer, just as Sweep counts
  // it.
  if (retired) Count(transfer.uploader, 0, -transfer.letters);
  if (retired) retired = _store.RemoveChunks(transfer);
  return retired ? Succeed({}) : StorageFailed(retired.Message());
}

}  // namespace server
