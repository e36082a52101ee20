#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// An asset that a file names, "bundle:Name", without loading it: for a list of pictures of which only a few show at a
/// time. Reading it checks that the bundle, which is open then, holds such an asset.
template <class T>
struct AssetLink {
  bool operator==(const AssetLink&) const = default;

  std::string bundle;
  std::string name;
};

namespace detail {
/// Fills `bundle` and `name`, or reports why the reference names no such asset.
void ReadAssetLink(std::string& bundle, std::string& name, std::string_view suffix, const Json& json,
                   FieldReader& reader);
}  // namespace detail

template <class T>
struct FieldCodec<AssetLink<T>> {
  static void Read(AssetLink<T>& link, const Json& json, FieldReader& reader) {
    detail::ReadAssetLink(link.bundle, link.name, T::kSuffix, json, reader);
  }
};

}  // namespace engine
