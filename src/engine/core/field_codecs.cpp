/*
 * Turns single JSON values into field values, from flags and numbers to colours, rotations and
 * enumerators. The templates in field_codecs.h call these functions by the field's type. A
 * mismatch is noted in the reader and the call still returns normally, so one pass gathers many
 * failures and the caller must ask the reader for the outcome.
 */
#include "engine/core/field_codecs.h"

#include <charconv>

namespace engine::detail {
namespace {

// Six digits are shifted up and given full alpha, so that both lengths unpack alike: #FF8000
// becomes 0xFF8000FF, then (255, 128, 0, 255) / 255.
std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

// A value of no accepted form leaves the vector as it was. A colour read into three parts loses
// its alpha.
template <class Vector>
void ReadVector(Vector& vector, const Json& json, FieldReader& reader) {
  const Json::Array& parts = json.Items();
  if (json.IsNumber()) {
    vector = Vector(json.AsFloat());
  } else if (const auto color = ParseColor(json.AsString()); color && Vector::length() >= 3) {
    vector = Vector(*color);
  } else if (std::ssize(parts) == Vector::length() && std::ranges::all_of(parts, &Json::IsNumber)) {
    for (int i = 0; i < Vector::length(); ++i) vector[i] = parts[i].AsFloat();
  } else {
    reader.Expected(Format("{0} numbers", Vector::length()), json);
  }
}

}  // namespace

void ReadValue(bool& value, const Json& json, FieldReader& reader) {
  if (!json.IsBool()) reader.Expected("true or false", json);
  value = json.AsBool();
}

void ReadValue(float& value, const Json& json, FieldReader& reader) {
  if (!json.IsNumber()) reader.Expected("a number", json);
  value = json.AsFloat();
}

void ReadValue(double& value, const Json& json, FieldReader& reader) {
  if (!json.IsNumber()) reader.Expected("a number", json);
  value = json.AsNumber();
}

void ReadValue(std::string& value, const Json& json, FieldReader& reader) {
  // A table's cell cannot say that its digits are a text.
  if (!json.IsString() && !json.IsNumber()) reader.Expected("a text", json);
  value = json.IsNumber() ? json.Dump() : json.AsString();
}

void ReadValue(Vec2& value, const Json& json, FieldReader& reader) { ReadVector(value, json, reader); }

void ReadValue(Vec3& value, const Json& json, FieldReader& reader) { ReadVector(value, json, reader); }

void ReadValue(Vec4& value, const Json& json, FieldReader& reader) { ReadVector(value, json, reader); }

void ReadValue(Int2& value, const Json& json, FieldReader& reader) {
  // A float holds every whole number up to 2^24 exactly. The clamp also keeps the parts in range
  // for int; a fraction is then cut off, so 3.7 gives 3.
  constexpr float kLargest = 1 << 24;
  Vec2 parts(value);
  ReadVector(parts, json, reader);
  value = glm::clamp(parts, -kLargest, kLargest);
}

void ReadValue(Quat& value, const Json& json, FieldReader& reader) {
  Vec3 degrees;
  ReadVector(degrees, json, reader);
  value = Euler(degrees);
}

void ReadValue(Json& value, const Json& json, FieldReader&) { value = json; }

double ReadInteger(const Json& json, double min, double max, FieldReader& reader) {
  // Below 2^53, where doubles still tell neighbouring whole numbers apart. The largest 64-bit
  // integer rounds up to 2^63 as a double, so comparing with max alone would let the caller's cast
  // overflow.
  constexpr double kLargestExact = 9e15;
  const double number = json.AsNumber();
  const bool fits = number >= min && number <= max && std::abs(number) <= kLargestExact;
  if (json.IsNumber() && number == std::floor(number) && fits) return number;
  reader.Expected("a whole number in range", json);
  return 0;
}

int ReadEnumerator(const Json& json, std::span<const Enumerator> enumerators, FieldReader& reader) {
  // Only listed values pass: a number without a named enumerator is refused too.
  for (const auto& [value, name] : enumerators) {
    if (json.AsString() == name || json == Json(value)) return value;
  }
  std::string names;
  for (const Enumerator& enumerator : enumerators) names.append(" ").append(enumerator.name);
  reader.Expected("one of" + names, json);
  return 0;
}

}  // namespace engine::detail
