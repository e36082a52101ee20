// Damage to the digests alone, beside whole saves: the newest save is kept and sealed afresh, and no older one is
// offered in its place.

#include "game/save/files/save_digest.h"
#include "game/save/save_fixture.h"

namespace game {
namespace {

namespace files = engine::files;
using engine::Bytes;
using support::LoadProfile;
using support::SaveProfile;

/// The player's three files as a save and a later save left them: the backup holds the older one.
class DigestDamage : public SaveFixture {
 protected:
  DigestDamage() {
    engine::MuteLog();
    support::AdoptPet("Mochi");
    User().point = 100;
    EXPECT_TRUE(SaveProfile());
    EXPECT_TRUE(Await(UserData::CopyMainToBackupFileAsync));
    User().point = 200;
    EXPECT_TRUE(SaveProfile());
    _newest = ReadPlain(Main());
  }

  /// Loads as the title does: what loaded from the main file or the mirror is copied over the backup.
  static Source LoadAsTheTitleDoes() {
    const Source source = LoadProfile();
    if (source == Source::MainFile) std::ignore = Await(UserData::CopyMainToBackupFileAsync);
    if (source == Source::MirrorFile) std::ignore = Await(UserData::CopyMirrorToBackupFileAsync);
    return source;
  }

  static bool Verifies(const std::string& file) { return SaveDigest::Verifies(file, SaveData::USER_FILE_LIMIT); }

  static void Spoil(const std::string& file, const std::function<void(Bytes&)>& spoil) {
    Bytes digest = *files::Read(SaveDigest::PathOf(file));
    spoil(digest);
    ASSERT_TRUE(files::Write(SaveDigest::PathOf(file), digest));
  }

  Bytes _newest;
};

TEST_F(DigestDamage, AWholeSaveBesideASpoiltDigestIsKeptAndSealedAfresh) {
  const auto empty = [](Bytes& digest) { digest.clear(); };
  const auto flip = [](Bytes& digest) { digest.at(7) ^= 0x20; };
  const auto longer = [](Bytes& digest) { digest.resize(8192, 0x5A); };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"all three digests empty",
       [&] {
         for (const auto& file : {Main(), Mirror(), Backup()}) Spoil(file, empty);
       }},
      {"a byte of the main and the mirror digest flipped", [&] { Spoil(Main(), flip), Spoil(Mirror(), flip); }},
      {"the main digest empty", [&] { Spoil(Main(), empty); }},
      {"the main digest flipped, the mirror's gone",
       [&] {
         Spoil(Main(), flip);
         ASSERT_TRUE(files::Remove(SaveDigest::PathOf(Mirror())));
       }},
      {"the main and mirror digests too long", [&] { Spoil(Main(), longer), Spoil(Mirror(), longer); }},
      {"all three digests flipped",
       [&] {
         for (const auto& file : {Main(), Mirror(), Backup()}) Spoil(file, flip);
       }},
  };
  for (const auto& [what, damage] : damages) {
    damage();
    EXPECT_EQ(LoadAsTheTitleDoes(), Source::MainFile) << what;
    EXPECT_EQ(User().point, 200) << what << ": the newest save";
    EXPECT_TRUE(Verifies(Main()) && Verifies(Mirror())) << what << ": their digests are written afresh";
    EXPECT_TRUE(Verifies(Backup())) << what;
    EXPECT_EQ(ReadPlain(Backup()), _newest) << what << ": the backup is the newest save, not the older one";
    ASSERT_TRUE(SaveProfile()) << what;
    ASSERT_TRUE(Verifies(Main()) && Verifies(Mirror())) << what;
    // As it was before: the backup older than the saves.
    User().point = 100;
    ASSERT_TRUE(SaveProfile());
    ASSERT_TRUE(Await(UserData::CopyMainToBackupFileAsync));
    User().point = 200;
    ASSERT_TRUE(SaveProfile());
  }
}

TEST_F(DigestDamage, ASpoiltFileIsStillRefusedThoughItsCopyIsWhole) {
  // The file's own bytes differ from its copy's: the digest was right to refuse it.
  Bytes body = ReadPlain(Main());
  PutValue(body, body.size() - 4, 0x1234);
  ASSERT_TRUE(files::Write(Main(), AESClass().Encrypt(body)));
  EXPECT_EQ(LoadAsTheTitleDoes(), Source::MirrorFile);
  EXPECT_EQ(User().point, 200);
  EXPECT_FALSE(Verifies(Main()));
}

}  // namespace
}  // namespace game
