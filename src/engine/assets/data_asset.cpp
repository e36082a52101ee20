/*
 * Loads a JSON file into the class that its "type" names, by way of a registry from names to
 * functions that create an empty object.
 */
#include "engine/assets/data_asset.h"

#include "engine/assets/asset_reader.h"

namespace engine {
namespace {

// The keys are views, so the registered names must last as long as the program.
auto& Registry() {
  static std::map<std::string_view, std::shared_ptr<DataAsset> (*)()> types;
  return types;
}

}  // namespace

ENGINE_ASSET(DataAsset);

Result<std::shared_ptr<DataAsset>> DataAsset::Load(AssetReader& reader) {
  Result<Json> json = reader.ParseJson();
  if (!json) return json.Failure();
  const auto type = Registry().find((*json)["type"].AsString());
  if (type == Registry().end()) return Error{Format("type: no data asset is called {0}", (*json)["type"].Dump())};

  std::shared_ptr<DataAsset> asset = type->second();
  // Taken out so that the object's fields are read without it.
  json->Remove("type");
  FieldsOf(*asset).Read(*json, reader);
  // `Validate` sees only objects whose fields were read without failure. Otherwise the reader
  // holds the errors, and `AssetBundle::LoadOrShare` fails the load with them.
  if (const Result<> valid = reader.Outcome() ? asset->Validate() : Result<>(); !valid) return valid.Failure();
  return asset;
}

// The first class to take a name keeps it; a second gets false.
bool RegisterDataAsset(std::string_view type, std::shared_ptr<DataAsset> (*create)()) {
  return Registry().emplace(type, create).second;
}

}  // namespace engine
