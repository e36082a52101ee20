/*
 * Bakes CSV tables written out in the tests and compares the JSON, or the refusal, that comes
 * back. The first tests cover single tables and the merging of texts; the last passes baked tables
 * on to the checks that look at a whole product.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/checks.h"
#include "bake/tables/table_baker.h"
#include "support/baked_content.h"

namespace bake {
namespace {

TEST(TableBaker, ReadsQuotesListsAndNestedColumns) {
  // Types are found cell by cell: `word` is the text "007" in one row, its zeros kept, and a
  // boolean in the next. `note_jp` keeps 12 as text, the blank line makes no row, and empty cells
  // leave no key behind.
  const CsvTable table("assets/a/Demo.csv",
                       "# type: OtherSO\r\nn,ids[],range.min,word,note_en,note_jp\r\n\r\n"
                       "1.5,1;2,3,007,\"a, \"\"b\"\"\nc\",12\r\n,,,true,x,y");
  EXPECT_EQ(BakeTable(table).at(0).json.Dump(),
            R"({"type":"OtherSO","_param":[{"n":1.5,"ids":[1,2],"range":{"min":3},"word":"007",)"
            R"("note_en":"a, \"b\"\nc","note_jp":"12"},{"word":true,"note_en":"x","note_jp":"y"}]})");
}

TEST(TableBaker, RefusesByFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"id,name_en,name_jp\n1,a,b\n1,c,d", "FoodParam.csv:3: the id 1 is already used"},
      {"id,name_en,name_jp\n1,\"a\nb\",c\n2,a, ", "FoodParam.csv:4: name_jp is empty"},
      {"# optional: note\nid,name_en,name_jp,note_en,note_jp\n1,a,b,,\n2,a,b,c,", "FoodParam.csv:4: note_jp is empty"},
      {"id,name_en\n1,a", "the column name_jp is missing"},
      {"id,price\n1,2,3", "FoodParam.csv:2: 3 cells for 2 columns"},
      {"id,price\n1,\"2", "FoodParam.csv:2: a quote is never closed"},
  };
  for (const auto& [text, reason] : cases) {
    // Reading and baking both happen inside the lambda, because the matcher can only catch what is
    // thrown while it makes the call.
    const auto bakeIt = [text = text] { BakeTable(CsvTable("assets/master/FoodParam.csv", text)); };
    EXPECT_THAT(bakeIt, testing::ThrowsMessage<Refusal>(testing::HasSubstr(reason)));
  }

  const CsvTable texts[] = {{"a.csv", "id,en,jp\nOK,a,b"}, {"b.csv", "id,en,jp\nOK,c,d"}};
  EXPECT_THAT([&] { MergeTexts(texts); },
              testing::ThrowsMessage<Refusal>(testing::HasSubstr("already used at a.csv:2")));
}

TEST(TableChecks, RefuseTwoFoodsThatWouldShowOnePack) {
  // Rows 3 and 7 differ only in price and texts; row 5 differs from them in its animal alone.
  const CsvTable foods("assets/tables/master/FoodParam.csv",
                       "id,payType,price,sortPrio,targetAnimal,dryWet,materialType,categoryId,name_en,name_jp\n"
                       "3,Point,30,1,Dog,Dry,Chicken,1,a,b\n"
                       "5,Point,30,2,Cat,Dry,Chicken,1,c,d\n"
                       "7,Point,90,3,Dog,Dry,Chicken,1,e,f");
  Product product;
  // The checks work on baked JSON, so the rows are first stored in a product as "master" data.
  for (const TableAsset& asset : BakeTable(foods)) {
    product.Add("master", asset.name + ".data.json",
                std::make_shared<engine::Bytes>(engine::ToBytes(asset.json.Dump())));
  }
  const support::TemporaryData folder;
  const std::string refusals = RunChecks(product, Sources(folder.Folder()));
  EXPECT_THAT(refusals, testing::HasSubstr("FoodParam.csv, id 7: it has the dryWet, materialType, targetAnimal and "
                                           "categoryId of id 3, so both would show the pack st_dry_chicken_dog_01"));
  // Row 5 is for cats, so its pack differs and it must not be mentioned at all.
  EXPECT_THAT(refusals, testing::Not(testing::HasSubstr("id 5")));
}

}  // namespace
}  // namespace bake
