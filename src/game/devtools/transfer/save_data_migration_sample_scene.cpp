/*
 * Walks a random block of bytes through upload, inquiry, download and completion by hand, one
 * button per step. Each step is a routine that sends its request, lets Judge sort the reply, and
 * repeats until it succeeds or, for inquiry and download, until the data is reported missing. The
 * steps hand results on through members: the upload leaves the backup code, the inquiry a download
 * id and a part count, and the later requests carry them all. Buttons start disabled and are
 * opened by the step before, which keeps the order. The status text is rebuilt from those members
 * after every step.
 */
#include "game/devtools/transfer/save_data_migration_sample_scene.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/crypto.h"

namespace game::devtools {
namespace {

using namespace SaveDataMigration;

// The application error code on which an inquiry or a download stops instead of trying again.
constexpr std::int64_t kNotFound = 2001;
// The shortest wait between two tries. A reply with retry_after 0 waits 1 second, one with 5 waits
// 5.
constexpr float kRetrySeconds = 1;

// Counts the characters of the Base64 text, not the bytes: the 10240 bytes of a generated block
// make 3414 groups of four, so the label reads size:13656.
std::string SizeOf(const std::optional<engine::Bytes>& data) {
  return data ? "size:" + std::to_string(engine::EncodeBase64(*data).size()) : "[EMPTY]";
}

}  // namespace

ENGINE_COMPONENT(SaveDataMigrationSampleScene);

void SaveDataMigrationSampleScene::OnCreate() {
  // Made once per scene, because all four requests must carry the same password for the server to
  // match them.
  _password = engine::NewUuid().substr(0, 8);
  DevPanel& panel = Panel("Transfer test");
  panel.NextRow();
  m_GenerateButton = &panel.Button("Generate", Bind(&SaveDataMigrationSampleScene::Generate), 340);
  using Scene = SaveDataMigrationSampleScene;
  // Each row ties a caption and a log line to the routine to run and the member that receives the
  // button, both as member pointers, so one loop can build all four steps.
  const struct {
    std::string_view caption;
    std::string_view startLine;
    engine::Routine (Scene::*run)();
    engine::Ref<engine::Button> Scene::*button;
  } steps[] = {{"Upload", "upload start", &Scene::UploadRoutine, &Scene::m_UploadButton},
               {"Inquire", "inquire start", &Scene::InquireRoutine, &Scene::m_InquireButton},
               {"Download", "download start", &Scene::DownloadRoutine, &Scene::m_DownloadButton},
               {"Complete", "complete start", &Scene::CompleteRoutine, &Scene::m_CompleteButton}};
  for (const auto& step : steps) {
    // The row is captured by copy, since the table is a local that is gone when the button is
    // pressed. The views inside it stay valid because they point at string literals.
    this->*step.button = &panel.Button(step.caption, Bind([this, step] {
                                         engine::LogInfo("{0}", step.startLine);
                                         StartRoutine((this->*step.run)());
                                       }),
                                       340);
  }
  panel.NextRow();
  m_StatusText = &panel.Block(5);
  // Only Generate can be pressed at first. Each later button is enabled by the routine or method
  // before it.
  for (const auto& button : {m_UploadButton, m_InquireButton, m_DownloadButton, m_CompleteButton}) {
    button->SetInteractable(false);
  }
  UpdateStatusText();
}

void SaveDataMigrationSampleScene::Generate() {
  engine::LogInfo("generate data");
  engine::Bytes data(kDataSize);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(engine::Random::Range(0, 255));
  // The local is empty after this move, so the log below reads the member.
  m_LocalData = std::move(data);
  engine::LogInfo("data : {0}", engine::EncodeBase64(*m_LocalData));
  UpdateStatusText();
  m_UploadButton->SetInteractable(true);
}

// Sorts a reply into three outcomes. Success and a final "not found" return at once, so the
// caller's loop can end; everything else is logged and waited out here, which is what spaces the
// tries. The two flags are references into the calling routine's frame, which stays alive while it
// awaits this one.
engine::Routine SaveDataMigrationSampleScene::Judge(const ServerApi::ResponseBase& reply, bool notFoundEnds,
                                                    bool& success, bool& ended) {
  using ServerApi::ResultCategory;
  success = reply.result_category == ResultCategory::Application && reply.error_code == 0;
  ended = notFoundEnds && reply.result_category == ResultCategory::Application && reply.error_code == kNotFound;
  if (success) co_return;
  if (ended) {
    engine::LogError("セーブデータが見つからなかった...コード間違い、期限切れなど");
    co_return;
  }
  if (reply.result_category == ResultCategory::Http) {
    engine::LogError("http error -----------------\ncode:{0}\nerror:{1}", reply.error_code, reply.error_string);
  } else if (reply.result_category == ResultCategory::Network) {
    engine::LogError("network error -----------------\ncode:{0}\nerror:{1}", reply.error_code, reply.error_string);
  } else {
    // Application errors land here too, including the not-found code when the caller did not ask
    // for it to end the step.
    engine::LogError("エラー code[{0}]\ndetail[{1}]", reply.error_code, reply.error_string);
  }
  // A server that holds calls back says for how long.
  co_await engine::Seconds(std::max(kRetrySeconds, static_cast<float>(reply.retry_after)));
}

engine::Routine SaveDataMigrationSampleScene::UploadRoutine() {
  // Built once before the loop, so each retry sends the same request.
  const UploadApi::Request request{m_LocalData.value_or(engine::Bytes{}), _password};
  // Only success leaves this loop: Judge is told that not found ends nothing, so `ended` stays
  // false.
  for (bool success = false, ended = false; !success;) {
    UploadApi::Response reply;
    co_await UploadApi::SendRoutine(request, ServerApi::StoreIn(reply));
    co_await Judge(reply, /*notFoundEnds=*/false, success, ended);
    if (!success) continue;
    const engine::CivilTime expiry = reply.ExpireDate().Civil();
    engine::LogInfo("success -------------------\nbackup_code:{0}\nexpire_time:{1}/{2:d2}/{3:d2} {4:d2}:{5:d2}:{6:d2}",
                    reply.backup_code, expiry.year, expiry.month, expiry.day, expiry.hour, expiry.minute,
                    expiry.second);
    m_BackupCode = reply.backup_code;
    m_ExpireTime = reply.expire_time;
  }
  engine::LogInfo("upload end");
  UpdateStatusText();
  m_InquireButton->SetInteractable(true);
}

engine::Routine SaveDataMigrationSampleScene::InquireRoutine() {
  // A new id for each inquiry. The download and the completion send this same one, so it must not
  // change between them.
  m_DownloadUuid = engine::NewUuid();
  // What an earlier inquiry found is no longer known to be there.
  m_DataSize = 0;
  m_DownloadDivideCount = 0;
  UpdateStatusText();
  const InquireApi::Request request{m_BackupCode, _password, m_DownloadUuid};
  for (bool success = false, ended = false; !success && !ended;) {
    InquireApi::Response reply;
    co_await InquireApi::SendRoutine(request, ServerApi::StoreIn(reply));
    co_await Judge(reply, /*notFoundEnds=*/true, success, ended);
    // In a for loop this goes on to the condition, so a not-found reply leaves the loop here with
    // size and part count still 0.
    if (!success) continue;
    m_DataSize = reply.data_size;
    m_DownloadDivideCount = reply.divide_count;
    engine::LogInfo("success -------------------\ndata size:{0}", m_DataSize);
  }
  engine::LogInfo("inquire end");
  UpdateStatusText();
  // Reached after a not-found reply as well; the download then turns back at its own check of the
  // part count.
  m_DownloadButton->SetInteractable(true);
}

engine::Routine SaveDataMigrationSampleScene::DownloadRoutine() {
  // An inquiry that found nothing counted no parts, and a download of none is no call the server takes.
  // The step still ends, but leaves the completion, which would send the same count, closed.
  if (m_DownloadDivideCount < 1) {
    engine::LogError("No inquiry has found the data: nothing to download");
    engine::LogInfo("download end");
    UpdateStatusText();
    co_return;
  }
  const DownloadApi::Request request{m_BackupCode, _password, m_DownloadUuid, m_DownloadDivideCount};
  for (bool success = false, ended = false; !success && !ended;) {
    DownloadApi::Response reply;
    co_await DownloadApi::SendRoutine(request, ServerApi::StoreIn(reply));
    co_await Judge(reply, /*notFoundEnds=*/true, success, ended);
    if (!success) continue;
    // The size is logged before the move below empties the reply's data.
    engine::LogInfo("success -------------------\ndata size:{0}", reply.data.size());
    m_DownloadedData = std::move(reply.data);
  }
  engine::LogInfo("download end");
  UpdateStatusText();
  m_CompleteButton->SetInteractable(true);
}

engine::Routine SaveDataMigrationSampleScene::CompleteRoutine() {
  const CompleteApi::Request request{m_BackupCode, _password, m_DownloadUuid, m_DownloadDivideCount};
  // Like the upload, the completion is repeated until it succeeds.
  for (bool success = false, ended = false; !success;) {
    CompleteApi::Response reply;
    co_await CompleteApi::SendRoutine(request, ServerApi::StoreIn(reply));
    co_await Judge(reply, /*notFoundEnds=*/false, success, ended);
  }
  engine::LogInfo("success -------------------\n");
  engine::LogInfo("complete end");
  UpdateStatusText();
}

std::string SaveDataMigrationSampleScene::StatusText() const {
  std::string text = "LocalData:" + SizeOf(m_LocalData) + "\n";
  text += "Inqured size:" + std::to_string(m_DataSize) + "\n";
  text += "BackupCode:" + (m_BackupCode.empty() ? std::string("[EMPTY]") : m_BackupCode) + "\n";
  text += "DownloadedData:" + SizeOf(m_DownloadedData) + "\n";
  // The verdict needs both blocks, so the line is absent until something has been generated and
  // something downloaded.
  if (m_LocalData && m_DownloadedData) {
    text += std::string("Status:") + (CompareBinary(*m_LocalData, *m_DownloadedData) ? "OK" : "NG");
  }
  return text;
}

void SaveDataMigrationSampleScene::UpdateStatusText() { m_StatusText->SetText(StatusText()); }

}  // namespace game::devtools
