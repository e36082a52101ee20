/*
 * Writes two small source folders and checks which characters a font description keeps from its
 * ranges and from the one folder it names.
 */
#include <gmock/gmock.h>

#include "bake/interface/font_characters.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace bake {
namespace {

using engine::Json;

TEST(FontCharacters, AFontKeepsItsRangesAndWhatTheNamedFoldersWrite) {
  const support::TemporaryData folder;
  ASSERT_TRUE(engine::files::Write(folder.Folder() + "/src/panel.cpp", engine::AsBytes(R"("待機 • x")")));
  ASSERT_TRUE(engine::files::Write(folder.Folder() + "/other/skipped.csv", engine::AsBytes("猫")));
  const Sources sources(folder.Folder());
  const auto keep = [&](std::string_view text) { return CharactersToKeep(sources, *Json::Parse(text)); };

  // The result is in code point order. The x in panel.cpp is absent because neither range covers
  // it, and 猫 because "other" is not listed.
  EXPECT_THAT(keep(R"({"ranges": ["0041-0043", "3042-3042"], "writtenIn": ["src"]})"),
              testing::ElementsAre(U'A', U'B', U'C', U'•', U'あ', U'待', U'機'));
  // In turn: no end, reversed, not hexadecimal, a trailing space, a sign, and an end beyond
  // U+10FFFF.
  for (const char* bad : {"0041", "0043-0041", "41-zz", "0041-0043 ", "-0041", "0041-110000"}) {
    EXPECT_THROW(keep(std::string(R"({"ranges": [")") + bad + R"("]})"), Refusal) << bad;
  }
}

}  // namespace
}  // namespace bake
