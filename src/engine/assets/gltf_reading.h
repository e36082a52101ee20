#pragma once

#include <cstring>
#include <span>
#include <stdexcept>

#include "engine/assets/gltf_conventions.h"

/// Checked access to a glTF file that may be damaged, for the readers of models and of clips.
namespace engine::gltf {

/// Leaves the reader from any depth; its entry point turns it into a result.
inline void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

template <class T>
const T& Item(const std::vector<T>& list, int index) {
  Require(InRange(list, index), "an index is out of range");
  return list[index];
}

template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index) {
  const tinygltf::Accessor& accessor = Item(file.accessors, index);
  const tinygltf::BufferView& view = Item(file.bufferViews, accessor.bufferView);
  const std::vector<unsigned char>& data = Item(file.buffers, view.buffer).data;
  Require(
      accessor.componentType == kLayout<T>.componentType && accessor.type == kLayout<T>.type && view.byteStride == 0,
      "a list has an unsupported layout");
  const std::size_t offset = view.byteOffset + accessor.byteOffset;
  Require(accessor.count > 0 && offset <= data.size() && accessor.count <= (data.size() - offset) / sizeof(T),
          "a list runs past the end of the file");
  std::vector<T> values(accessor.count);
  std::memcpy(static_cast<void*>(values.data()), data.data() + offset, values.size() * sizeof(T));
  return values;
}

/// The library trusts the chunk lengths, so they are checked before it sees them.
inline void RequireWholeChunks(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
  std::size_t offset = kFileHeader;
  while (offset + kChunkHeader <= bytes.size()) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + offset, sizeof length);
    offset += kChunkHeader + length;
  }
  Require(offset == bytes.size(), "the file is cut short");
}

inline tinygltf::Model Parse(std::span<const std::uint8_t> bytes) {
  RequireWholeChunks(bytes);
  tinygltf::TinyGLTF library;
  library.SetFsCallbacks({});  // A model may not pull in other files.
  tinygltf::Model file;
  std::string error, warning;
  const auto size = static_cast<unsigned>(bytes.size());
  Require(library.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), size), "it is not binary glTF");
  return file;
}

}  // namespace engine::gltf
