// The real download machine and its screen, against a real web server on loopback.

#include <gmock/gmock.h>
#include <httplib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include "bake/publish/publish.h"
#include "built/built.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/platform/application.h"
#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/render/shader_variant_collection.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/download_controller.h"
#include "game/content/download/download_fsm.h"
#include "game/content/params/game_param.h"
#include "playtest/player.h"
#include "server/content_routes.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

namespace files = engine::files;
using Answer = AssetBundleDownloadUIResult;
using Paths = DownloadAssetBundleUtils;
using Timing = AssetBundleDownloadTiming;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The program as it stands before its first download.
class FreshInstall : public testing::Test {
 protected:
  // The pretended 8 GiB keep the disk of the machine that runs the tests from deciding the result.
  // The font and the texts are loaded here because the tests find their way by the words on the
  // screen.
  FreshInstall() {
    files::PretendFreeStorage(std::uint64_t{8} << 30);
    AssetBundleLoader::Init();
    engine::Text::SetFont(AssetBundleLoader::LoadAsset<engine::Font>("font", "MainFont"));
    TextData::Init(TextData::Language::en,
                   *AssetBundleLoader::LoadAsset<TextParamSO>("built_in_text_param", "TextParam"));
  }

  // Members are constructed before the constructor body runs, so the temporary folder exists by
  // the time the loader is initialised.
  support::TemporaryData data;
  playtest::Player player;
};

/// Serves a folder, notes which bundles are asked for, and misbehaves on request.
class TestServer {
 public:
  /// Answers true when it has dealt with the request.
  using Fault = std::function<bool(const std::string& file, httplib::Response&)>;

  explicit TestServer(const std::string& folder) {
    server::AddContentRoutes(_http, folder);
    // Runs on the server's own threads, ahead of the content routes. A fault that returns false
    // lets the request go on to the normal answer, which is how a test delays a file without
    // changing it.
    _http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      const std::string file(files::NameOf(request.path));
      std::unique_lock lock(_mutex);
      // Parameters, catalog and terms are not noted, just bundles, and those by the last part of
      // their path: "toys/bone" is listed as "bone".
      if (request.path.find("/AssetBundle/") != std::string::npos) _fetched.push_back(file);
      const Fault fault = _fault;
      // The fault is copied and called without the lock because it may sleep or block for long.
      // With the lock held, other requests would stall behind it, and so would Misbehave, the call
      // meant to end the fault.
      lock.unlock();
      return fault && fault(file, response) ? httplib::Server::HandlerResponse::Handled
                                            : httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding comes before listening, so the port is known at once and the endpoint can be set
    // before the thread starts.
    CloudStorageUtils::SetEndpoints(engine::Format("http://127.0.0.1:{0}", _http.bind_to_any_port("127.0.0.1")));
    _thread = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) std::this_thread::yield();
  }

  // The thread must be joined here: the mutex, the fault and the list are declared after the
  // server, so they are destroyed before it, and a handler still running would use them.
  ~TestServer() {
    _http.stop();
    _thread.join();
  }

  // An empty function ends the misbehaviour. A request already inside the old fault keeps its own
  // copy and finishes with that.
  void Misbehave(Fault fault) {
    const std::lock_guard lock(_mutex);
    _fault = std::move(fault);
  }

  void Replace(std::string file, std::string body, int status = 200) {
    // Captures by value, since the fault is called long after the arguments of Replace are gone.
    Misbehave([=](const std::string& asked, httplib::Response& response) {
      if (asked != file) return false;
      response.status = status;
      response.set_content(body, "text/plain");
      return true;
    });
  }

  // Empties the list as it reads it, so each call reports the fetches since the previous one.
  std::vector<std::string> TakeFetched() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_fetched, {});
  }

 private:
  httplib::Server _http;
  std::thread _thread;
  std::mutex _mutex;
  Fault _fault;
  std::vector<std::string> _fetched;
};

// Drives the download machine once a frame without the controller, so that a test can start it,
// ask it for later content and destroy it at will.
class MachineHost final : public engine::Component {
 public:
  AssetBundleDLFSM machine{*this};

 private:
  void Update() override { machine.Update(); }
};

// No controller has been added in this test. Both calls that take the action must still run it, or
// a caller waiting for its download would wait forever; the simulated check takes none, hence 2.
TEST(DownloadController, WhereNoneRunsEveryRequestFinishesAtOnce) {
  int finished = 0;
  const engine::Action finish = engine::Unowned([&] { ++finished; });
  EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::Kennel, finish), Answer::Unnecessary);
  EXPECT_EQ(AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(Timing::Walkway), Answer::Unnecessary);
  AssetBundleDLController::StartBootAssetBundleDownloadUI(-1, finish);
  EXPECT_EQ(finished, 2);
}

TEST_F(FreshInstall, TheWholeGameComesFromTheBuiltInServerWithinTenSecondsAndOnlyOnce) {
  TestServer server(server::DefaultContentFolder());
  engine::Node::Create("AssetBundleDLController").Add<AssetBundleDLController>();
  player.Tap("@OK");
  ASSERT_TRUE(support::RunUntil([] { return engine::Scenes::Find("TitleController"); }));
  const double firstStart = engine::Time::Now();
  // Taking the list here also clears it, so the check at the end sees the second start alone.
  std::printf("The first download took %.2f s of game time for %zu bundles\n", firstStart, server.TakeFetched().size());
  EXPECT_LT(firstStart, 10);
  EXPECT_TRUE(AssetBundleLoader::LoadAsset<LevelTableParamSO>("level_table_param", "LevelTableParam"));

  bool finished = false;
  // Nothing taps a button during this start, so it can finish only if no dialog asks for
  // confirmation.
  engine::Node::Create("Downloads").Add<MachineHost>().machine.StartBootDownload(-1, engine::Unowned([&] {
    finished = true;
  }));
  ASSERT_TRUE(support::RunUntil([&] { return finished; }));
  std::printf("The second start took %.2f s of game time\n", engine::Time::Now() - firstStart);
  EXPECT_THAT(server.TakeFetched(), IsEmpty());
}

/// A small published game: "ball" and "toys/bone" at boot, "shop" with the toy shop, "attic" with one theme.
class Download : public FreshInstall {
 protected:
  Download() {
    const auto manifest = AssetBundleLoader::LoadAsset<engine::AssetBundleManifest>("Android", "AssetBundleManifest");
    // The download screen is packaged with the program. It and its dependencies are entered
    // without archives, so that the published manifest still knows how they depend on each other.
    for (const std::string& name : manifest->DependenciesOf("ui_assetbundledl")) {
      bundles["ui_assetbundledl"].dependencies.insert(name);
      bundles[name];
    }
    // These two get archives that really open, unlike the plain words below, which serve tests
    // that compare bytes and never load an asset.
    bundles["text_param"].archive = built::Read("bundles/text_param");
    engine::BundleContents shaders{"preload_shaders"};
    shaders.files["sv_preload.data.json"] =
        std::make_shared<engine::Bytes>(engine::ToBytes(R"({"type": "ShaderVariantCollection"})"));
    bundles["preload_shaders"].archive = *engine::PackBundle(shaders);
    for (const char* name : {"ball", "toys/bone", "shop", "shelf", "attic"})
      bundles[name].archive = engine::ToBytes(name);
    // The shelf has the timing Never in the rules, so it can arrive only as a dependency of the
    // shop.
    bundles["shop"].dependencies = {"shelf"};
    Publish();
  }

  // Writes into the folder that the server is already serving. Calling it again after changing the
  // rules or the bundles publishes an update.
  void Publish() { bake::Publish(rules, bundles, data.Folder() + "/site"); }

  /// Ends the run that is going on without warning, and begins another on the same data.
  void Launch() {
    // The old machine has to be gone before the new one starts, or two would work on the same
    // files. The flag is cleared afterwards, in case the old run had already set it.
    if (host) engine::DestroyImmediate(host->GetNode());
    host = engine::Node::Create("Downloads").Add<MachineHost>();
    finished = false;
    host->machine.StartBootDownload(-1, Finish());
  }

  engine::Action Finish() {
    return engine::Unowned([this] { finished = true; });
  }

  // Clears the flag as it sees it, so the next wait needs a new finish and cannot pass on an old
  // one.
  bool Finishes() {
    return support::RunUntil([&] { return std::exchange(finished, false); });
  }

  /// Confirms the size and sees the download through.
  std::vector<std::string> Fetch() {
    // Waiting for the size first makes this fail when the machine finds nothing to download, so it
    // suits only starts that have something to fetch.
    player.Until("Download size");
    player.Tap("@OK");
    EXPECT_TRUE(Finishes());
    return server.TakeFetched();
  }

  void Install() {
    Launch();
    Fetch();
  }

  /// The code is shown for as long as the fault lasts.
  void ExpectErrorUntilMended(const std::string& code, const std::function<void()>& mend) {
    SCOPED_TRACE(code);
    player.Until(code.c_str());
    // The first OK is given while the fault still lasts, so the code has to come back. The pause
    // lets the closed dialog disappear, or the second search could find the old one. On return the
    // retry has just been asked for, and the caller checks how it ends.
    player.Tap("@OK");
    player.Wait(0.5);
    player.Until(code.c_str());
    mend();
    player.Tap("@OK");
  }

  static std::string Cached(const std::string& bundle) {
    const auto text = files::ReadText(Paths::GetAssetBundlePath(bundle));
    return text ? *text : "(absent)";
  }

  // Bundles named neither as packaged nor under a later timing belong to the boot download. The
  // attic needs the timing and also the parameter HomeTheme with the value 23.
  bake::DeliveryRules rules{.buildName = LoadAssetVersionConfig()->buildName,
                            .contentVersion = LoadAssetVersionConfig()->targetVersion,
                            .packaged = {"ui_assetbundledl"},
                            .later = {{.timing = Timing::ToyShop, .bundles = {"shop"}},
                                      {.timing = Timing::Never, .bundles = {"shelf"}},
                                      {Timing::HomeThemeChange, "HomeTheme", 23, {"attic"}}}};
  bake::PackedBundles bundles;
  // Constructed before the constructor body publishes anything: the server starts on a folder that
  // is filled afterwards.
  TestServer server{data.Folder() + "/site/content"};
  engine::Ref<MachineHost> host;
  bool finished = false;
};

TEST_F(Download, TheFirstStartFetchesTheBootContentAndTheSecondNothing) {
  Launch();
  EXPECT_THAT(Fetch(), UnorderedElementsAre("Android", "ball", "bone", "preload_shaders", "text_param"));
  EXPECT_EQ(Cached("toys/bone"), "toys/bone");

  Launch();
  // No button is tapped, so a size dialog would make this time out.
  EXPECT_TRUE(Finishes());
  EXPECT_THAT(server.TakeFetched(), IsEmpty());
}

TEST_F(Download, AnUpdateFetchesOnlyWhatChangedAndWasWanted) {
  Install();
  // The shop changes too, but it was never wanted on this device, so its new archive must not be
  // fetched. The bone leaves the catalog, and its cached file must go with it.
  bundles["ball"].archive = bundles["shop"].archive = engine::ToBytes("new");
  bundles.erase("toys/bone");
  Publish();

  Launch();
  EXPECT_THAT(Fetch(), UnorderedElementsAre("Android", "ball"));
  EXPECT_EQ(Cached("ball"), "new");
  EXPECT_EQ(Cached("toys/bone"), "(absent)");
}

TEST_F(Download, LaterContentComesWithItsTimingAndReturnsAfterTheCacheIsDeleted) {
  Install();
  const auto ask = [&](Timing timing, int theme = 0, bool ignoreStorage = false) {
    const AssetBundleDownloadTermParameter parameters[] = {{"HomeTheme", theme}};
    return host->machine.CheckStartInGameDownload(timing, parameters, Finish(), ignoreStorage);
  };
  ASSERT_EQ(ask(Timing::ToyShop), Answer::BeganDownload);
  EXPECT_THAT(Fetch(), UnorderedElementsAre("shop", "shelf"));
  EXPECT_EQ(ask(Timing::ToyShop), Answer::Unnecessary);
  // An unnecessary download still reports that it finished. Reading the flag also clears it for
  // the next step.
  EXPECT_TRUE(std::exchange(finished, false));
  EXPECT_EQ(ask(Timing::HomeThemeChange, 24), Answer::Unnecessary);

  // The margin is 1 GiB and the attic has 5 bytes, so 1 GiB and 4 bytes is exactly one byte short.
  files::PretendFreeStorage((std::uint64_t{1} << 30) + 4);
  EXPECT_EQ(ask(Timing::HomeThemeChange, 23), Answer::StorageError) << "the margin and the 5 bytes of the attic";
  files::PretendFreeStorage(0);
  finished = false;
  EXPECT_EQ(ask(Timing::HomeThemeChange, 23), Answer::StorageError);
  ASSERT_EQ(ask(Timing::HomeThemeChange, 23, /*ignoreStorage=*/true), Answer::BeganDownload);
  EXPECT_THAT(Fetch(), UnorderedElementsAre("attic"));

  files::PretendFreeStorage(std::uint64_t{8} << 30);
  // Deleting the cache does not forget which later content was wanted: the next start brings back
  // the shop, the shelf and the attic along with the boot content.
  Paths::DeleteAllCache();
  Launch();
  EXPECT_THAT(Fetch(), testing::IsSupersetOf({"ball", "shop", "shelf", "attic"}));
}

TEST_F(Download, ABadServerFileShowsItsCodeAndIsAskedForAgain) {
  // Builds a catalog that is well formed apart from the paths or the size under test, so a refusal
  // can be put down to those.
  const auto catalogOf = [](std::vector<std::string> paths, std::uint64_t size = 1) {
    engine::Json::Array records;
    for (const std::string& path : paths) {
      records.push_back(CatalogRecord{"1", path, size, engine::Bytes(16)}.ToJson());
    }
    return engine::Json(engine::Json::Members{{"_version", "x"}, {"_records", records}}).Dump();
  };
  // An HTTP failure carries its status in the code, 503 giving 12-0503, while a text that arrives
  // but cannot be used gives 13-0004. The bad catalogs have a path that climbs out of the folder,
  // an absolute path, a path with a zero byte (the length 3 keeps it in the string), a path listed
  // twice, and a size of 2^53, where a double no longer holds every whole number.
  const struct {
    const char* file;
    std::string body;
    int status;
    const char* code;
  } cases[] = {
      {"parameters.csv", "", 503, "12-0503"},
      {"catalog.json", "{\"_version\":", 200, "13-0004"},
      {"catalog.json", catalogOf({"../SaveData/0.save"}), 200, "13-0004"},
      {"catalog.json", catalogOf({"/etc/passwd"}), 200, "13-0004"},
      {"catalog.json", catalogOf({std::string("a\0b", 3)}), 200, "13-0004"},
      {"catalog.json", catalogOf({"ball", "ball"}), 200, "13-0004"},
      {"catalog.json", catalogOf({"ball"}, std::uint64_t{1} << 53), 200, "13-0004"},
      {"terms.json", "[]", 200, "13-0004"},
  };
  // With the content already installed, a start that gets past the bad file has nothing to fetch
  // and finishes without a size dialog.
  Install();
  for (const auto& fault : cases) {
    server.Replace(fault.file, fault.body, fault.status);
    Launch();
    player.Until(fault.code);
    EXPECT_EQ(player.Sees("The server is missing some game data"), fault.status == 200) << fault.body;
    ExpectErrorUntilMended(fault.code, [&] { server.Misbehave({}); });
    EXPECT_TRUE(Finishes()) << fault.body;
  }
}

TEST_F(Download, ABadBundleIsNeverStoredAndIsAskedForAgain) {
  // Against the 4 bytes of "ball", "ba" has the wrong size and "bell" the right size but the wrong
  // digest. Status 0 is this test's own mark for a broken connection.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"", 404, "12-0404"}, {"ba", 200, "13-0001"}, {"bell", 200, "13-0002"}, {"ba", 0, "11-0001"}};
  for (const auto& [body, status, code] : cases) {
    // Without this, the "ball" stored at the end of one round would leave the next round nothing
    // to fetch.
    Paths::DeleteAllCache();
    server.Replace("ball", body, status);
    if (status == 0) {
      // Instead of an answer, a connection that breaks after half of the file.
      server.Misbehave([body](const std::string& file, httplib::Response& response) {
        if (file != "ball") return false;
        // Announces 4 bytes, sends 2 and returns false, which makes the server drop the
        // connection.
        response.set_content_provider(4, "application/octet-stream", [body](size_t, size_t, httplib::DataSink& sink) {
          sink.write(body, 2);
          return false;
        });
        return true;
      });
    }
    Launch();
    player.Tap("@OK");
    player.Until(code);
    EXPECT_EQ(player.Sees("The server is missing some game data"), status != 0) << code;
    ExpectErrorUntilMended(code, [&] {
      // Checked while the error is still showing and the fault still active, so a bad file stored
      // even for a moment before the retry would be noticed.
      EXPECT_EQ(Cached("ball"), "(absent)");
      server.Misbehave({});
    });
    EXPECT_TRUE(Finishes());
    EXPECT_EQ(Cached("ball"), "ball");
  }
}

TEST_F(Download, ABundleThatDoesNotOpenIsFetchedOnceMoreAndThenShowsItsCode) {
  // "ball" is a sound bundle; "toys/bone" is none, though it has the size and the digest that the catalog lists.
  engine::BundleContents ball{"ball"};
  ball.files["sv_ball.data.json"] =
      std::make_shared<engine::Bytes>(engine::ToBytes(R"({"type": "ShaderVariantCollection"})"));
  bundles["ball"].archive = *engine::PackBundle(ball);
  Publish();
  Install();
  server.TakeFetched();
  std::map<std::string, std::shared_ptr<engine::ShaderVariantCollection>> arrived;
  const auto load = [&](const std::string& bundle, const char* asset) {
    // The name is copied into the callback because the parameter ends with this call, while the
    // answer comes some frames later.
    AssetBundleLoader::LoadAssetAsync<engine::ShaderVariantCollection>(
        bundle, asset, engine::Unowned([&arrived, bundle](std::shared_ptr<engine::ShaderVariantCollection> loaded) {
          arrived[bundle] = std::move(loaded);
        }));
  };

  // Damaged on the device since its digest was checked: fetched again, without a word, and delivered.
  ASSERT_TRUE(files::Write(Paths::GetAssetBundlePath("ball"), engine::AsBytes("bell")));
  load("ball", "sv_ball");
  ASSERT_TRUE(support::RunUntil([&] { return arrived.contains("ball"); }));
  EXPECT_TRUE(arrived["ball"]);
  EXPECT_THAT(server.TakeFetched(), UnorderedElementsAre("ball"));
  EXPECT_FALSE(player.Sees("Error code"));

  // Broken on the server: after the second try the player sees the code, and each close of it tries again.
  load("toys/bone", "sv_bone");
  for (int round = 0; round < 2; ++round) {
    player.Until("13-0005");
    EXPECT_TRUE(player.Sees("The server is missing some game data"));
    // One fetch a round: the bundle fails to open, is fetched once more, fails again, and then the
    // code appears. The callback is not run meanwhile, not even with null.
    EXPECT_THAT(server.TakeFetched(), UnorderedElementsAre("bone")) << round;
    EXPECT_FALSE(arrived.contains("toys/bone"));
    player.Tap("@OK");
    player.Wait(0.5);
  }
}

TEST_F(Download, AServerThatIsDownShowsOneDialogForAllFetchers) {
  // Kept while the server is still the endpoint. Cutting it off before the bucket name gives back
  // the endpoint to restore.
  const std::string url = Paths::GenerateRemoteParametersUrl();
  Launch();
  player.Until("Download size");
  // Changed after the size is shown, so the catalog has already arrived and it is the bundle
  // fetches that fail. One OK must be enough to close the error for all of them.
  CloudStorageUtils::SetEndpoints("http://127.0.0.1:1/");
  player.Tap("@OK");
  ExpectErrorUntilMended("11-0001",
                         [&] { CloudStorageUtils::SetEndpoints(url.substr(0, url.find(Paths::GCS_BUCKET_NAME))); });
  EXPECT_TRUE(Finishes());
}

TEST_F(Download, AServerThatStallsShowsItsCodeAndIsAskedAgain) {
  // The client gives up after 1 second and the handler sleeps for 2, so the client is the first to
  // stop waiting.
  engine::HttpRequest::SetStallSeconds(1);
  // Shared with the handler, which lives in the server and may still be asleep on another thread
  // when this function has returned.
  const auto stalling = std::make_shared<std::atomic<bool>>(true);
  server.Misbehave([stalling](const std::string& file, httplib::Response&) {
    if (file == "ball" && *stalling) std::this_thread::sleep_for(std::chrono::seconds(2));
    return false;
  });
  Launch();
  player.Tap("@OK");
  ExpectErrorUntilMended("11-0001", [&] {
    EXPECT_EQ(Cached("ball"), "(absent)");
    *stalling = false;
  });
  EXPECT_TRUE(Finishes());
  EXPECT_EQ(Cached("ball"), "ball");
  // The limit is static and would otherwise carry over into later tests in the same process.
  engine::HttpRequest::SetStallSeconds(60);
}

TEST_F(Download, AFullDiskIsReportedBeforeAndDuringTheDownload) {
  // 800 MiB is less than the 1 GiB margin alone, so the error comes before any size is offered.
  files::PretendFreeStorage(800 << 20);
  Launch();
  // The margin and the download's few bytes.
  ExpectErrorUntilMended("1.0GB", [] { files::PretendFreeStorage((std::uint64_t{1} << 30) + (1 << 20)); });
  player.Until("Download size");

  // A folder in a file's place makes its write fail, whoever runs the test.
  const std::string blocked[] = {Paths::GetAssetBundlePath("ball"), Paths::GetDownloadedAssetListPath()};
  for (const std::string& path : blocked) ASSERT_TRUE(files::CreateFolder(path));
  player.Tap("@OK");
  // Bundles are stored before the list of downloaded files, so the errors come in this order. Both
  // show the same code, and the pause keeps the first dialog from being taken for the second.
  for (const std::string& path : blocked) {
    player.Wait(0.5);
    ExpectErrorUntilMended("13-0003", [&] { Paths::DeleteLocalFile(path); });
  }
  EXPECT_TRUE(Finishes());
  EXPECT_EQ(Cached("ball"), "ball");
}

TEST_F(Download, AProcessKilledMidwayResumesWithoutFetchingFinishedFilesAgain) {
  const auto released = std::make_shared<std::atomic<bool>>(false);
  // Holds the answer for "ball" until the flag is released, while the other bundles are served as
  // usual.
  server.Misbehave([released](const std::string& file, httplib::Response&) {
    if (file == "ball") released->wait(false);
    return false;
  });
  // Counts the files the restart data lists as done. A file that is missing or cannot be read yet
  // counts as 0, since the other process may not have written it.
  const auto savedFiles = [] {
    const auto text = files::ReadText(Paths::GetRestartDataPath());
    const auto restart = text ? DownloadRestartData::CreateFromJson(*text) : text.Failure();
    return restart ? restart->AssetCount() : 0;
  };

  // The game runs in a process of its own, which is killed while "ball" is on its way.
  const pid_t game = fork();
  if (game == 0) {
    engine::MuteLog();
    Launch();
    player.Until("Download size");
    // In lockstep a frame waits for background work, and "ball" would hold it up. Free-running
    // frames let the machine save its progress on the other files.
    engine::BackgroundTask::SetLockstep(false);
    player.Tap("@OK");
    while (true) {
      engine::StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Four of the five boot bundles can finish: the manifest, the bone, the shaders and the texts.
  // The limit of 60 seconds ends the wait if they do not.
  while (savedFiles() < 4 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
  ASSERT_EQ(savedFiles(), 4);
  EXPECT_EQ(Cached("ball"), "(absent)");
  *released = true;
  // Wakes the handler still blocked on the dead process's request; it holds its own copy of the
  // fault, so clearing the fault would not free it.
  released->notify_all();
  server.Misbehave({});
  // Drops what the killed process fetched, so the next list shows the resumed download alone.
  server.TakeFetched();

  Launch();
  EXPECT_THAT(Fetch(), UnorderedElementsAre("ball"));
  EXPECT_FALSE(files::Exists(Paths::GetRestartDataPath()));
  EXPECT_EQ(Cached("ball"), "ball");
}

TEST_F(Download, DamagedContentStopsTheGameVisiblyAndIsFetchedAgainAtTheNextStart) {
  Install();
  // One file keeps its length but has other contents, the other is missing altogether. The next
  // start has to notice both.
  ASSERT_TRUE(files::Write(Paths::GetAssetBundlePath("ball"), engine::AsBytes("bell")));
  Paths::DeleteAssetBundleCache("toys/bone");
  host->machine.ShowDamagedContentDialog();
  player.Until("damaged");
  player.Tap("@OK");
  EXPECT_TRUE(engine::Application::QuitRequested());

  Launch();
  EXPECT_THAT(Fetch(), UnorderedElementsAre("ball", "bone"));
  EXPECT_EQ(Cached("ball"), "ball");
}

TEST_F(Download, AProgramThatIsTooOldGoesNoFurther) {
  // A part of 65536 would make the version unreadable and ask for nothing, so this is the latest
  // first part that still counts.
  rules.remoteParameters["REQUIRED_VERSION"] = "65535.0.0";
  Publish();
  Launch();
  // Nothing is mended here: closing the message must simply bring it back, and no bundle may be
  // requested in the meantime.
  ExpectErrorUntilMended("newer version", [] {});
  player.Wait(2);
  EXPECT_TRUE(player.Sees("newer version"));
  EXPECT_THAT(server.TakeFetched(), IsEmpty());
}

}  // namespace
}  // namespace game
