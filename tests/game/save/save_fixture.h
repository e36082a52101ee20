#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/files.h"
#include "game/save/files/aes_class.h"
#include "game/save/files/save_digest.h"
#include "game/save/system/system_data.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/played_profile.h"

namespace game {

template <class T>
T ValueAt(engine::ByteView bytes, std::size_t offset) {
  return DataStream(bytes.subspan(offset)).Read<T>();
}

template <class T>
void PutValue(engine::Bytes& bytes, std::size_t offset, T value) {
  std::memcpy(&bytes.at(offset), &value, sizeof value);
}

/// Lets a test put round numbers in a table. Each test has a process of its own.
template <class Table>
Table& Editable(const Table& table) {
  return const_cast<Table&>(table);
}

/// A new player, with the real tables, in an empty data folder.
class SaveFixture : public testing::Test {
 protected:
  using Source = SaveData::UserDataLoadSource;

  SaveFixture() {
    engine::Random::Seed(1);
    SetClock("2027-01-10T13:00");
    UserData::Init();
    SaveData::Init();
  }

  /// In a zone nine hours ahead of universal time, so that mixing the two up shows.
  static void SetClock(std::string_view local) { engine::WallClock::Set(*engine::DateTime::Parse(local), 9 * 60); }

  static UserSaveData& User() { return UserData::GetUserData().data; }

  /// The player's three files.
  static std::string Main() { return SaveData::GetUserDataFilePath(); }
  static std::string Mirror() { return SaveData::GetUserDataMirrorFilePath(); }
  static std::string Backup() { return SaveData::GetUserDataBackupFilePath(); }

  static void FinishFileWork() {
    ASSERT_TRUE(support::RunUntil([] { return !SaveData::IsBusy(); }));
  }

  /// Runs an operation of the save's worker to its end, and gives what it reported.
  static bool Await(const std::function<void(SaveData::OnDone)>& operation) {
    std::optional<bool> result;
    operation(engine::Unowned([&result](bool succeeded) { result = succeeded; }));
    FinishFileWork();
    return result.value();
  }

  static engine::Bytes ReadPlain(const std::string& path) { return *AESClass().Decrypt(*engine::files::Read(path)); }

  /// As the game would write a file with this body, its digest included.
  static void WritePlain(const std::string& path, engine::ByteView body) {
    static const AESClass cipher;
    ASSERT_TRUE(SaveDigest::Write(path, cipher.Encrypt(body)));
  }

  support::BakedContent _content;
};

}  // namespace game
