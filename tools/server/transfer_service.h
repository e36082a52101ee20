#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/json.h"
#include "server/guess_throttle.h"
#include "server/transfer_store.h"

namespace server {

/// The four functions by which a save moves from one device to another. The password is checked on every call.
class TransferService {
 public:
  static constexpr size_t kMaxChunkLetters = 8'388'608;
  static constexpr int kMaxChunks = 8;  ///< A save with every voice recorded needs six.
  static constexpr int kKeepDays = 30;

  struct Call {
    std::string peer;  ///< The caller's address.
    std::multimap<std::string, std::string> form;
    engine::DateTime now;

    /// Empty when the form lacks it.
    const std::string& Field(const std::string& name) const;
  };

  struct Reply {
    engine::Json body;
    bool throttled = false;  ///< The call was not looked at: there have been too many wrong guesses.
  };

  explicit TransferService(std::string folder) : _store(std::move(folder)) {}

  // Each may be called on any thread.

  /// Takes the chunks in order and echoes each. The first one is given the code.
  Reply Upload(const Call& call);
  Reply Inquire(const Call& call);
  Reply Download(const Call& call);
  /// Deletes the save. It may be repeated, since a client whose answer was lost asks until it gets one.
  Reply Complete(const Call& call);

  static Reply WrongMethod();

 private:
  using Handler = Reply (TransferService::*)(const Call&, Transfer&);

  /// Runs `handler` on the transfer that the call names, if the call has its password.
  Reply WithTransfer(const Call& call, Handler handler);
  Reply BeginUpload(const Call& call);
  Reply ReceiveChunk(const Call& call, Transfer& transfer);
  Reply Describe(const Call& call, Transfer& transfer);
  Reply SendChunk(const Call& call, Transfer& transfer);
  Reply Retire(const Call& call, Transfer& transfer);

  std::mutex _mutex;
  TransferStore _store;
  GuessThrottle _byPeer;
  GuessThrottle _byCode;
};

}  // namespace server
