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

TEST_F(TransferHttpTest, AConnectionIsClosedAfterItsLastRequest) {
  Start({.limits = {.requestsPerConnection = 2}});
  httplib::Client client("127.0.0.1", _port);
  client.set_keep_alive(true);
  EXPECT_NE(client.Get(kInquire)->get_header_value("Connection"), "close");
  EXPECT_EQ(client.Get(kInquire)->get_header_value("Connection"), "close");
}

}  // namespace
}  // namespace server
