// What the new device receives from the transfer server: its replies, and the package that they carry.

#include "engine/platform/files.h"
#include "engine/runtime/frame_loop.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/local_records.h"
#include "game/save/files/save_data.h"
#include "game/save/transfer/api_utility.h"
#include "game/save/transfer/converter.h"
#include "game/save/transfer/transfer_api.h"
#include "game/save/user/user_data.h"
#include "target.h"

namespace fuzz {
namespace {

using namespace game;
using namespace game::SaveDataMigration;

void ReadPackage(engine::ByteView input) {
  SaveData::Init();
  std::ignore = Converter::ApplyDownloadBinary(input);
}

/// The package of a new player's files, made by the old device's own code.
std::vector<engine::Bytes> Packages() {
  SaveData::Init();
  UserData::Init();
  int saved = 0;
  // Both saves share this callback, and the loop below steps frames until it has run twice. It
  // ignores its argument, so it counts a save whatever result is reported. The counter is a local
  // held by reference, so the function must not return earlier.
  const auto count = engine::Unowned([&saved](bool) { ++saved; });
  UserData::SaveAsync(count);
  SaveData::SaveSystemDataAsync(count);
  while (saved < 2) engine::StepFrame();
  // Writes the list of an empty set. It comes before CreateUploadBinary, which is given no
  // arguments and so has to find its material already in place.
  std::ignore = engine::files::Write(DownloadAssetBundleUtils::GetDownloadedAssetListPath(),
                                     engine::AsBytes(DownloadedAssetSet().ToJson()));
  return {*Converter::CreateUploadBinary()};
}

// The response is dropped after reading, as only the reading itself is under test.
template <class Response>
void Read(const engine::Json& reply) {
  Response response;
  response.Read(reply);
}

/// The first byte picks the call that the reply answers.
void ReadReply(engine::ByteView input) {
  if (input.empty()) return;
  // A reply that fails to parse ends here and reaches none of the Response types.
  const engine::Result<engine::Json> reply = ServerApi::ApiUtility::ParseReply(input.subspan(1));
  if (!reply) return;
  // The remainder covers every byte value: 4 gives 1, an inquiry, and 5 gives 2, a download.
  switch (input[0] % 3) {
    case 0:
      return Read<UploadApi::Response>(*reply);
    case 1:
      return Read<InquireApi::Response>(*reply);
    default:
      return Read<DownloadApi::Response>(*reply);
  }
}

std::vector<engine::Bytes> Replies() {
  const std::string_view replies[] = {
      R"(0{"error_code": 0, "backup_code": "A1B2C3D4E5", "expire_time": 1798761600000, "data_str": "AAEC"})",
      R"(1{"error_code": 0, "error_string": "", "data_size": 2048, "divide_count": 1})",
      R"(2{"error_code": 0, "data_str": "UGV0cyBhbmQgcGFja2FnZXM="})",
      R"(1{"error_code": 105, "error_string": "not found"})",
  };
  std::vector<engine::Bytes> seeds;
  for (const std::string_view reply : replies) {
    seeds.emplace_back(reply.begin(), reply.end());
    // Turns the leading digit into the selector's value: '2' less '0' is 2, which ReadReply takes
    // as a download.
    seeds.back()[0] -= '0';
  }
  return seeds;
}

// Only function pointers are stored, so no seed is made during static initialisation.
const bool registered = RegisterTarget({"transfer_package", ReadPackage, Packages}) &&
                        RegisterTarget({"transfer_reply", ReadReply, Replies});

}  // namespace
}  // namespace fuzz
