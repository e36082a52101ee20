#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// An asset that is nothing but declared fields: a table, a set of tuning values. Its file names its class in "type",
/// and `ENGINE_DATA_ASSET(Class);` in a source file makes the class known.
class DataAsset : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".data.json";
  static Result<std::shared_ptr<DataAsset>> Load(AssetReader& reader);

  virtual void Declare(Fields& fields) = 0;

  /// What is wrong with the fields taken together. It fails the load, and so the bake.
  virtual Result<> Validate() const { return {}; }
};

bool RegisterDataAsset(std::string_view type, std::shared_ptr<DataAsset> (*create)());

}  // namespace engine

#define ENGINE_DATA_ASSET(Type)                                          \
  static const bool k##Type##IsRegistered = ::engine::RegisterDataAsset( \
      #Type, []() -> std::shared_ptr<::engine::DataAsset> { return std::make_shared<Type>(); })
