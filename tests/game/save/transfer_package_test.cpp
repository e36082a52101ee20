/*
 * Checks the package that carries a save between devices: what goes into it, what applying it
 * leaves on disk, and what makes it be refused. Pack() writes the layout by hand, as a version, a
 * count, and then a name, the contents and an MD5 digest for each file, so Converter is compared
 * with bytes it did not make. Put() writes the same "old" that Pack() assumes, which lets the
 * files on disk and a package agree.
 */
#include <gmock/gmock.h>

#include "game/save/save_fixture.h"
#include "game/save/transfer/converter.h"

namespace game::SaveDataMigration {
namespace {

namespace files = engine::files;
using engine::Bytes;

class TransferPackage : public SaveFixture {
 protected:
  void Put(const std::string& name) { ASSERT_TRUE(files::Write(_content.Folder() + name, engine::AsBytes("old"))); }

  // Comparing two of these maps shows a file that was added, removed or changed. The names come
  // without the leading slash that packages use, so it is put back where the two meet.
  std::map<std::string, Bytes> Snapshot() const {
    std::map<std::string, Bytes> snapshot;
    for (const auto& name : files::List(_content.Folder()))
      snapshot[name] = *files::Read(_content.Folder() + "/" + name);
    return snapshot;
  }

  /// A package in which each of these files holds "old", unless `contents` gives it other bytes.
  static Bytes Pack(const std::vector<std::string>& names, const std::map<std::string, Bytes>& contents = {}) {
    DataStream stream;
    stream.WriteFields(engine::ToBytes("1.0.0"), static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) {
      const auto given = contents.find(name);
      const Bytes data = given == contents.end() ? engine::ToBytes("old") : given->second;
      stream.WriteFields(engine::ToBytes(name), data, engine::Md5(data));
    }
    return stream.ToArray();
  }

  // The order counts, since CreateUploadBinary() is compared byte for byte. It is not
  // alphabetical: Stand_Shake comes before Sit_Paw.
  const std::vector<std::string> _packed = {"/SaveData/system.save", "/SaveData/voicedata_float_Stand_Shake.save",
                                            "/SaveData/voicedata_float_Sit_Paw.save", "/downloaded.json",
                                            "/SaveData/0.save"};
};

TEST_F(TransferPackage, HoldsTheFilesInOrderAndNeedsAllButTheVoices) {
  for (const std::string& name : _packed) Put(name);
  Put("/SaveData/0_mirror.save");
  EXPECT_EQ(*Converter::CreateUploadBinary(), Pack(_packed));
  ASSERT_TRUE(files::Remove(_content.Folder() + "/downloaded.json"));
  EXPECT_FALSE(Converter::CreateUploadBinary());
}

TEST_F(TransferPackage, LeavesExactlyTheSendersFiles) {
  for (const char* name : {"/SaveData/0_mirror.save", "/SaveData/0_backup.save", "/SaveData/voicedata_float_DownC.save",
                           "/catalog.json", "/download_restart_data.json", "/AssetBundle/dog/dog_shiba"}) {
    Put(name);
  }
  ASSERT_TRUE(Converter::ApplyDownloadBinary(Pack(_packed)));
  std::vector<std::string> left;
  for (const auto& [name, bytes] : Snapshot()) left.push_back("/" + name);
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(_packed));
}

TEST_F(TransferPackage, RefusedPackageChangesNothing) {
  // A real save and a file that a successful transfer would delete, so that a package applied only
  // in part would show in the snapshot.
  ASSERT_TRUE(support::SaveProfile());
  Put("/catalog.json");
  const auto before = Snapshot();

  const Bytes whole = Pack(_packed);
  std::vector<Bytes> refused = {Pack({}), Pack({"/SaveData/system.save"}), whole};
  // This changes the last byte of the copy in the list, which belongs to the digest of the last
  // file; `whole` stays intact for the steps below.
  refused.back().back() ^= 1;
  // A path out of the folder, a file that does not belong in a package, a detour to a name that
  // would be accepted, and a name without its leading slash.
  for (const char* foreign : {"/../0.save", "/catalog.json", "/SaveData/../SaveData/0.save", "SaveData/0.save"}) {
    refused.push_back(Pack({"/SaveData/0.save", foreign}));
  }
  // Every cut-off length, from no bytes at all to one byte short of the whole.
  for (auto end = whole.begin(); end != whole.end(); ++end) refused.emplace_back(whole.begin(), end);
  // Sound, but longer than the game would read: it would replace the save with one that never loads.
  for (const auto& [name, limit] : {std::pair{"/SaveData/system.save", SaveData::SYSTEM_FILE_LIMIT},
                                    std::pair{"/SaveData/0.save", SaveData::USER_FILE_LIMIT}}) {
    // Pack() takes the digest of these contents too, so only the length, one byte over the limit,
    // is wrong.
    refused.push_back(Pack(_packed, {{name, Bytes(limit + 1)}}));
  }

  for (const Bytes& package : refused) {
    ASSERT_FALSE(Converter::ApplyDownloadBinary(package)) << &package - refused.data();
    ASSERT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace game::SaveDataMigration
