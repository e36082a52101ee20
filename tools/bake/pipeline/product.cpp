/*
 * Collects baked files by bundle and name, and turns the whole set into one block of bytes and
 * back. Read and ReadJson build on Find and make a refusal of an absent file, while Decode returns
 * an error, so that its caller can go on without the data. Encode and Decode must agree on the
 * layout.
 */
#include "bake/pipeline/product.h"

#include "bake/pipeline/refusal.h"

namespace bake {

using engine::Json;

void Product::Add(const std::string& bundle, const std::string& name, File file) {
  const auto [place, added] = _bundles[bundle].emplace(name, file);
  // This compares the pointers, not the bytes. One file may arrive along several paths, but two
  // separate buffers for one name are refused even when their contents are equal.
  if (!added && place->second != file) Refuse("{0}:{1} is made twice", bundle, name);
}

void Product::Add(const Product& other) {
  for (const auto& [bundle, files] : other._bundles) {
    for (const auto& [name, file] : files) Add(bundle, name, file);
  }
}

const engine::Bytes* Product::Find(std::string_view bundle, std::string_view name) const {
  const auto files = _bundles.find(bundle);
  if (files == _bundles.end()) return nullptr;
  const auto file = files->second.find(name);
  return file == files->second.end() ? nullptr : file->second.get();
}

const engine::Bytes& Product::Read(std::string_view bundle, std::string_view name) const {
  const engine::Bytes* bytes = Find(bundle, name);
  if (!bytes) Refuse("Nothing makes {0}:{1}", bundle, name);
  return *bytes;
}

Json Product::ReadJson(std::string_view bundle, std::string_view name) const {
  return OrRefuse(Json::Parse(engine::AsText(Read(bundle, name))), engine::Format("{0}:{1}", bundle, name));
}

// One line of JSON that lists bundle, name and size of each file, then the files' bytes.
engine::Bytes Product::Encode() const {
  Json index = Json::Array();
  engine::Bytes body;
  for (const auto& [bundle, files] : _bundles) {
    for (const auto& [name, file] : files) {
      // No offsets are kept: files of 3 and 5 bytes give the sizes 3 and 5 and a body of 8 bytes
      // in the same order.
      index.Append(Json::Array{bundle, name, file->size()});
      body.insert(body.end(), file->begin(), file->end());
    }
  }
  const std::string line = index.Dump() + "\n";
  body.insert(body.begin(), line.begin(), line.end());
  return body;
}

engine::Result<Product> Product::Decode(engine::ByteView bytes) {
  // The first line break ends the index, so Dump must write it on a single line.
  const size_t lineEnd = engine::AsText(bytes).find('\n');
  const auto index = Json::Parse(engine::AsText(bytes).substr(0, lineEnd));
  if (!index || lineEnd == std::string::npos) return engine::Error{"The index is damaged"};

  Product product;
  bytes = bytes.subspan(lineEnd + 1);
  for (const Json& entry : index->Items()) {
    const size_t size = entry[2].AsInt();
    // The view shrinks with each file, so the size is held against what is left.
    if (size > bytes.size()) return engine::Error{"The files are cut short"};
    product.Add(entry[0].AsString(), entry[1].AsString(),
                std::make_shared<const engine::Bytes>(bytes.begin(), bytes.begin() + size));
    bytes = bytes.subspan(size);
  }
  return product;
}

}  // namespace bake
