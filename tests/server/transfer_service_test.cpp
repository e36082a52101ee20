#include "server/transfer_service.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace server {
namespace {

constexpr char kPassHash[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr int kInvalidArgument = 1001;
constexpr int kNotFound = 2001;

class TransferServiceTest : public testing::Test {
 protected:
  /// A call with the right code and password, unless `changes` says otherwise.
  TransferService::Call Call(std::map<std::string, std::string> changes = {}, std::string peer = "home") const {
    changes.insert(
        {{"backup_code", _code}, {"pass_hash", kPassHash}, {"index", "0"}, {"count", "1"}, {"data", "Zm8="}});
    return {std::move(peer), {changes.begin(), changes.end()}, _now};
  }

  void Begin(const char* count = "1") {
    _code = _service.Upload(Call({{"count", count}})).body["backup_code"].AsString();
  }
  static int Verdict(const TransferService::Reply& reply) { return reply.body["error_code"].AsInt(-1); }

  support::TemporaryData _data;
  TransferService _service{_data.Folder()};
  engine::DateTime _now = engine::DateTime::From({2027, 1, 10});
  std::string _code;
};

TEST_F(TransferServiceTest, EveryCallNeedsThePasswordWhichIsNotStored) {
  Begin("2");
  EXPECT_EQ(Verdict(_service.Inquire(Call())), kNotFound) << "half an upload";
  EXPECT_EQ(Verdict(_service.Upload(Call({{"index", "1"}, {"count", "2"}, {"pass_hash", ""}}))), kNotFound);
  EXPECT_EQ(Verdict(_service.Upload(Call({{"index", "1"}, {"count", "2"}}))), 0);
  for (const auto function : {&TransferService::Inquire, &TransferService::Download, &TransferService::Complete}) {
    EXPECT_EQ(Verdict((_service.*function)(Call({{"pass_hash", ""}, {"count", "2"}}))), kNotFound);
  }
  EXPECT_EQ(Verdict(_service.Download(Call({{"backup_code", "x/../" + _code}}))), kNotFound);
  EXPECT_EQ(Verdict(_service.Download(Call({{"backup_code", engine::ToLower(_code) + " "}}))), 0);
  for (const std::string& file : engine::files::List(_data.Folder())) {
    EXPECT_FALSE(engine::Contains(*engine::files::ReadText(_data.Folder() + "/" + file), kPassHash)) << file;
  }
}

TEST_F(TransferServiceTest, CodeWorksOnceButCompletionMayBeRepeated) {
  Begin();
  EXPECT_EQ(_service.Inquire(Call()).body["data_size"].AsInt(), 2);
  EXPECT_EQ(Verdict(_service.Complete(Call())), 0);
  EXPECT_EQ(Verdict(_service.Complete(Call())), 0);
  EXPECT_EQ(Verdict(_service.Download(Call())), kNotFound);
  EXPECT_EQ(engine::files::List(_data.Folder()).size(), 1u) << "the save itself is gone";

  const std::string expired = _data.Folder() + "/" + _code;
  _now = _now.AddSeconds(TransferService::kKeepDays * 24 * 3600);
  Begin();
  EXPECT_FALSE(engine::files::Exists(expired));
}

TEST_F(TransferServiceTest, WrongGuessesBlockTheirAddressAndTheirCodeForAWhile) {
  Begin();
  for (int guess = 0; guess < GuessThrottle::kGuessesPerWindow; ++guess) {
    EXPECT_FALSE(_service.Inquire(Call({{"pass_hash", "guess"}}, "thief")).throttled);
  }
  EXPECT_TRUE(_service.Inquire(Call({}, "accomplice")).throttled);
  EXPECT_TRUE(_service.Inquire(Call({{"backup_code", "222222222222"}}, "thief")).throttled);
  EXPECT_FALSE(_service.Inquire(Call({{"backup_code", "222222222222"}}, "stranger")).throttled);
  _now = _now.AddSeconds(GuessThrottle::kWindowSeconds);
  EXPECT_EQ(Verdict(_service.Inquire(Call())), 0);
}

TEST_F(TransferServiceTest, MalformedUploadsStoreNothing) {
  const std::pair<const std::string, std::string> faults[] = {
      {"count", "0"},
      {"count", "9"},
      {"index", "-1"},
      {"index", "x"},
      {"data", "a b"},
      {"pass_hash", "short"},
      {"data", std::string(TransferService::kMaxChunkLetters + 1, 'A')}};
  for (const auto& fault : faults) EXPECT_EQ(Verdict(_service.Upload(Call({fault}))), kInvalidArgument) << fault.first;
  EXPECT_TRUE(engine::files::List(_data.Folder()).empty());
}

}  // namespace
}  // namespace server
