#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/json.h"

namespace bake {

/// Baked files by bundle and name: what one job wrote, or all the content. Copies share the bytes.
class Product {
 public:
  using File = std::shared_ptr<const engine::Bytes>;
  using Files = std::map<std::string, File, std::less<>>;

  /// Refuses a second, different file of one name.
  void Add(const std::string& bundle, const std::string& name, File file);
  void Add(const Product& other);

  const std::map<std::string, Files, std::less<>>& Bundles() const { return _bundles; }
  /// Null when it is absent.
  const engine::Bytes* Find(std::string_view bundle, std::string_view name) const;
  /// These refuse a file that is absent.
  const engine::Bytes& Read(std::string_view bundle, std::string_view name) const;
  engine::Json ReadJson(std::string_view bundle, std::string_view name) const;

  /// The form in which the cache keeps it.
  engine::Bytes Encode() const;
  static engine::Result<Product> Decode(engine::ByteView bytes);

 private:
  std::map<std::string, Files, std::less<>> _bundles;
};

}  // namespace bake
