/*
 * Bakes CSV tables into JSON assets, either one table at a time or several text files merged into
 * one. Both ways check ids and languages first and convert rows afterwards, so a bad table is
 * refused before any asset exists. A master table may be split in two, with its texts in a second
 * asset that the records point to by textId.
 */
#include "bake/tables/table_baker.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/strings.h"

namespace bake {
namespace {

using engine::Json;

constexpr std::string_view kMasterBundle = "master";
constexpr std::string_view kRecordSuffix = "Param";
constexpr std::string_view kTextSuffix = "TextParam";

/// From each id to where it was first seen.
using SeenIds = std::map<std::string, std::string>;

TableAsset ListAsset(const std::string& name, const std::string& type, Json::Array rows) {
  return {name, Json::Members{{"type", type}, {"_param", std::move(rows)}}};
}

// The caller owns `seen`, so one map passed along for several files also catches an id that two of
// them share.
void CheckIds(const CsvTable& table, SeenIds& seen) {
  for (const CsvTable::Row& row : table.Rows()) {
    const std::string& id = table.Cell(row, "id");
    if (id.empty()) Refuse("{0}: id is empty", table.Where(row));
    // emplace leaves an existing entry alone, so `first` still names the earlier place when the id
    // is a repeat.
    const auto [first, isNew] = seen.emplace(id, table.Where(row));
    if (!isNew) Refuse("{0}: the id {1} is already used at {2}", table.Where(row), id, first->second);
  }
}

/// Every text is given in both languages. A text that the setting "optional" names, as in "# optional: note", may be
/// left out of a row in both.
void CheckLanguages(const CsvTable& table) {
  std::set<std::string> stems;
  for (const std::string& column : table.Columns()) {
    // "name_jp" gives the stem "name_". A plain "en" has no underscore, and rfind's npos plus 1
    // wraps to 0, which gives an empty stem. Any language column creates a stem, so "name_fr"
    // alone also demands name_en and name_jp.
    if (IsLanguageColumn(column)) stems.insert(column.substr(0, column.rfind('_') + 1));
  }
  // Kept in a variable because the views in `optional` point into it.
  const std::string optionalSetting = table.Setting("optional");
  const std::vector<std::string_view> optional = engine::Split(optionalSetting, ' ');
  const auto isEmpty = [&](const CsvTable::Row& row, const std::string& column) {
    return engine::Trim(table.Cell(row, column)).empty();
  };
  for (const CsvTable::Row& row : table.Rows()) {
    for (const std::string& stem : stems) {
      const bool mayBeLeftOut = std::ranges::count(optional, std::string_view(stem).substr(0, stem.size() - 1)) > 0;
      // Both must be blank; a text given in one language only is still refused below.
      if (mayBeLeftOut && isEmpty(row, stem + "en") && isEmpty(row, stem + "jp")) continue;
      for (const std::string& column : {stem + "en", stem + "jp"}) {
        if (isEmpty(row, column)) Refuse("{0}: {1} is empty", table.Where(row), column);
      }
    }
  }
}

/// Moves a record's language columns into a text row of their own, and points the record at it.
Json SplitOffTexts(Json& record, const std::string& textId) {
  Json texts = Json::Members{{"id", textId}};
  // The texts are copied before the columns are erased from the record. In FoodParam, the record 7
  // ends up with the textId "Food_7", and its text row has that as its id.
  for (const auto& [column, cell] : record.Entries()) {
    if (IsLanguageColumn(column)) texts.Set(column, cell);
  }
  std::erase_if(record.EditEntries(), [](const auto& entry) { return IsLanguageColumn(entry.first); });
  record.Set("textId", textId);
  return texts;
}

}  // namespace

std::vector<TableAsset> BakeTable(const CsvTable& table) {
  const std::string name = AssetNameOf(table.Path());
  const bool isMaster = BundleOf(table.Path()) == kMasterBundle;
  SeenIds ids;
  if (isMaster || table.HasColumn("id")) CheckIds(table, ids);
  CheckLanguages(table);

  Json::Array records;
  for (const CsvTable::Row& row : table.Rows()) records.push_back(table.ToJson(row));
  // These tables stay whole: those of other bundles, text tables themselves, and tables that
  // already name their texts by textId.
  if (!isMaster || name.ends_with(kTextSuffix) || table.HasColumn("textId")) {
    const std::string type = table.Setting("type");
    return {ListAsset(name, type.empty() ? name + "SO" : type, std::move(records))};
  }

  const std::string stem = name.substr(0, name.rfind(kRecordSuffix));
  const std::string textName = stem + std::string(kTextSuffix);
  Json::Array texts;
  // Must run before `records` is moved into its asset, as it also changes each record.
  for (Json& record : records) texts.push_back(SplitOffTexts(record, stem + "_" + record["id"].Dump()));
  return {ListAsset(name, name + "SO", std::move(records)), ListAsset(textName, textName + "SO", std::move(texts))};
}

TableAsset MergeTexts(std::span<const CsvTable> files) {
  SeenIds ids;
  Json::Array rows;
  for (const CsvTable& file : files) {
    // Only "en" needs a test here: CheckIds refuses a missing id column, and CheckLanguages a
    // missing jp, once there are rows.
    if (!file.HasColumn("en")) Refuse("{0}: the columns must be id, en and jp", file.Path());
    CheckIds(file, ids);
    CheckLanguages(file);
    for (const CsvTable::Row& row : file.Rows()) rows.push_back(file.ToJson(row));
  }
  return ListAsset("TextParam", "TextParamSO", std::move(rows));
}

}  // namespace bake
