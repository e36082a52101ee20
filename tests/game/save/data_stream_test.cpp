/*
 * Pins down the byte layout of DataStream and its refusal of malformed input. Reading and writing
 * share one position, so the tests rewind before they read back.
 */
#include "game/save/stream/data_stream.h"

#include <gmock/gmock.h>

#include "game/save/records/item_save_data.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(DataStream, TextsAndCharactersAreUtf8) {
  DataStream stream;
  stream.Write(std::string_view("abc"));
  stream.Write(u"aéあ");
  // The string carries its length, 3, in front; the characters are written bare, in one, two and
  // three bytes.
  EXPECT_THAT(stream.ToArray(), ElementsAre(3, 'a', 'b', 'c', 'a', 0xC3, 0xA9, 0xE3, 0x81, 0x82));
  stream.ResetPosition();
  EXPECT_EQ(stream.ReadString(), "abc");
  // Five characters are asked for, but the stream ends after three.
  EXPECT_TRUE(stream.ReadChars(5) == u"aéあ");

  const std::string longText(200, 'x');
  stream.Clear();
  stream.Write(longText);
  stream.ResetPosition();
  // 200 goes out in groups of seven bits, lowest first: 0x48 with the continuation bit 0x80 gives
  // 0xC8, then 1.
  EXPECT_THAT(stream.ReadBytes(2), ElementsAre(0xC8, 0x01));
  stream.ResetPosition();
  EXPECT_EQ(stream.ReadString(), longText);
}

TEST(DataStream, CountsAreCheckedBeforeAnythingIsAllocated) {
  // The stream holds one record, so even a count of 2 is too many.
  for (const std::int32_t count : {-1, 2, 0x15555556 /* Times 12, this wraps round to 8. */, INT32_MAX}) {
    DataStream stream;
    stream.WriteFields(count, FoodSaveData(1, 2));
    stream.ResetPosition();
    EXPECT_THROW(stream.ReadArray<FoodSaveData>(), FormatError) << count;
  }
}

TEST(DataStream, DictionaryHasItsKeysBeforeItsValuesAndRepeatsNone) {
  using Pairs = std::vector<std::pair<std::uint8_t, bool>>;
  DataStream stream;
  stream.WriteDictionary(Pairs{{7, true}, {9, false}});
  EXPECT_THAT(stream.ToArray(), ElementsAre(2, 0, 0, 0, 7, 9, 1, 0));

  // Any byte but zero reads as true, here a 2.
  EXPECT_EQ((DataStream(engine::Bytes{2, 0, 0, 0, 7, 9, 2, 0}).ReadDictionary<std::uint8_t, bool>()),
            (Pairs{{7, true}, {9, false}}));
  EXPECT_THROW((DataStream(engine::Bytes{2, 0, 0, 0, 7, 7, 1, 0}).ReadDictionary<std::uint8_t, bool>()), FormatError);
}

}  // namespace
}  // namespace game
