/*
 * Runs TransferService against a temporary folder and checks the verdicts, waits and stored files
 * that come back. The shared fixture fills every call with valid fields, and a test overrides just
 * the ones it is about; Begin uploads a first part and keeps the code that later calls send. Time
 * stands still unless a test moves it, because each call carries `_now`, so hours of waiting pass
 * at once. Two tests build services of their own, one to hold a hash up on purpose and one to
 * leave no room for hashes.
 */
#include "server/transfer_service.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/core/strings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "server/transfer_verdict.h"
#include "support/baked_content.h"

namespace server {
namespace {

// Both have the same well-formed shape, so kWrongHash is turned down because it does not match,
// not for its form as "short" is in the malformed uploads.
constexpr char kPassHash[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr char kWrongHash[] = "d41d8cd98f00b204e9800998ecf8427e";
constexpr int kInvalidArgument = 1001;
constexpr int kStorage = 1003;
constexpr int kTryLater = 1004;
// Given for a wrong password as well as for an unknown code, a half-finished upload or a completed
// transfer, so the verdict alone does not tell a caller which it was.
constexpr int kNotFound = 2001;

/// The slow hash, a thousand times faster, for tests that make many calls.
TransferService::Settings QuickHashes() {
  TransferService::Settings settings;
  settings.derive = [](const std::string& passHash, const std::string& salt) {
    return engine::ToHex(engine::DeriveKey(passHash, engine::AsBytes(salt), engine::HashFunction::Sha256, 1, 32));
  };
  return settings;
}

class TransferServiceTest : public testing::Test {
 protected:
  explicit TransferServiceTest(TransferService::Settings settings = {})
      : _service(_data.Folder(), std::move(settings)) {}

  /// A call with the right code and password, unless `changes` says otherwise.
  TransferService::Call Call(std::map<std::string, std::string> changes = {}, std::string peer = "home") const {
    // `insert` leaves keys that are already there alone, so whatever the test passed wins over
    // these defaults.
    changes.insert(
        {{"backup_code", _code}, {"pass_hash", kPassHash}, {"index", "0"}, {"count", "1"}, {"data", "Zm8="}});
    return {std::move(peer), {changes.begin(), changes.end()}, _now};
  }

  TransferService::Reply Begin(const char* count = "1", const std::string& peer = "home") {
    TransferService::Reply reply = _service.Upload(Call({{"count", count}}, peer));
    // A refused upload leaves the earlier code in place, so a test can go on using the transfer it
    // already has.
    if (Verdict(reply) == 0) _code = reply.body["backup_code"].AsString();
    return reply;
  }
  static int Verdict(const TransferService::Reply& reply) { return reply.body["error_code"].AsInt(-1); }
  static int Wait(const TransferService::Reply& reply) {
    // The wait is told twice, in the body and beside it, and the two must agree wherever a test
    // reads it.
    EXPECT_EQ(reply.body[kRetryAfterField].AsInt(), reply.retryAfter);
    return reply.retryAfter;
  }

  // Must stay above `_service`: members are built in this order and destroyed in reverse, so the
  // folder is there before the service opens it and goes after the service has ended.
  support::TemporaryData _data;
  TransferService _service;
  // The clock that Call hands to the service. Advancing it stands in for sleeping.
  engine::DateTime _now = engine::DateTime::From({2027, 1, 10});
  std::string _code;
};

class QuickTransferServiceTest : public TransferServiceTest {
 protected:
  QuickTransferServiceTest() : TransferServiceTest(QuickHashes()) {}
};

// Keeps the service's default `derive`, so the search through the files at the end covers what the
// real hash leaves behind.
TEST_F(TransferServiceTest, EveryCallNeedsThePasswordWhichIsNotStored) {
  Begin("2");
  EXPECT_EQ(Verdict(_service.Inquire(Call())), kNotFound) << "half an upload";
  // With index 1 an empty password is a failed match against the upload already begun; with index
  // 0, as in the malformed uploads, it is an invalid argument.
  EXPECT_EQ(Verdict(_service.Upload(Call({{"index", "1"}, {"count", "2"}, {"pass_hash", ""}}))), kNotFound);
  EXPECT_EQ(Verdict(_service.Upload(Call({{"index", "1"}, {"count", "2"}}))), 0);
  for (const auto function : {&TransferService::Inquire, &TransferService::Download, &TransferService::Complete}) {
    EXPECT_EQ(Verdict((_service.*function)(Call({{"pass_hash", ""}, {"count", "2"}}))), kNotFound);
  }
  // A code is matched as a whole and not followed as a path, though this one would lead back to
  // the real name. Lower case and a trailing space, as typed by hand, are accepted below.
  EXPECT_EQ(Verdict(_service.Download(Call({{"backup_code", "x/../" + _code}}))), kNotFound);
  EXPECT_EQ(Verdict(_service.Download(Call({{"backup_code", engine::ToLower(_code) + " "}}))), 0);
  for (const std::string& file : engine::files::List(_data.Folder())) {
    EXPECT_FALSE(engine::Contains(*engine::files::ReadText(_data.Folder() + "/" + file), kPassHash)) << file;
  }
}

TEST_F(QuickTransferServiceTest, CodeWorksOnceButCompletionMayBeRepeated) {
  Begin();
  // "Zm8=" is four base64 letters with one of padding, which decode to 4 * 3 / 4 - 1 = 2 bytes.
  EXPECT_EQ(_service.Inquire(Call()).body["data_size"].AsInt(), 2);
  EXPECT_EQ(Verdict(_service.Complete(Call())), 0);
  // A device stopped before it heard the answer says it again at its next start, and may not know the count.
  EXPECT_EQ(Verdict(_service.Complete(Call({{"count", "0"}}))), 0);
  EXPECT_EQ(Verdict(_service.Complete(Call({{"pass_hash", kWrongHash}}))), kNotFound);
  EXPECT_EQ(Verdict(_service.Download(Call())), kNotFound);
  EXPECT_EQ(Verdict(_service.Inquire(Call())), kNotFound);
  EXPECT_EQ(engine::files::List(_data.Folder()).size(), 1u) << "the save itself is gone";

  // Taken before the next Begin, which puts a new code into `_code`.
  const std::string expired = _data.Folder() + "/" + _code;
  // Lands exactly on the end of the keeping time, which already counts as expired; the upload that
  // follows is what clears the old file away.
  _now = _now.AddSeconds(TransferService::kKeepDays * 24 * 3600);
  Begin();
  EXPECT_FALSE(engine::files::Exists(expired));
}

TEST_F(QuickTransferServiceTest, WrongGuessesAtACodeMakeItsOwnerWaitOnlyAsLongAsTheReplySays) {
  Begin();
  // Each from an address of its own, so that only the code holds them back.
  int stranger = 0;
  const auto guess = [&] {
    return _service.Inquire(Call({{"pass_hash", kWrongHash}}, engine::Format("{0}", ++stranger)));
  };
  // One more than the free guesses: the last of them is still judged, and it starts the first
  // wait.
  for (int wrong = 0; wrong < GuessDelay::kFreeGuesses + 1; ++wrong) EXPECT_EQ(Verdict(guess()), kNotFound);

  // Each wait doubles the one before: 5 * 2^6 = 320, and the next, 640, is cut to the longest,
  // 600, where it stays.
  const int expected[] = {5, 10, 20, 40, 80, 160, 320, 600, 600};
  for (const int delay : expected) {
    const TransferService::Reply held = guess();
    ASSERT_EQ(Verdict(held), kTryLater);
    EXPECT_EQ(Wait(held), delay);
    EXPECT_EQ(Wait(_service.Inquire(Call())), delay) << "the owner waits as well";
    _now = _now.AddSeconds(delay / 2.0);
    // Waits are rounded up to whole seconds. For a delay of 5, 2.5 seconds have passed and 2.5
    // remain, so the reply says 3, which is 5 - 5 / 2 in whole numbers.
    EXPECT_EQ(Wait(_service.Inquire(Call({{"pass_hash", kWrongHash}}, "impatient"))), delay - delay / 2)
        << "a guess that is held back does not make the wait longer";
    _now = _now.AddSeconds(delay - delay / 2.0);
    // The wait is over to the second, so this guess is judged again, and being wrong it sets the
    // next, longer delay.
    EXPECT_EQ(Verdict(guess()), kNotFound);
  }
  _now = _now.AddSeconds(GuessDelay::kLongestDelaySeconds);
  EXPECT_EQ(Verdict(_service.Inquire(Call())), 0) << "in as soon as the longest wait is over";
  EXPECT_EQ(Verdict(guess()), kNotFound) << "and the right password cleared the count";
}

TEST_F(QuickTransferServiceTest, AnAddressIsHeldBackByItsOwnWrongGuessesOnlyWhenTheyAreMany) {
  Begin("1", "shared");
  const auto guessFrom = [&](const std::string& peer) {
    // A fresh code each time, so no single code gathers enough wrong guesses to be held back and
    // only the address's own limit can show.
    return _service.Inquire(Call({{"backup_code", TransferStore::NewCode()}}, peer));
  };
  // Ten people behind one address mistype their codes.
  for (int wrong = 0; wrong < 10; ++wrong) EXPECT_EQ(Verdict(guessFrom("shared")), kNotFound);
  EXPECT_EQ(Verdict(_service.Inquire(Call({}, "shared"))), 0);
  EXPECT_EQ(Verdict(_service.Download(Call({}, "shared"))), 0) << "the right password costs nothing";

  // Starts at the ten guesses already spent and counts those still judged. The clock stands still,
  // so nothing refills, and the total equals the burst only if the two right passwords above were
  // not charged. The bound on `wrong` ends the loop even if no limit ever applies.
  int wrong = 10;
  while (wrong <= TransferService::Room{}.all.transfers && Verdict(guessFrom("shared")) == kNotFound) ++wrong;
  EXPECT_EQ(wrong, TransferService::Settings{}.wrongGuessesPerAddress.Burst());
  const TransferService::Reply held = guessFrom("shared");
  EXPECT_EQ(Verdict(held), kTryLater);
  EXPECT_GT(Wait(held), 0);
  EXPECT_EQ(Verdict(guessFrom("elsewhere")), kNotFound);
  _now = _now.AddSeconds(Wait(held));
  EXPECT_EQ(Verdict(guessFrom("shared")), kNotFound);
}

TEST_F(QuickTransferServiceTest, UploadsFromOneAddressAreSpacedOutAndKeptToItsShare) {
  const RateLimit limit = TransferService::Settings{}.uploadsPerAddress;
  // All at one instant, so the whole burst is used up and the next upload has to wait for a full
  // refill.
  for (int upload = 0; upload < limit.Burst(); ++upload) EXPECT_EQ(Verdict(Begin("1", "flood")), 0);
  const TransferService::Reply held = Begin("1", "flood");
  EXPECT_EQ(Verdict(held), kTryLater);
  EXPECT_EQ(Wait(held), limit.RefillSeconds());
  EXPECT_EQ(Verdict(Begin("1", "neighbour")), 0);

  const engine::DateTime start = _now;
  // Counts the saves from "flood" alone, the burst included; the neighbour's upload has a share of
  // its own.
  int stored = limit.Burst();
  int verdict = 0;
  while (verdict == 0 && stored <= TransferService::Room{}.all.transfers) {
    // One refill per upload keeps the rate limit out of the way, so the refusal that ends the loop
    // comes from the address's share of the room.
    _now = _now.AddSeconds(limit.RefillSeconds());
    verdict = Verdict(Begin("1", "flood"));
    if (verdict == 0) ++stored;
  }
  EXPECT_EQ(verdict, kStorage);
  EXPECT_EQ(stored, TransferService::Room{}.perAddress.transfers);
  EXPECT_GE(_now.SecondsSince(start) / 3600, 6) << "hours for one address to fill its share";
  EXPECT_EQ(Verdict(Begin("1", "neighbour")), 0) << "the others' room is untouched";
}

TEST_F(QuickTransferServiceTest, UploadsFromManyAddressesTogetherAreSpacedOutToo) {
  const RateLimit limit = TransferService::Settings{}.uploads;
  int address = 0;
  // Every upload has an address of its own, so no address nears its own limit and the later
  // refusal comes from the limit that all share.
  for (int upload = 0; upload < limit.Burst(); ++upload)
    EXPECT_EQ(Verdict(Begin("1", engine::Format("{0}", ++address))), 0);
  const TransferService::Reply held = Begin("1", "one more");
  EXPECT_EQ(Verdict(held), kTryLater);
  _now = _now.AddSeconds(Wait(held));
  EXPECT_EQ(Verdict(Begin("1", "one more")), 0);
  EXPECT_GE(TransferService::Room{}.all.transfers * limit.RefillSeconds() / 60, 40) << "minutes to fill the store";
}

/// A store in which an address may keep one save, and a block of addresses two.
class SmallRoomTransferServiceTest : public TransferServiceTest {
 protected:
  SmallRoomTransferServiceTest() : TransferServiceTest(Settings()) {}
  // Static because it is called for the base's constructor argument, before the base exists.
  static TransferService::Settings Settings() {
    TransferService::Settings settings = QuickHashes();
    settings.room = {.all = {100, 1 << 20}, .perAddress = {1, 1 << 20}, .perBlock = {2, 1 << 20}};
    return settings;
  }
};

// However many /48s a network holds, they share one share of the store between them.
TEST_F(SmallRoomTransferServiceTest, TheBlocksOfOneNetworkShareItsRoom) {
  const std::pair<const char*, int> uploads[] = {
      {"2001:db8:1::1", 0}, {"2001:db8:2::1", 0}, {"2001:db8:3::1", kStorage}, {"2001:db9:3::1", 0},
      {"203.0.113.1", 0},   {"203.0.113.2", 0},   {"203.0.113.3", kStorage},   {"203.0.114.1", 0}};
  for (const auto& [peer, verdict] : uploads) EXPECT_EQ(Verdict(Begin("1", peer)), verdict) << peer;
}

TEST(TransferService, AnOwnerIsAnsweredWhileAnUploadIsBeingHashed) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  TransferService::Settings settings = QuickHashes();
  // One thread for the hash that is held up and one for the owner's; with a single thread the
  // inquiry could not be answered until the release.
  settings.hashThreads = 2;
  // `quick` copies the old function before the assignment replaces it, or the new one would end up
  // calling itself. The future is a shared one because a std::function must be copyable.
  settings.derive = [quick = settings.derive, released](const std::string& passHash, const std::string& salt) {
    if (passHash == kWrongHash) released.wait();
    return quick(passHash, salt);
  };
  const support::TemporaryData data;
  TransferService service(data.Folder(), settings);
  const engine::DateTime now = engine::DateTime::From({2027, 1, 10});
  const auto call = [&](std::map<std::string, std::string> fields, const char* peer) {
    fields.insert({{"pass_hash", kPassHash}, {"index", "0"}, {"count", "1"}, {"data", "Zm8="}});
    return TransferService::Call{peer, {fields.begin(), fields.end()}, now};
  };
  const std::string code = service.Upload(call({}, "owner")).body["backup_code"].AsString();

  auto stuck = std::async(std::launch::async, [&] {
    return service.Upload(call({{"pass_hash", kWrongHash}}, "other"));
  });
  auto inquiry = std::async(std::launch::async, [&] {
    return service.Inquire(call({{"backup_code", code}}, "owner"));
  });
  const bool answered = inquiry.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  // Comes before the checks and whatever the outcome: a future from std::async waits for its task
  // when it is destroyed, so without the release a failed test would hang instead of reporting.
  release.set_value();
  EXPECT_TRUE(answered) << "the inquiry waited for another call's hash";
  EXPECT_EQ(inquiry.get().body["error_code"].AsInt(-1), 0);
  EXPECT_EQ(stuck.get().body["error_code"].AsInt(-1), 0);
}

TEST(TransferService, CallsRefusedWhileTheHashesAreBusyAreNoWrongGuesses) {
  TransferService::Settings settings = QuickHashes();
  const support::TemporaryData data;
  const engine::DateTime now = engine::DateTime::From({2027, 1, 10});
  const auto call = [&](std::string code) {
    return TransferService::Call{"owner", {{"backup_code", std::move(code)}, {"pass_hash", kPassHash}}, now};
  };
  std::string code;
  {
    // Ends with this block, so the upload is stored by a service with room for hashes before
    // `busy` opens the same folder.
    TransferService service(data.Folder(), settings);
    const TransferService::Call upload{
        "owner", {{"pass_hash", kPassHash}, {"index", "0"}, {"count", "1"}, {"data", "Zm8="}}, now};
    code = service.Upload(upload).body["backup_code"].AsString();
    ASSERT_FALSE(code.empty());
  }
  // No room for a single hash to wait: every call is turned away as the busy pool's would be.
  settings.hashesWaiting = 0;
  TransferService busy(data.Folder(), settings);
  // Goes well past the free guesses. Were refusals counted as wrong guesses, the wait would turn
  // from the pool's 2 seconds into the code's own, which begins at 5.
  for (int refused = 0; refused < 2 * GuessDelay::kFreeGuesses; ++refused) {
    const TransferService::Reply reply = busy.Inquire(call(code));
    ASSERT_EQ(reply.body["error_code"].AsInt(-1), kTryLater);
    EXPECT_EQ(reply.retryAfter, 2) << "the owner's own code holds it back after " << refused << " busy refusals";
    EXPECT_EQ(reply.body["error_string"].AsString(), "The server is busy checking passwords: wait 2 seconds");
  }
}

TEST_F(TransferServiceTest, MalformedUploadsStoreNothing) {
  // The pairs have the map's own element type, so each can be passed to Call as a one-entry map
  // that spoils a single field of a valid upload. The last is just one letter over the limit.
  const std::pair<const std::string, std::string> faults[] = {
      {"count", "0"},    {"count", "9"},
      {"index", "-1"},   {"index", "x"},
      {"data", "a b"},   {"pass_hash", "short"},
      {"pass_hash", ""}, {"data", std::string(TransferService::kMaxChunkLetters + 1, 'A')}};
  for (const auto& fault : faults) EXPECT_EQ(Verdict(_service.Upload(Call({fault}))), kInvalidArgument) << fault.first;
  // A field that is absent altogether, which Call cannot express, since it fills in whatever is
  // left out.
  TransferService::Call withoutPassword = Call();
  withoutPassword.form.erase("pass_hash");
  EXPECT_EQ(Verdict(_service.Upload(withoutPassword)), kInvalidArgument);
  EXPECT_TRUE(engine::files::List(_data.Folder()).empty());
}

}  // namespace
}  // namespace server
