#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/field_codecs.h"

namespace engine {

/// The authored fields of a component, an asset or a record. One declaration loads, copies and validates them:
///
///     void Doorbell::Declare(engine::Fields& fields) {
///       fields("volume", _volume);          // Keeps its initial value when the file does not give it.
///       fields.Required("chime", _chime);   // The file is refused without it.
///     }
///
/// field_codecs.h lists the types that a field may have.
class Fields {
 public:
  struct Field {
    /// The value, when it is of that type.
    template <class T>
    T* As() const {
      return type == &kFieldType<T> ? static_cast<T*>(value) : nullptr;
    }

    std::string_view name;
    void* value;
    const FieldType* type;
    bool required;
  };

  template <class T>
  void operator()(std::string_view name, T& value) {
    Add({name, &value, &kFieldType<T>, false});
  }

  template <class T>
  void Required(std::string_view name, T& value) {
    Add({name, &value, &kFieldType<T>, true});
  }

  const Field* Find(std::string_view name) const;

  /// Reports an unknown name, a wrong value and a required field that is absent or empty to `reader`.
  void Read(const Json& json, FieldReader& reader) const;
  /// `source` must have been declared by an object of the same class.
  void CopyFrom(const Fields& source) const;
  void Remap(const ObjectMap& copies) const;

 private:
  void Add(const Field& field);

  std::vector<Field> _fields;
};

template <class Record>
Fields FieldsOf(Record& record) {
  Fields fields;
  record.Declare(fields);
  return fields;
}

template <class Record>
requires requires(Record& record, Fields& fields) { record.Declare(fields); }
struct FieldCodec<Record> {
  static void Read(Record& record, const Json& json, FieldReader& reader) { FieldsOf(record).Read(json, reader); }
  static void Remap(Record& record, const ObjectMap& copies) { FieldsOf(record).Remap(copies); }
};

/// Reads a record, or any other field type, that refers to no object or asset. The error names every bad field.
template <class T>
Result<> ReadFields(const Json& json, T& value) {
  FieldReader reader;
  FieldCodec<T>::Read(value, json, reader);
  return reader.Outcome();
}

}  // namespace engine
