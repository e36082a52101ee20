/*
 * Checks two small foundations: the codes that errors are given and the table of texts in one
 * language. Error codes are built from a category and a value, or from a server's answer. The
 * texts live in one shared table that Init replaces as a whole, so the latest Init decides what
 * lookups find, and a log tap records what is complained of on the way.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/foundation/server_api/error_code.h"
#include "game/foundation/text/text_data.h"
#include "support/text_bundle.h"

namespace game {
namespace {

using Category = ErrorCode::ErrorCodeCategory;
using ServerApi::ResultCategory;

TEST(ErrorCode, PadsTheCategoryAndTheValueAndSaysWhoseFaultATransferWas) {
  EXPECT_EQ(ErrorCode::CreateErrorCode(Category::AssetBundle_Network, 1), "11-0001");
  EXPECT_EQ(ErrorCode::CreateErrorCode(Category::Migration_CompleteApi, 12345), "37-12345");
  // The value is padded to four digits after its sign, and a longer one is not cut, so -5 gives
  // two dashes in a row.
  EXPECT_EQ(ErrorCode::CreateErrorCode(Category::AssetBundle_Application, -5), "13--0005");

  const ServerApi::ResponseBase http{ResultCategory::Http, 503, ""};
  const ServerApi::ResponseBase lost{ResultCategory::Network, 0, ""};
  const ServerApi::ResponseBase refused{ResultCategory::Application, 7, "no such code"};
  // An HTTP failure carries its status as the value. An answer that the application refused gets
  // nothing here and is left to the functions below.
  EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(http), "32-0503");
  EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(lost), "31-0000");
  EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(refused), std::nullopt);

  const std::pair<std::string (*)(const ServerApi::ResponseBase&), const char*> functions[] = {
      {&ErrorCode::Migration_UploadApplicationError, "34-0007"},
      {&ErrorCode::Migration_InquireApplicationError, "35-0007"},
      {&ErrorCode::Migration_DownloadApplicationError, "36-0007"},
      {&ErrorCode::Migration_CompleteApplicationError, "37-0007"}};
  for (const auto& [function, code] : functions) {
    EXPECT_EQ(function(refused), code);
    // Given a lost connection instead of a refusal, all four give the same code.
    EXPECT_EQ(function(lost), "33-0001") << code;
  }
  EXPECT_EQ(ErrorCode::Migration_DownloadApplicationError(6002), "36-6002");
}

struct LoggedLines {
  std::string Take() { return std::exchange(lines, {}); }

  std::string lines;
  // Declared after lines, so that it stops listening before the string is destroyed.
  engine::LogTap tap{[this](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) lines.append(line).append("\n");
  }};
};

TEST(TextData, KeepsTheFirstOfTwoIdsReadsOneLanguageAndLogsEachMissingOrBlankText) {
  const auto bundle = support::TextBundle("texts", {{"First.data.json", R"({"type": "TextParamSO", "_param": [
      {"id": "Greeting", "jp": "こんにちは", "en": "Hello", "ko": "annyeong", "kan": "not a language"},
      {"id": "Greeting", "en": "Hi"},
      {"id": "Blank", "en": "  "}]})"},
                                                    {"Second.data.json", R"({"type": "TextParamSO", "_param": [
      {"id": "Farewell", "en": "Bye"}]})"}});
  const auto first = bundle.Load<TextParamSO>("First");
  ASSERT_TRUE(first) << first.Message();
  // Starts listening after the load, so that it holds just what Init and the lookups log.
  LoggedLines log;

  TextData::Init(TextData::Language::en, **first);
  EXPECT_EQ(log.Take(), "Duplicate TextID : Greeting\n");
  EXPECT_EQ(TextData::GetText("Greeting"), "Hello");
  EXPECT_EQ(TextData::GetText("Blank"), "  ");
  EXPECT_EQ(log.Take(), "指定IDのテキストが空白でした。id : Blank\n");
  // Asked twice because each miss is logged again.
  for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(TextData::GetText("Nowhere"), "");
  EXPECT_EQ(log.Take(), "テキストが見つかりませんでした。id : Nowhere\nテキストが見つかりませんでした。id : Nowhere\n");

  TextData::Init(TextData::Language::ko, **first);
  EXPECT_EQ(TextData::GetText("Greeting"), "annyeong");

  TextData::Init(TextData::Language::en, **bundle.Load<TextParamSO>("Second"));
  EXPECT_EQ(TextData::GetText("Farewell"), "Bye");
  EXPECT_EQ(TextData::GetText("Greeting"), "");
}

}  // namespace
}  // namespace game
