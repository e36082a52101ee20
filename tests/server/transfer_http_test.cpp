#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "server/guess_delay.h"
#include "server/loopback_client.h"
#include "server/server.h"
#include "server/transfer_service.h"
#include "support/baked_content.h"

namespace server {
namespace {

constexpr char kInquire[] = "/dog-migration-inquire";

class TransferHttpTest : public testing::Test {
 protected:
  void Start(Options options = {}) {
    options.transferFolder = _data.Folder() + "/transfers";
    _server = std::make_unique<Server>(std::move(options));
    ASSERT_TRUE(_server->Start());
    _port = std::stoi(_server->Url().substr(_server->Url().rfind(':') + 1));
  }

  std::optional<loopback::Answer> Post(const std::string& form, int caller = 0, double timeoutSeconds = 60) const {
    return loopback::Send(loopback::Address(caller), _port, loopback::FormPost(kInquire, form), timeoutSeconds);
  }

  support::TemporaryData _data;
  std::unique_ptr<Server> _server;
  int _port = 0;
};

TEST_F(TransferHttpTest, AHeldBackCallIsAReplyThatSaysHowLongToWait) {
  Start();
  const std::string guess = "backup_code=222222222222&pass_hash=d41d8cd98f00b204e9800998ecf8427e&local_uuid=x";
  for (int wrong = 0; wrong <= GuessDelay::kFreeGuesses; ++wrong) {
    ASSERT_EQ(engine::Json::Parse(Post(guess)->body)->operator[]("error_code").AsInt(), 2001);
  }
  const std::optional<loopback::Answer> held = Post(guess, 1);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->status, 200) << "so that the game reads the body";
  const engine::Json reply = *engine::Json::Parse(held->body);
  EXPECT_EQ(reply["error_code"].AsInt(), 1004);
  // The wait runs from the last wrong guess, which a busy machine may have taken a while to check.
  const int wait = reply["retry_after"].AsInt();
  EXPECT_GE(wait, 1);
  EXPECT_LE(wait, GuessDelay::kFirstDelaySeconds);
  EXPECT_EQ(held->headers.at("retry-after"), std::to_string(wait));
}

TEST_F(TransferHttpTest, UploadsCountAgainstTheForwardedAddressOnlyBehindATrustedProxy) {
  Start({.trustedProxies = {"127.0.0.1"}});
  const auto upload = [&](const std::string& source, const std::string& forwarded) {
    const std::string form = "data=Zm8%3D&pass_hash=900150983cd24fb0d6963f7d28e17f72&index=0&count=1";
    const auto answer = loopback::Send(
        source, _port, loopback::FormPost("/dog-migration-upload", form, "X-Forwarded-For: " + forwarded + "\r\n"));
    return answer ? engine::Json::Parse(answer->body)->operator[]("error_code").AsInt(-1) : -1;
  };
  const int burst = TransferService::Settings{}.uploadsPerAddress.Burst();
  for (const std::string& source : {std::string("127.0.0.1"), loopback::Address(0)}) {
    SCOPED_TRACE(source);
    for (int uploaded = 0; uploaded < burst; ++uploaded) EXPECT_EQ(upload(source, "203.0.113.7"), 0);
    EXPECT_EQ(upload(source, "203.0.113.7"), 1004);
    // A proxy's other callers are not held back; anyone else only claims to be one of them.
    EXPECT_EQ(upload(source, "203.0.113.8"), source == "127.0.0.1" ? 0 : 1004);
  }
}

/// The store and its shares as they are, made small enough to fill in a test.
TransferService::Settings SmallStore(std::int64_t bytes) {
  TransferService::Settings settings;
  settings.derive = [](const std::string& passHash, const std::string& salt) { return passHash + salt; };
  const TransferService::Room real;
  const auto scaled = [&](TransferService::Share share) {
    return TransferService::Share{share.transfers, share.bytes * bytes / real.all.bytes};
  };
  settings.room = {scaled(real.all), scaled(real.perAddress), scaled(real.perBlock)};
  return settings;
}

// Callers from many networks fill the store no further than their shares allow, and the next finds room; whoever finds
// none is asked to come back later.
TEST_F(TransferHttpTest, AFewCallersCannotFillTheStore) {
  constexpr std::int64_t kStore = 1 << 20;
  constexpr int kLetters = 4096;
  constexpr int kChunks = 8;
  constexpr int kCallers = 17;
  Start({.transfers = SmallStore(kStore)});
  const std::string chunk(kLetters, 'A');
  int refusals = 0;
  // Uploads whole saves until one is refused; answers the letters stored.
  const auto fill = [&](const std::string& source) {
    std::int64_t stored = 0;
    for (int save = 0; save < 5; ++save) {
      std::string code;
      for (int index = 0; index < kChunks; ++index) {
        const std::string form =
            engine::Format("data={0}&pass_hash=900150983cd24fb0d6963f7d28e17f72&index={1}&count={2}&backup_code={3}",
                           chunk, index, kChunks, code);
        const auto answer = loopback::Send(source, _port, loopback::FormPost("/dog-migration-upload", form));
        if (!answer) return stored;
        const engine::Json reply = *engine::Json::Parse(answer->body);
        if (reply["error_code"].AsInt(-1) != 0) {
          EXPECT_EQ(answer->status, 200);
          EXPECT_EQ(reply["error_code"].AsInt(), 1003) << answer->body;
          EXPECT_GE(reply["retry_after"].AsInt(), 1) << "a full store is no broken one";
          ++refusals;
          return stored;
        }
        code = reply["backup_code"].AsString();
        stored += kLetters;
      }
    }
    return stored;
  };
  const TransferService::Room room = SmallStore(kStore).room;
  for (int caller = 0; caller < kCallers; ++caller) {
    const std::int64_t stored = fill(loopback::Address(caller * 250));  // each from a network of its own
    EXPECT_LE(stored, room.perAddress.bytes);
  }
  EXPECT_EQ(refusals, kCallers);

  std::int64_t fromOneNetwork = 0;
  for (int caller = 0; caller < kCallers; ++caller) fromOneNetwork += fill(loopback::Address(100 * 250 + caller));
  EXPECT_LE(fromOneNetwork, room.perBlock.bytes);

  refusals = 0;
  EXPECT_EQ(fill(loopback::Address(200 * 250)), room.perAddress.bytes) << "the next caller finds no room";
}

TEST_F(TransferHttpTest, ABodyOverTheLimitIsTooLarge) {
  Start();
  const std::string claim =
      "POST /dog-migration-upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 30000000\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\ndata=";
  EXPECT_EQ(loopback::Send(loopback::Address(0), _port, claim)->status, 413);
}

TEST_F(TransferHttpTest, SlowClientsAreCutOffAndKeepNobodyElseWaiting) {
  constexpr int kSlowClients = 40;
  constexpr double kLineSeconds = 0.25;
  constexpr double kSlowClientsLast = 8;
  Start({.limits = {.workers = 4, .waiting = 8, .perAddress = 2, .headerSeconds = 1, .idleSeconds = 1}});
  std::vector<std::unique_ptr<loopback::SlowClient>> slow;
  for (int client = 0; client < kSlowClients; ++client) {
    slow.push_back(std::make_unique<loopback::SlowClient>(loopback::Address(0), _port, kLineSeconds, kSlowClientsLast));
  }
  // Once they have all come, and those turned away are gone: a caller in their midst may be turned away as well.
  const auto connected = [&] {
    return std::ranges::all_of(slow, [](const auto& client) { return client->Connected(); });
  };
  for (int wait = 0; wait < 500 && !connected(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Answered long before the slow ones would have ended by themselves.
  const std::optional<loopback::Answer> answer = Post("backup_code=&pass_hash=&local_uuid=", 1, kSlowClientsLast / 2);
  ASSERT_TRUE(answer) << "starved";
  EXPECT_EQ(answer->status, 200);
  for (const auto& client : slow) {
    client->Join();
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(client->WasCut()) << "held for " << client->Seconds() << " s";
  }
}

// More slow callers than the workers and their queue could hold, each address within its cap: nobody else waits for
// them, however many addresses they come from.
TEST_F(TransferHttpTest, SlowClientsFromManyAddressesKeepNobodyElseWaiting) {
  constexpr int kAddresses = 25;
  constexpr int kPerAddress = 2;
  constexpr double kLineSeconds = 0.5;
  constexpr double kHeaderSeconds = 4;
  constexpr double kSlowClientsLast = 10;
  Start(
      {.limits = {
           .workers = 4, .waiting = 8, .perAddress = kPerAddress, .headerSeconds = kHeaderSeconds, .idleSeconds = 1}});
  std::vector<std::unique_ptr<loopback::SlowClient>> slow;
  for (int address = 0; address < kAddresses; ++address) {
    for (int client = 0; client < kPerAddress; ++client) {
      slow.push_back(std::make_unique<loopback::SlowClient>(loopback::Address(10 + address), _port, kLineSeconds,
                                                            kSlowClientsLast));
    }
  }
  for (int wait = 0; wait < 500 && !std::ranges::all_of(slow, [](const auto& c) { return c->Connected(); }); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int call = 0; call < 3; ++call) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    const std::optional<loopback::Answer> answer = Post("backup_code=&pass_hash=&local_uuid=", 1, kSlowClientsLast);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << "call " << call;
    EXPECT_LT(waited, kHeaderSeconds / 2) << "call " << call;
  }
  for (const auto& client : slow) {
    client->Join();
    EXPECT_TRUE(client->WasCut()) << "held for " << client->Seconds() << " s";
    // Counted from before it connected, which a full backlog can put off by a second or two.
    EXPECT_LT(client->Seconds(), kHeaderSeconds + 3);
  }
}

// A client that sends a large body asks for the go-ahead first, as the game's does; the answer's pace starts only
// with the answer itself, however long the body then takes at a fair pace.
TEST_F(TransferHttpTest, ABodyThatWaitedForTheGoAheadIsAnsweredThoughItCameSlowly) {
  constexpr int kPieces = 6;
  constexpr double kPieceSeconds = 0.4;
  Start({.limits = {.idleSeconds = 1}});
  const std::string form = "backup_code=&pass_hash=&local_uuid=&padding=";
  const std::size_t pieceBytes = 8192;
  std::vector<std::string> pieces(kPieces, std::string(pieceBytes, 'x'));
  pieces.front().replace(0, form.size(), form);
  const std::string head = engine::Format(
      "POST {0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {1}\r\nExpect: 100-continue\r\nConnection: close\r\n\r\n",
      kInquire, kPieces * pieceBytes);
  const std::optional<loopback::Answer> answer =
      loopback::SendAfterGoAhead(loopback::Address(0), _port, head, pieces, kPieceSeconds);
  ASSERT_TRUE(answer) << "the answer was cut off";
  EXPECT_EQ(answer->status, 200);
}

/// An inquiry whose form is padded to `bytes`.
std::string Padded(std::size_t bytes) {
  const std::string form = "backup_code=&pass_hash=&local_uuid=&padding=";
  return form + std::string(bytes - form.size(), 'x');
}

/// Sends an inquiry of `bytes` from `caller` in `kSlowPieces`, a second apart, once the server says to go ahead.
std::thread SlowBody(int port, int caller, std::size_t bytes, std::optional<loopback::Answer>& answer) {
  constexpr int kSlowPieces = 3;
  const std::string body = Padded(bytes);
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < body.size(); at += body.size() / kSlowPieces + 1)
    pieces.push_back(body.substr(at, body.size() / kSlowPieces + 1));
  const std::string head = engine::Format(
      "POST {0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {1}\r\nExpect: 100-continue\r\nConnection: close\r\n\r\n",
      kInquire, body.size());
  return std::thread(
      [=, &answer] { answer = loopback::SendAfterGoAhead(loopback::Address(caller), port, head, pieces, 1); });
}

// Bodies wait in memory until they are whole, each address and each network to a share of it: one more that would not
// fit is refused before it is read, while another network is served.
TEST_F(TransferHttpTest, BodiesInFlightFromOneNetworkAreHeldToItsShareOfMemory) {
  constexpr std::size_t kShare = 64 * 1024;
  Start({.limits = {.heldBytesPerAddress = kShare, .heldBytesPerBlock = kShare}});
  std::optional<loopback::Answer> slow;
  std::thread slowly = SlowBody(_port, 0, kShare, slow);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const std::pair<int, int> callers[] = {{0, 503}, {1, 503}, {250, 200}};  // itself, its /24, another
  for (const auto& [caller, status] : callers) {
    const std::optional<loopback::Answer> answer = Post(Padded(kShare / 4), caller);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, status) << loopback::Address(caller);
    EXPECT_EQ(answer->headers.count("retry-after"), status == 503 ? 1 : 0);
  }
  slowly.join();
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->status, 200);
}

// Slow bodies from a few networks, each within its share, may fill the memory for large bodies; the small calls of
// everyone else still come through.
TEST_F(TransferHttpTest, SlowBodiesThatFillTheMemoryLeaveRoomForSmallCalls) {
  constexpr int kNetworks = 4;
  constexpr std::size_t kBody = 100 * 1024;
  Start({.limits = {.heldBytes = kNetworks * kBody,
                    .heldBytesPerAddress = 2 * kBody,
                    .heldBytesPerBlock = 2 * kBody,
                    .smallBodyBytes = 1024}});
  std::vector<std::optional<loopback::Answer>> slow(kNetworks);
  std::vector<std::thread> slowly;
  for (int network = 0; network < kNetworks; ++network)
    slowly.push_back(SlowBody(_port, 250 * network, kBody, slow[network]));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const std::optional<loopback::Answer> small = Post("backup_code=&pass_hash=&local_uuid=", 250 * kNetworks);
  const std::optional<loopback::Answer> large = Post(Padded(kBody), 250 * kNetworks);
  for (std::thread& thread : slowly) thread.join();
  ASSERT_TRUE(small && large);
  EXPECT_EQ(small->status, 200);
  EXPECT_EQ(large->status, 503);
  for (const auto& answer : slow) EXPECT_EQ(answer ? answer->status : 0, 200);
}

// Many addresses of one network hold no more connections than its share, and leave the rest for other networks.
TEST_F(TransferHttpTest, ManyAddressesOfOneNetworkCannotTakeEveryConnection) {
  constexpr int kPerAddress = 2;
  constexpr int kPerBlock = 4;
  constexpr double kSlowClientsLast = 6;
  Start({.limits = {.connections = 2 * kPerBlock,
                    .perAddress = kPerAddress,
                    .perBlock = kPerBlock,
                    .headerSeconds = 4,
                    .idleSeconds = 1}});
  std::vector<std::unique_ptr<loopback::SlowClient>> slow;
  for (int address = 0; address < kPerBlock; ++address) {
    for (int client = 0; client < kPerAddress; ++client)
      slow.push_back(std::make_unique<loopback::SlowClient>(loopback::Address(address), _port, 0.5, kSlowClientsLast));
  }
  for (int wait = 0; wait < 500 && !std::ranges::all_of(slow, [](const auto& c) { return c->Connected(); }); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::optional<loopback::Answer> answer = Post("backup_code=&pass_hash=&local_uuid=", 250, kSlowClientsLast / 2);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  for (const auto& client : slow) client->Join();
  const auto turnedAway = std::ranges::count_if(slow, [](const auto& client) { return client->Seconds() < 2; });
  EXPECT_EQ(turnedAway, std::ssize(slow) - kPerBlock);
}

// A connection whose last answer has gone no longer counts against its address, however long its client keeps it.
TEST_F(TransferHttpTest, AnsweredConnectionsThatTheirClientsKeepOpenLeaveRoomForMore) {
  constexpr int kPerAddress = 2;
  Start({.limits = {.perAddress = kPerAddress}});
  // Answered at once, as no password is checked.
  const std::string kQuickRequest =
      "GET /dog-migration-inquire HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::vector<std::optional<loopback::Answer>> answers(2 * kPerAddress);
  std::vector<std::thread> clients;
  for (auto& answer : answers) {
    clients.emplace_back([&] { answer = loopback::Send(loopback::Address(0), _port, kQuickRequest, 10, 2); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  for (std::thread& client : clients) client.join();
  for (const auto& answer : answers) EXPECT_EQ(answer ? answer->status : 0, 200);
}

TEST_F(TransferHttpTest, AConnectionIsClosedAfterItsLastRequest) {
  Start({.limits = {.requestsPerConnection = 2}});
  httplib::Client client("127.0.0.1", _port);
  client.set_keep_alive(true);
  EXPECT_NE(client.Get(kInquire)->get_header_value("Connection"), "close");
  EXPECT_EQ(client.Get(kInquire)->get_header_value("Connection"), "close");
}

}  // namespace
}  // namespace server
