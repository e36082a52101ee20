#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/fields.h"
#include "engine/core/result.h"

namespace engine {

class AssetReader;

/// Content that is shared by `std::shared_ptr`, and outlives the bundle that it came from. A class of asset has
///
///     static constexpr std::string_view kSuffix = ".webp";               // What follows its name in a bundle.
///     static Result<std::shared_ptr<Texture>> Load(AssetReader& reader);
///     static std::shared_ptr<Texture> BuiltIn(std::string_view name);    // Optional: those that need no bundle.
///
/// and `ENGINE_ASSET(Texture);` in its source file.
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Runs once the asset is complete, whether it was asked for or only referred to.
  virtual void OnLoaded() {}

 private:
  std::string _name;
};

/// A class of asset, with its type erased.
struct AssetKind {
  std::string_view suffix;
  std::type_index loadedType;  ///< Kinds that share a loader share what it has loaded.
  Result<std::shared_ptr<Asset>> (*load)(AssetReader&);
  std::shared_ptr<Asset> (*builtIn)(std::string_view name);
  bool (*suits)(const Asset&);
};

template <class T>
const AssetKind& KindOf() {
  static const AssetKind kind{
      T::kSuffix,
      typeid(T::Load),
      [](AssetReader& reader) -> Result<std::shared_ptr<Asset>> {
        auto asset = T::Load(reader);
        if (!asset) return asset.Failure();
        return *std::move(asset);
      },
      []([[maybe_unused]] std::string_view name) -> std::shared_ptr<Asset> {
        if constexpr (requires { T::BuiltIn(name); }) return T::BuiltIn(name);
        return nullptr;
      },
      [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
  };
  return kind;
}

/// The baker proves that every file of these kinds loads.
std::span<const AssetKind* const> AssetKinds();
bool RegisterAssetKind(const AssetKind& kind);

/// "bundle:Name", or "Name" within the bundle being read.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& asset, const Json& json, FieldReader& reader) {
    if (!json.IsString()) return reader.Expected("the name of an asset", json);
    if (json.AsString().empty()) return asset.reset();
    asset = std::static_pointer_cast<T>(reader.FindAsset(json.AsString(), KindOf<std::remove_const_t<T>>()));
  }
};

}  // namespace engine

#define ENGINE_ASSET(Type) \
  static const bool k##Type##IsRegistered = ::engine::RegisterAssetKind(::engine::KindOf<Type>())
