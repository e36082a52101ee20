#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/json.h"
#include "server/guess_delay.h"
#include "server/key_pool.h"
#include "server/rate_limit.h"
#include "server/transfer_store.h"

namespace server {

/// The four functions by which a save moves from one device to another. The password is checked on every call.
class TransferService {
 public:
  static constexpr size_t kMaxChunkLetters = 8'388'608;
  static constexpr int kMaxChunks = 8;  ///< A save with every voice recorded needs six.
  static constexpr int kKeepDays = 30;
  /// How long an upload that finds no room is asked to wait before it tries again.
  static constexpr int kNoRoomRetrySeconds = 60;

  /// Saves, and letters of Base64 in them, that some part of the store may hold.
  struct Share {
    int transfers = 0;
    std::int64_t bytes = 0;
  };
  /// What the store may hold, and the shares of it that the saves from one address, and from each block of addresses
  /// it lies in (`AddressBlocks`), may take, so that a few callers cannot take it all.
  struct Room {
    Share all{10'000, std::int64_t{4} << 30};
    Share perAddress{200, std::int64_t{128} << 20};
    Share perBlock{625, std::int64_t{256} << 20};
  };

  struct Settings {
    Room room;
    int hashThreads = DefaultHashThreads();
    int hashesWaiting = 32;
    KeyPool::Derive derive = SlowHash;
    /// Wrong passwords from one address: enough for every device behind a shared one to mistype a few.
    RateLimit wrongGuessesPerAddress{30, 10};
    /// Uploads begun from one address.
    RateLimit uploadsPerAddress{5, 2 * 60};
    /// Uploads begun from anywhere: no faster than a single thread could hash them, so that many addresses together
    /// take no less than 40 minutes to fill the store.
    RateLimit uploads{60, 0.25};
  };

  struct Call {
    std::string peer;  ///< The caller's address.
    std::multimap<std::string, std::string> form;
    engine::DateTime now;

    /// Empty when the form lacks it.
    const std::string& Field(const std::string& name) const;
  };

  struct Reply {
    engine::Json body;
    int retryAfter = 0;  ///< Seconds, when the call was not looked at and may be made again after them.
  };

  explicit TransferService(std::string folder);
  TransferService(std::string folder, Settings settings);

  // Each may be called on any thread.

  /// Takes the chunks in order and echoes each. The first one is given the code.
  Reply Upload(const Call& call);
  Reply Inquire(const Call& call);
  Reply Download(const Call& call);
  /// Deletes the save. It may be repeated, since a client whose answer was lost asks until it gets one.
  Reply Complete(const Call& call);

  static Reply WrongMethod();
  /// The password's digest, hashed slowly with the salt.
  static std::string SlowHash(const std::string& passHash, const std::string& salt);

 private:
  using Handler = Reply (TransferService::*)(const Call&, Transfer&);
  static int DefaultHashThreads();

  /// Runs `handler` on the transfer that the call names, if the call has its password.
  Reply WithTransfer(const Call& call, Handler handler);
  Reply BeginUpload(const Call& call);
  /// What the store holds: read from the disk once a minute, which deletes what has expired, and kept up to date by
  /// this service meanwhile.
  TransferStore::Census& Census(engine::DateTime now);
  void Count(const std::string& uploader, int transfers, std::int64_t bytes);
  /// A refusal when the store, or the share of it that `uploader` has, cannot take `bytes` more.
  std::optional<Reply> NoRoom(const std::string& uploader, std::int64_t bytes, bool newTransfer, engine::DateTime now);
  Reply ReceiveChunk(const Call& call, Transfer& transfer);
  Reply Describe(const Call& call, Transfer& transfer);
  Reply SendChunk(const Call& call, Transfer& transfer);
  Reply Retire(const Call& call, Transfer& transfer);

  std::mutex _mutex;  ///< Over everything below but the pool, which has its own.
  TransferStore _store;
  Settings _settings;
  GuessDelay _guessesAtCode;
  std::optional<TransferStore::Census> _census;
  engine::DateTime _censusTaken;
  KeyPool _hashes;
};

}  // namespace server
