/*
 * Reads the terms and indexes them twice, by timing and by bundle name, each index with its own
 * copy of every term. The lookups return views into these indexes, so a list must not be used
 * after its `DownloadTermsData` is destroyed or assigned to.
 */
#include "game/content/download/terms.h"

#include "engine/core/enum_names.h"
#include "engine/core/json.h"

namespace game {

using engine::Json;

namespace {

// The terms file may hold a number that the enum does not name. Such a value is written as its
// digits, so terms with different unnamed numbers still get different keys.
template <class Enum>
std::string NameOrNumber(Enum value) {
  const std::string_view name = engine::EnumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Returns a view of the stored vector without copying it, or an empty one for an unknown key.
template <class Map>
DownloadTermsData::Terms ListAt(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? DownloadTermsData::Terms() : found->second;
}

}  // namespace

// `DownloadedAssetSet` stores these strings and looks terms up by them. Renaming an enumerator or
// changing the format would make terms already met look new.
std::string AssetBundleDownloadTermParam::CreateTermString() const {
  return engine::Format("{0}#{1}#{2}#{3}", NameOrNumber(timing), NameOrNumber(termCategory), termName, termId);
}

DownloadTermsData::DownloadTermsData(Terms terms) {
  for (const AssetBundleDownloadTermParam& term : terms) {
    _byTimingDictionary[term.timing].push_back(term);
    _byNameDictionary[term.assetBundleName].push_back(term);
  }
}

engine::Result<DownloadTermsData> DownloadTermsData::CreateFromJson(std::string_view text) {
  const engine::Result<Json> json = Json::Parse(text);
  if (!json) return json.Failure();
  const Json& items = (*json)["_terms"];
  if (!items.IsArray()) return engine::Error{"a terms file needs _terms"};

  std::vector<AssetBundleDownloadTermParam> terms;
  for (const Json& item : items.Items()) {
    // Category and timing are cast without a range check, and `ToJson` writes them as numbers
    // again, so unnamed values survive the round trip.
    terms.push_back({.termCategory = static_cast<AssetBundleDownloadTermCategory>(item["termCategory"].AsInt()),
                     .termName = item["termName"].AsString(),
                     .termId = item["termId"].AsInt(),
                     .timing = static_cast<AssetBundleDownloadTiming>(item["timing"].AsInt()),
                     .assetBundleName = item["assetBundleName"].AsString()});
  }
  // The constructor copies each term, so the local vector may go.
  return DownloadTermsData(terms);
}

std::string DownloadTermsData::ToJson(Terms terms) {
  Json::Array items;
  for (const AssetBundleDownloadTermParam& term : terms) {
    items.push_back(Json::Members{{"termCategory", static_cast<int>(term.termCategory)},
                                  {"termName", term.termName},
                                  {"termId", term.termId},
                                  {"timing", static_cast<int>(term.timing)},
                                  {"assetBundleName", term.assetBundleName}});
  }
  return Json(Json::Members{{"_terms", std::move(items)}}).Dump();
}

DownloadTermsData::Terms DownloadTermsData::GetTimingTermsList(AssetBundleDownloadTiming timing) const {
  return ListAt(_byTimingDictionary, timing);
}

DownloadTermsData::Terms DownloadTermsData::GetAssetTermsList(const std::string& bundle) const {
  return ListAt(_byNameDictionary, bundle);
}

}  // namespace game
