/*
 * Applies one operation to every declared field through its type-erased FieldType. Read walks the
 * JSON's entries first, to catch unknown names, and then the declared fields, to catch required
 * ones left out.
 */
#include "engine/core/fields.h"

namespace engine {
namespace {

// Zero, false and an empty object count as given.
bool IsEmpty(const Json& json) {
  return json.IsNull() || (json.IsString() && json.AsString().empty()) || (json.IsArray() && json.Items().empty());
}

}  // namespace

void Fields::Add(const Field& field) { _fields.push_back(field); }

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &Field::name);
  return found == _fields.end() ? nullptr : &*found;
}

void Fields::Read(const Json& json, FieldReader& reader) const {
  if (!json.IsObject()) return reader.Expected("an object", json);
  for (const auto& [name, value] : json.Entries()) {
    const FieldReader::Scope scope(reader, name);
    if (const Field* field = Find(name)) {
      // Null means "not given": the field keeps its value, but a required one is still reported
      // below.
      if (!value.IsNull()) field->type->read(field->value, value, reader);
    } else {
      std::string known;
      for (const Field& other : _fields) known.append(" ").append(other.name);
      reader.Fail("there is no such field; there are:" + known);
    }
  }
  for (const Field& field : _fields) {
    if (field.required && IsEmpty(json[field.name])) reader.Fail(Format("the field {0} is required", field.name));
  }
}

void Fields::CopyFrom(const Fields& source) const {
  // Fields are paired by position alone, so both lists must come from the same declarations in the
  // same order.
  for (size_t i = 0; i < _fields.size(); ++i) _fields[i].type->copy(_fields[i].value, source._fields[i].value);
}

void Fields::Remap(const ObjectMap& copies) const {
  for (const Field& field : _fields) field.type->remap(field.value, copies);
}

}  // namespace engine
