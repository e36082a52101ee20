// Abuse of the transfer server over the loopback, as strangers would try it, each caller from an address of its own.
// Short by default. With TRELLOWIN_LONG_SWEEP set it runs at full scale and prints what it measured; with
// TRELLOWIN_SWEEP_PORT it aims at a server that already listens on that port of 127.0.0.1 instead of one of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "server/loopback_client.h"
#include "server/server.h"
#include "server/transfer_service.h"
#include "support/baked_content.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kPassHash[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr char kWrongHash[] = "d41d8cd98f00b204e9800998ecf8427e";
constexpr int kOwner = 0;
constexpr int kBystander = 1;
constexpr int kFirstStranger = 10;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Scale {
  int uploaders;
  double uploadSeconds;
  int inquiries;
  int slowClients;
  int slowAddresses;  ///< Over which the slow clients are spread, when they are.
  double lineSeconds;
  double slowSeconds;
};

class AbuseSweep : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* port = std::getenv("TRELLOWIN_SWEEP_PORT")) {
      _port = std::atoi(port);
      return;
    }
    _server = std::make_unique<Server>(Options{.transferFolder = _data.Folder() + "/transfers"});
    ASSERT_TRUE(_server->Start());
    _port = std::stoi(_server->Url().substr(_server->Url().rfind(':') + 1));
  }

  static bool Long() { return std::getenv("TRELLOWIN_LONG_SWEEP") != nullptr; }
  static Scale Sized() {
    if (Long())
      return {.uploaders = 12,
              .uploadSeconds = 40,
              .inquiries = 20,
              .slowClients = 200,
              .slowAddresses = 25,
              .lineSeconds = 3,
              .slowSeconds = 60};
    return {.uploaders = 4,
            .uploadSeconds = 3,
            .inquiries = 3,
            .slowClients = 40,
            .slowAddresses = 40,
            .lineSeconds = 0.25,
            .slowSeconds = 6};
  }
  static void Figure(const std::string& line) {
    if (Long()) std::printf("sweep: %s\n", line.c_str());
  }

  /// The reply's body, or a null one when none came.
  engine::Json Call(int caller, const char* function, const std::string& form) const {
    const std::optional<loopback::Answer> answer =
        loopback::Send(loopback::Address(caller), _port, loopback::FormPost(function, form));
    if (!answer) return {};
    const auto body = engine::Json::Parse(answer->body);
    return body ? *body : engine::Json(engine::Json::Members{{"status", answer->status}});
  }
  engine::Json Upload(int caller) const {
    return Call(caller, "/dog-migration-upload",
                engine::Format("data=Zm8%3D&pass_hash={0}&index=0&count=1", kPassHash));
  }
  engine::Json Inquire(int caller, const std::string& code, const char* passHash = kPassHash) const {
    return Call(caller, "/dog-migration-inquire",
                engine::Format("backup_code={0}&pass_hash={1}&local_uuid=sweep", code, passHash));
  }
  /// Repeats the owner's inquiry, and answers how long each took.
  std::vector<double> TimeInquiries(const std::string& code, int count) const {
    std::vector<double> seconds;
    for (int inquiry = 0; inquiry < count; ++inquiry) {
      const Clock::time_point start = Clock::now();
      EXPECT_EQ(Inquire(kOwner, code)["error_code"].AsInt(-1), 0);
      seconds.push_back(SecondsSince(start));
    }
    return seconds;
  }
  static std::string Describe(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return engine::Format("median {0} s, longest {1} s over {2}", seconds[seconds.size() / 2], seconds.back(),
                          seconds.size());
  }

  support::TemporaryData _data;
  std::unique_ptr<Server> _server;
  int _port = 0;
};

TEST_F(AbuseSweep, AnOwnerIsAnsweredWhileStrangersUploadWithoutPause) {
  const Scale scale = Sized();
  const std::string code = Upload(kOwner)["backup_code"].AsString();
  ASSERT_FALSE(code.empty());
  Figure("owner's inquiry alone: " + Describe(TimeInquiries(code, scale.inquiries)));

  // Each uploader from an address of its own, then each upload from a new address, as from many machines.
  std::atomic<int> nextAddress = kFirstStranger + scale.uploaders;
  for (const bool spread : {false, true}) {
    std::atomic<int> stored = 0;
    std::atomic<int> heldBack = 0;
    std::atomic<int> other = 0;
    std::vector<std::thread> uploaders;
    const Clock::time_point start = Clock::now();
    for (int uploader = 0; uploader < scale.uploaders; ++uploader) {
      uploaders.emplace_back([&, caller = kFirstStranger + uploader] {
        // From one address, on until it is held back, however slowly a loaded machine checks the passwords.
        const auto goesOn = [&] {
          return SecondsSince(start) < scale.uploadSeconds || (!spread && heldBack == 0 && SecondsSince(start) < 60);
        };
        while (goesOn()) {
          const engine::Json reply = Upload(spread ? nextAddress++ : caller);
          const int verdict = reply["error_code"].AsInt(-1);
          (verdict == 0 ? stored : verdict == 1004 && reply["retry_after"].AsInt() >= 1 ? heldBack : other)++;
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<double> loaded = TimeInquiries(code, scale.inquiries);
    for (std::thread& uploader : uploaders) uploader.join();
    const char* from = spread ? "each upload from a new address" : "each from one address";
    Figure(engine::Format("owner's inquiry under {0} uploading clients, {1}: {2}", scale.uploaders, from,
                          Describe(loaded)));
    Figure(engine::Format("uploads in {0} s: {1} stored, {2} held back, {3} otherwise", scale.uploadSeconds,
                          stored.load(), heldBack.load(), other.load()));
    EXPECT_EQ(other, 0);
    if (!spread) {
      EXPECT_GT(heldBack, 0) << "nothing limits one address's uploads";
    }
  }
}

TEST_F(AbuseSweep, GuessesAtACodeKeepItsOwnerOutNoLongerThanTheyAreTold) {
  const std::string code = Upload(kOwner)["backup_code"].AsString();
  int wait = 0;
  for (int guess = 0; guess < 20 && wait == 0; ++guess) {
    wait = Inquire(kFirstStranger + guess, code, kWrongHash)["retry_after"].AsInt();
  }
  ASSERT_GT(wait, 0) << "guesses at one code are never held back";
  const engine::Json held = Inquire(kOwner, code);
  EXPECT_EQ(held["error_code"].AsInt(), 1004);
  const int told = held["retry_after"].AsInt();
  EXPECT_LE(told, wait);
  std::this_thread::sleep_for(std::chrono::seconds(told));
  EXPECT_EQ(Inquire(kOwner, code)["error_code"].AsInt(-1), 0);
  Figure(engine::Format("owner kept out for {0} s after the guesses", told));
}

// At full scale only: the store is gigabytes. Callers from networks of their own each upload the largest saves until
// they are refused, and one more caller comes after them.
TEST_F(AbuseSweep, AFillFromManyNetworksLeavesRoomForTheNext) {
  if (!Long()) GTEST_SKIP() << "a fill at full scale";
  constexpr int kNetworks = 17;
  constexpr int kChunks = 8;
  const std::string chunk(TransferService::kMaxChunkLetters, 'A');
  // The letters stored, and the last reply.
  const auto fill = [&](int caller, int saves) {
    std::int64_t stored = 0;
    engine::Json reply;
    for (int save = 0; save < saves; ++save) {
      std::string code;
      for (int index = 0; index < kChunks; ++index) {
        reply = Call(caller, "/dog-migration-upload",
                     engine::Format("data={0}&pass_hash={1}&index={2}&count={3}&backup_code={4}", chunk, kPassHash,
                                    index, kChunks, code));
        if (reply["error_code"].AsInt(-1) != 0) return std::pair(stored, reply);
        code = reply["backup_code"].AsString();
        stored += std::ssize(chunk);
      }
    }
    return std::pair(stored, reply);
  };
  const Clock::time_point start = Clock::now();
  std::int64_t total = 0;
  for (int network = 0; network < kNetworks; ++network) {
    const auto [stored, last] = fill(kFirstStranger + network * 250, 5);
    total += stored;
    Figure(engine::Format("network {0} stored {1} MiB, then heard {2}", network + 1, stored >> 20,
                          last["error_code"].AsInt(-1) == 0 ? std::string("nothing but success") : last.Dump()));
  }
  const auto [stored, last] = fill(kFirstStranger + kNetworks * 250, 1);
  Figure(engine::Format("{0} networks stored {1} MiB in {2} s; the next caller stored {3} MiB: {4}", kNetworks,
                        total >> 20, SecondsSince(start), stored >> 20, last["error_code"].AsInt(-1)));
  EXPECT_EQ(stored, kChunks * std::ssize(chunk)) << last.Dump();
}

TEST_F(AbuseSweep, SlowClientsKeepNobodyElseWaiting) {
  const Scale scale = Sized();
  for (const bool spread : {false, true}) {
    std::vector<std::unique_ptr<loopback::SlowClient>> slow;
    for (int client = 0; client < scale.slowClients; ++client) {
      const int caller = kFirstStranger + (spread ? client % scale.slowAddresses : 0);
      slow.push_back(std::make_unique<loopback::SlowClient>(loopback::Address(caller), _port, scale.lineSeconds,
                                                            scale.slowSeconds, Long()));
    }
    // Asked again and again while they last, as they are cut off and come back.
    std::vector<double> waits;
    int answered = 0;
    const Clock::time_point begun = Clock::now();
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const Clock::time_point start = Clock::now();
      const std::optional<loopback::Answer> answer =
          loopback::Send(loopback::Address(kBystander), _port,
                         loopback::FormPost("/dog-migration-inquire", "backup_code=&pass_hash="));
      waits.push_back(SecondsSince(start));
      answered += answer && answer->status == 200 ? 1 : 0;
      if (!Long()) break;
    } while (SecondsSince(begun) < scale.slowSeconds - 5);
    int cut = 0;
    double longest = 0;
    for (const auto& client : slow) {
      client->Join();
      cut += client->WasCut() ? 1 : 0;
      if (client->WasCut()) longest = std::max(longest, client->Seconds());
    }
    Figure(
        engine::Format("{0} slow clients from {1}: another caller answered {2} times of {3}, {4}; {5} cut off, the "
                       "last after {6} s",
                       scale.slowClients, spread ? engine::Format("{0} addresses", scale.slowAddresses) : "one address",
                       answered, waits.size(), Describe(waits), cut, longest));
    EXPECT_EQ(answered, std::ssize(waits));
    // A starved caller would be answered only as the slow ones end; a busy machine alone slows it by seconds.
    EXPECT_LT(*std::ranges::max_element(waits), scale.slowSeconds * 0.75) << "starved";
  }
}

}  // namespace
}  // namespace server
