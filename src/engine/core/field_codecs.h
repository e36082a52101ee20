/*
 * Chooses at compile time how a field is read from JSON and how the references in it are moved to
 * copies. Leaf types go to the ReadValue overloads, while lists, optionals and maps call the codec
 * of their element, so nested types work by recursion. Copying a tree takes two passes: plain
 * assignment first, which leaves references at the source's objects, then Remap with the finished
 * map of copies. FieldType wraps all this in function pointers, so that Fields can hold fields of
 * different types in one list.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/field_reader.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// From each object of a tree to its copy.
using ObjectMap = std::unordered_map<const Object*, Object*>;

/// How a field of type `T` is read from JSON and, if it can hold references, pointed at copies. Specialise it to add
/// a type. Records with a `Declare` method are in fields.h, assets in assets/asset.h.
template <class T>
struct FieldCodec;

namespace detail {

void ReadValue(bool& value, const Json& json, FieldReader& reader);
void ReadValue(float& value, const Json& json, FieldReader& reader);
void ReadValue(double& value, const Json& json, FieldReader& reader);
void ReadValue(std::string& value, const Json& json, FieldReader& reader);
/// Vectors are arrays, or one number for all parts. Three or four parts may also be "#RRGGBB" or "#RRGGBBAA".
void ReadValue(Vec2& value, const Json& json, FieldReader& reader);
void ReadValue(Vec3& value, const Json& json, FieldReader& reader);
void ReadValue(Vec4& value, const Json& json, FieldReader& reader);
void ReadValue(Int2& value, const Json& json, FieldReader& reader);
/// Euler angles.
void ReadValue(Quat& value, const Json& json, FieldReader& reader);
void ReadValue(Json& value, const Json& json, FieldReader& reader);

// Gives 0 after reporting a failure, which every integer type can hold.
double ReadInteger(const Json& json, double min, double max, FieldReader& reader);
/// By name or by number.
int ReadEnumerator(const Json& json, std::span<const Enumerator> enumerators, FieldReader& reader);

// Does nothing for a type whose codec has no Remap, so containers may call it for any element.
template <class T>
void Remap(T& value, const ObjectMap& copies) {
  if constexpr (requires { FieldCodec<T>::Remap(value, copies); }) FieldCodec<T>::Remap(value, copies);
}

template <class List>
struct ListCodec {
  static void Read(List& list, const Json& json, FieldReader& reader) {
    const Json::Array& items = json.Items();
    if (!json.IsArray()) return reader.Expected("a list", json);
    // Only a resizable list has clear(). It starts afresh at the size of the JSON, dropping its
    // initial elements; a std::array keeps them, and its fixed size is checked on the next line.
    if constexpr (requires { list.clear(); }) list = List(items.size());
    if (items.size() != list.size()) return reader.Expected(Format("a list of {0}", list.size()), json);
    for (size_t i = 0; i < items.size(); ++i) {
      const FieldReader::Scope scope(reader, i);
      // The element is read in a local and moved back because std::vector<bool> hands out proxies,
      // which cannot bind to the bool& that the codec takes.
      typename List::value_type item = std::move(list[i]);
      // A null element keeps what the list held there: the initial value in an array, a fresh one
      // in a vector.
      if (!items[i].IsNull()) FieldCodec<typename List::value_type>::Read(item, items[i], reader);
      list[i] = std::move(item);
    }
  }

  // Without class elements there is no reference to move. The constraint also keeps out
  // std::vector<bool>, whose proxies the loop's auto& could not bind.
  static void Remap(List& list, const ObjectMap& copies) requires std::is_class_v<typename List::value_type> {
    for (auto& item : list) detail::Remap(item, copies);
  }
};

}  // namespace detail

// ReadValue takes a non-const reference, so only the exact type matches: an int cannot bind to
// double& and falls to the integer codec below.
template <class T>
requires requires(T& value, FieldReader& reader) { detail::ReadValue(value, Json(), reader); }
struct FieldCodec<T> {
  static void Read(T& value, const Json& json, FieldReader& reader) { detail::ReadValue(value, json, reader); }
};

// bool is left out because it has a ReadValue; two matching specialisations would be ambiguous.
// The limits of T do the range check: for an 8-bit unsigned type 255 passes and 300 is reported.
template <std::integral T>
requires(!std::is_same_v<T, bool>) struct FieldCodec<T> {
  static void Read(T& value, const Json& json, FieldReader& reader) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max(), reader));
  }
};

// The list of enumerators covers -1 to 126, so a value beyond that can be given neither by name
// nor by number.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static void Read(T& value, const Json& json, FieldReader& reader) {
    value = static_cast<T>(detail::ReadEnumerator(json, Enumerators<T>(), reader));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};

template <class T, size_t Size>
struct FieldCodec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, FieldReader& reader) {
    // The optional is filled before the read, so it holds a value even when the read fails.
    FieldCodec<T>::Read(value.emplace(), json, reader);
  }
  static void Remap(std::optional<T>& value, const ObjectMap& copies) {
    if (value) detail::Remap(*value, copies);
  }
};

// Entries are merged into the map: keys that the JSON does not name stay, and a key that is
// already there is read over its present value.
template <class T, class Order>
struct FieldCodec<std::map<std::string, T, Order>> {
  static void Read(std::map<std::string, T, Order>& map, const Json& json, FieldReader& reader) {
    if (!json.IsObject()) return reader.Expected("an object", json);
    for (const auto& [key, value] : json.Entries()) {
      const FieldReader::Scope scope(reader, key);
      FieldCodec<T>::Read(map[key], value, reader);
    }
  }
  static void Remap(std::map<std::string, T, Order>& map, const ObjectMap& copies) {
    for (auto& [key, value] : map) detail::Remap(value, copies);
  }
};

/// The path of a node in the same template. The field's type picks the node itself or one of its components.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& json, FieldReader& reader) {
    if (!json.IsString()) return reader.Expected("the path of a node", json);
    const auto suits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    // FindObject reports its own failure and gives null, which the cast passes on, so nothing more
    // is reported here.
    ref = dynamic_cast<T*>(reader.FindObject(json.AsString(), suits));
  }
  static void Remap(Ref<T>& ref, const ObjectMap& copies) {
    // A reference to an object outside the copied tree is not in the map and keeps its target. The
    // static_cast relies on a copy having the class of its original.
    if (const auto copy = copies.find(ref.Get()); copy != copies.end()) ref = static_cast<T*>(copy->second);
  }
};

/// A `FieldCodec` with its type erased.
struct FieldType {
  void (*read)(void* value, const Json& json, FieldReader& reader);
  void (*copy)(void* value, const void* source);
  void (*remap)(void* value, const ObjectMap& copies);
};

// Being inline, this is one object per type in the whole program. Fields::Field::As compares its
// address to recognise the type before casting the void pointer.
template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Json& json, FieldReader& reader) {
      FieldCodec<T>::Read(*static_cast<T*>(value), json, reader);
    },
    [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
    [](void* value, const ObjectMap& copies) { detail::Remap(*static_cast<T*>(value), copies); },
};

}  // namespace engine
