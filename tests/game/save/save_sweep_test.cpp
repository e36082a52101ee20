// Damage of every kind to the player's file, in every block: whatever loads is a body that a save wrote, and no copy
// that verifies is ever replaced by one that does not. SAVE_SWEEP=long tries every byte and every bit, and prints the
// figures.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "game/save/files/save_digest.h"
#include "game/save/save_fixture.h"
#include "game/save/save_listener.h"

namespace game {
namespace {

namespace files = engine::files;
using engine::Bytes;

bool IsLong() {
  // Null when the variable is not set, which has to be tested before a string view is made from
  // it.
  const char* sweep = std::getenv("SAVE_SWEEP");
  return sweep && std::string_view(sweep) == "long";
}

/// One way to spoil the stored bytes of a file.
struct Damage {
  std::string name;
  // Gets its own copy of the stored bytes. Damage done in the plain body ignores that copy and
  // starts from the fixture's _body.
  std::function<Bytes(Bytes stored)> spoil;
};

class SaveSweep : public SaveFixture {
 protected:
  // Main file, mirror and backup all hold the same profile before a test starts. The listener
  // keeps a copy of each body that loads and captures this fixture, so the destructor has to take
  // it away again.
  SaveSweep() {
    engine::MuteLog();
    support::PlayProfile();
    EXPECT_TRUE(support::SaveProfile());
    EXPECT_TRUE(Await(UserData::CopyMainToBackupFileAsync));
    _stored = *files::Read(Main());
    _body = ReadPlain(Main());
    SaveListener::onUserDataLoaded = [this](engine::ByteView body) { _loaded.assign(body.begin(), body.end()); };
  }
  ~SaveSweep() override { SaveListener::onUserDataLoaded = nullptr; }

  static Bytes Encipher(engine::ByteView body) { return AESClass().Encrypt(body); }

  /// Where each block of the plain body starts, its length included, and where the body ends.
  std::vector<std::size_t> BlockStarts() const {
    std::vector<std::size_t> starts;
    // Steps from length to length. A new player's body gives 0, 8, 36, 553 and 681, and its end at
    // 693 is added last, so that each block runs from its entry to the next.
    for (std::size_t at = 0; at < _body.size(); at += 4 + ValueAt<std::uint32_t>(_body, at)) starts.push_back(at);
    starts.push_back(_body.size());
    return starts;
  }

  /// A few places in each block, or all of them.
  std::vector<std::size_t> PlacesInBlocks() const {
    std::vector<std::size_t> places;
    const std::vector<std::size_t> starts = BlockStarts();
    for (std::size_t block = 0; block + 1 < starts.size(); ++block) {
      const std::size_t begin = starts[block], end = starts[block + 1];
      if (IsLong()) {
        for (std::size_t at = begin; at < end; ++at) places.push_back(at);
      } else {
        // The first byte of the length, the first of the contents, one in the middle and the last.
        // For a block from 8 to 36 these are 8, 12, 22 and 35.
        for (const std::size_t at : {begin, begin + 4, (begin + end) / 2, end - 1}) places.push_back(at);
      }
    }
    return places;
  }

  std::vector<Damage> Damages() const {
    std::vector<Damage> damages;
    const auto add = [&damages](std::string name, std::function<Bytes(Bytes)> spoil) {
      damages.push_back({std::move(name), std::move(spoil)});
    };
    // As a disk damages a file: in its stored, enciphered bytes.
    const std::size_t step = IsLong() ? 1 : 23;
    for (std::size_t at = 0; at < _stored.size(); at += step) {
      // The short run flips one bit in every 23rd byte, and the bit moves with the place: bit 0 of
      // byte 0, bit 7 of byte 23, bit 6 of byte 46. The long run flips all eight.
      for (int bit = 0; bit < 8; bit += IsLong() ? 1 : 8) {
        add(engine::Format("stored bit {0} of byte {1} flipped", bit + static_cast<int>(at % 8), at),
            [at, bit](Bytes stored) {
              stored[at] ^= static_cast<std::uint8_t>(1 << ((bit + at) % 8));
              return stored;
            });
      }
    }
    for (std::size_t length = 0; length < _stored.size(); length += IsLong() ? 1 : 16) {
      add(engine::Format("stored bytes cut to {0}", length), [length](Bytes stored) {
        stored.resize(length);
        return stored;
      });
    }
    // Sizes of 1 and 15 break the cipher's blocks of 16 bytes, while 16 and 32 keep them whole.
    for (const std::size_t extra : {1, 15, 16, 32}) {
      add(engine::Format("{0} stored bytes appended", extra), [extra](Bytes stored) {
        stored.resize(stored.size() + extra, 0x5A);
        return stored;
      });
    }
    // As a tool that knows the cipher would: in the plain body, enciphered again, so that the cipher passes it.
    for (const std::size_t at : PlacesInBlocks()) {
      add(engine::Format("plain byte {0} flipped", at), [this, at](Bytes) {
        Bytes body = _body;
        body[at] ^= 0x01;
        return Encipher(body);
      });
      add(engine::Format("plain body cut to {0}", at),
          [this, at](Bytes) { return Encipher(std::span(_body).first(at)); });
    }
    const Bytes lastBlock(_body.begin() + static_cast<std::ptrdiff_t>(BlockStarts().rbegin()[1]), _body.end());
    // Three tails: a stray byte, a length of zero that reads as an empty block, and a second copy
    // of the last block. The last two are well formed, so the reader has to insist that the body
    // ends there.
    for (const Bytes& tail : {Bytes{0}, Bytes{0, 0, 0, 0}, lastBlock}) {
      add(engine::Format("{0} plain bytes after the last block", tail.size()), [this, tail](Bytes) {
        Bytes body = _body;
        body.insert(body.end(), tail.begin(), tail.end());
        return Encipher(body);
      });
    }
    return damages;
  }

  /// Loads as the title does, and asks for what loaded to be copied over the backup.
  Source LoadAsTheTitleDoes() {
    // Cleared first, so that a load that reads nothing cannot pass with the body of the one
    // before.
    _loaded.clear();
    const Source source = support::LoadProfile();
    if (source == Source::MainFile) {
      std::ignore = Await(UserData::CopyMainToBackupFileAsync);
    } else if (source == Source::MirrorFile) {
      std::ignore = Await(UserData::CopyMirrorToBackupFileAsync);
    }
    return source;
  }

  static bool AllVerify() {
    return SaveDigest::Verifies(Main(), SaveData::USER_FILE_LIMIT) &&
           SaveDigest::Verifies(Mirror(), SaveData::USER_FILE_LIMIT) &&
           SaveDigest::Verifies(Backup(), SaveData::USER_FILE_LIMIT);
  }

  Bytes _stored;  ///< The main file as the last save left it.
  Bytes _body;    ///< Its plain body.
  Bytes _loaded;  ///< What the last load read.
};

TEST_F(SaveSweep, DamageAnywhereIsNeverLoadedNorCopiedOverAGoodFile) {
  int cases = 0, damagedLoads = 0;
  for (const Damage& damage : Damages()) {
    ++cases;
    // Only the main file changes; its digest still belongs to the bytes of the last save.
    ASSERT_TRUE(files::Write(Main(), damage.spoil(_stored))) << damage.name;
    const Source source = LoadAsTheTitleDoes();
    if (_loaded != _body) ++damagedLoads;
    EXPECT_EQ(source, Source::MirrorFile) << damage.name;
    EXPECT_EQ(_loaded, _body) << damage.name;
    EXPECT_FALSE(Await(UserData::CopyMainToBackupFileAsync)) << damage.name;
    EXPECT_TRUE(SaveDigest::Verifies(Backup(), SaveData::USER_FILE_LIMIT)) << damage.name;
    // Saves what came from the mirror, which makes all three files whole again for the next case.
    // The stored bytes are then read anew, as the next damage starts from them.
    ASSERT_TRUE(Await(UserData::SaveAsync)) << damage.name;
    ASSERT_TRUE(AllVerify()) << damage.name;
    _stored = *files::Read(Main());
  }
  if (IsLong()) std::printf("save sweep: %d cases, %d loaded a damaged body\n", cases, damagedLoads);
}

TEST_F(SaveSweep, BytesAfterTheLastBlockAreRefusedWithoutADigestToo) {
  Bytes body = _body;
  body.push_back(0);
  ASSERT_TRUE(files::Write(Main(), Encipher(body)));
  // Without a digest nothing but the reader of the blocks can object to the extra byte.
  ASSERT_TRUE(SaveDigest::Forget(Main()));
  EXPECT_EQ(LoadAsTheTitleDoes(), Source::MirrorFile);

  ASSERT_TRUE(files::Write(Main(), _stored));
  EXPECT_EQ(LoadAsTheTitleDoes(), Source::MainFile) << "a file without a digest loads";
  ASSERT_TRUE(Await(UserData::SaveAsync));
  EXPECT_TRUE(SaveDigest::Verifies(Main(), SaveData::USER_FILE_LIMIT)) << "and gains one at its next write";
}

TEST_F(SaveSweep, FileWithoutADigestIsNotCopiedOverOneThatVerifies) {
  ASSERT_TRUE(SaveDigest::Forget(Main()));
  const Bytes backup = *files::Read(Backup());
  EXPECT_FALSE(Await(UserData::CopyMainToBackupFileAsync));
  EXPECT_EQ(*files::Read(Backup()), backup);

  ASSERT_TRUE(files::Remove(Backup()));
  // The same copy that was refused now goes through: a file without a digest may not replace a
  // good backup, but it is better than none.
  EXPECT_TRUE(Await(UserData::CopyMainToBackupFileAsync)) << "nor is it kept from where no good copy lies";
  EXPECT_TRUE(SaveDigest::Verifies(Backup(), SaveData::USER_FILE_LIMIT));
}

TEST_F(SaveSweep, HugeFilesAreDamageNotACrash) {
  // Made by truncate, the file claims 64 GiB without its contents being written. Loads must turn
  // it down by its size, not try to read it whole.
  constexpr off_t kHuge = off_t{64} << 30;
  const auto makeHuge = [](const std::string& path) {
    ASSERT_TRUE(files::Write(path, {}));
    ASSERT_EQ(truncate(path.c_str(), kHuge), 0) << path;
  };
  makeHuge(Main());
  EXPECT_EQ(LoadAsTheTitleDoes(), Source::MirrorFile);
  EXPECT_EQ(_loaded, _body);
  makeHuge(SaveDigest::PathOf(Mirror()));
  EXPECT_EQ(LoadAsTheTitleDoes(), Source::MirrorFile) << "the backup vouches for the mirror, not its digest";
  EXPECT_EQ(_loaded, _body);
  EXPECT_TRUE(SaveDigest::Verifies(Mirror(), SaveData::USER_FILE_LIMIT));

  makeHuge(SaveData::GetSystemDataFilePath());
  EXPECT_FALSE(Await(SystemData::LoadAsync));
  makeHuge(SaveData::GetVoiceDataFilePath(EActions::Sit_Paw));
  EXPECT_FALSE(Await([](SaveData::OnDone done) { SaveData::LoadVoiceDataAsync(EActions::Sit_Paw, std::move(done)); }));
}

TEST_F(SaveSweep, FailedWritesLeaveEveryGoodCopy) {
  for (const int error : {ENOSPC, EROFS, EACCES}) {
    // Gives the failing save something new to write, so a file changed by it would differ from
    // _stored. The load at the end of each pass brings the old points back.
    User().point += 1;
    {
      // Must be gone before the checks below, since LoadAsTheTitleDoes writes the backup.
      const files::FaultInjector everyWrite(
          [](files::FaultInjector::Step step, const std::string&) { return step != files::FaultInjector::Step::Read; },
          error);
      EXPECT_FALSE(Await(UserData::SaveAsync)) << error;
      EXPECT_FALSE(Await(SystemData::SaveAsync)) << error;
    }
    EXPECT_EQ(*files::Read(Main()), _stored) << error;
    EXPECT_TRUE(AllVerify()) << error;
    EXPECT_EQ(LoadAsTheTitleDoes(), Source::MainFile) << error;
    EXPECT_EQ(_loaded, _body) << error;
  }
}

}  // namespace
}  // namespace game
