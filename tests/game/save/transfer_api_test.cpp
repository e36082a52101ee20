/*
 * Checks the upload, inquire and download calls without any screens. One test sends a package
 * through a real server and back, the other feeds bad answers from CannedServer and reads the
 * error text that comes of them. Both name their server through SetServerUrl before the first
 * Send, which runs a call on the fixture's host component until it is done and hands back the
 * stored reply.
 */
#include "game/save/transfer/transfer_api.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/scene/node.h"
#include "game/save/save_fixture.h"
#include "game/save/transfer/transfer_utility.h"
#include "server/server.h"

namespace game::SaveDataMigration {
namespace {

using testing::HasSubstr;

/// Gives one answer to every post.
class CannedServer {
 public:
  CannedServer(int status, std::string body) {
    _http.Post(".*", [status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
    SetServerUrl(engine::Format("http://127.0.0.1:{0}", _http.bind_to_any_port("127.0.0.1")));
    _listener = std::jthread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) std::this_thread::yield();
  }
  // stop() makes the listening thread return. Members are then destroyed in reverse order, so
  // _listener is joined while _http still exists; the two must stay declared in this order.
  ~CannedServer() { _http.stop(); }

 private:
  httplib::Server _http;
  std::jthread _listener;
};

class TransferApi : public SaveFixture {
 protected:
  template <class Api>
  typename Api::Response Send(typename Api::Request request) {
    typename Api::Response reply;
    const engine::Routine call = Api::SendRoutine(std::move(request), ServerApi::StoreIn(reply));
    _host.StartRoutine(call);
    EXPECT_TRUE(support::RunUntil([&] { return call.IsDone(); }));
    return reply;
  }

  engine::Component& _host = engine::Node::Create("Host").Add<engine::Component>();
};

TEST_F(TransferApi, PackageThatFillsAChunkExactlyEndsWithAnEmptyOne) {
  server::Server server({.transferFolder = _content.Folder() + "/server"});
  ASSERT_TRUE(server.Start());
  SetServerUrl(server.Url());
  // At four characters for every three bytes, this length fills DIVIDE_SIZE to the last character.
  // The package then counts as two chunks, the second of them empty.
  const engine::Bytes package = engine::SecureRandomBytes(UploadApi::DIVIDE_SIZE / 4 * 3);

  const auto uploaded = Send<UploadApi>({package, "pw"});
  ASSERT_TRUE(Utility::IsNoError(uploaded)) << uploaded.error_code << " " << uploaded.error_string;
  EXPECT_EQ(uploaded.ExpireDate().Civil().month, 2);
  const auto found = Send<InquireApi>({uploaded.backup_code, "pw", "id"});
  EXPECT_EQ(found.divide_count, 2);
  EXPECT_EQ(found.data_size, std::ssize(package));
  EXPECT_TRUE(Send<DownloadApi>({uploaded.backup_code, "pw", "id", 2}).data == package);
}

TEST_F(TransferApi, BadRepliesEndInTheirCodesAndNeverReachTheLog) {
  struct Case {
    int status;
    const char* body;
    const char* upload;
    const char* download;
  };
  // The first two digits tell the kind of failure: 32 carries the HTTP status, 34 and 36 stand for
  // an upload and a download. A retry_after does not always mean a wait: with 1004 both calls name
  // the 42 seconds, with 1003 the download still shows its plain code.
  const Case cases[] = {{503, "{}", "32-0503", "32-0503"},
                        {200, R"({"backup_code": "SECRET", "data_str": "SECRET)", "34-3001", "36-3001"},
                        {200, R"({"error_code": "SECRET"})", "34-3001", "36-3001"},
                        {200, R"({"result_category": 0, "error_code": 1003})", "34-1003", "36-1003"},
                        {200, "{}", "34-6001", "36-3001"},
                        {200, R"({"data_str": "*"})", "34-6001", "36-3001"},
                        {200, R"({"error_code": 1004, "retry_after": 42})", "wait 42 seconds", "wait 42 seconds"},
                        {200, R"({"error_code": 1003, "retry_after": 60})", "cannot take your save", "36-1003"}};
  const engine::LogTap tap([](engine::LogLevel, std::string_view line) { EXPECT_EQ(line.find("SECRET"), line.npos); });
  for (const Case& test : cases) {
    SCOPED_TRACE(test.body);
    const CannedServer server(test.status, test.body);
    EXPECT_THAT(Utility::GetUploadApiErrorString(Send<UploadApi>({{1, 2, 3}, "pw"})).value(), HasSubstr(test.upload));
    EXPECT_THAT(Utility::GetDownloadApiErrorString(Send<DownloadApi>({"CODE", "pw", "id", 2})).value(),
                HasSubstr(test.download));
  }
  // The last canned server is gone by now, so the 3001 for zero chunks comes from the client
  // itself and not from a reply.
  EXPECT_EQ(Send<DownloadApi>({"CODE", "pw", "id", 0}).error_code, 3001);
}

}  // namespace
}  // namespace game::SaveDataMigration
