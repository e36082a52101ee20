#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// A JSON value whose members keep their order. Reading never fails: what is absent is null, and a value of another
/// kind reads as the fallback. To refuse bad input instead, declare a record and use `ReadFields`.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool flag);
  Json(double number);
  /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
  Json(float number);
  template <std::integral Integer>
  Json(Integer number) : Json(static_cast<double>(number)) {}
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(Array items);
  Json(Members members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Accepts comments, and refuses nesting too deep to walk safely.
  static Result<Json> Parse(std::string_view text);
  std::string Dump(bool pretty = false) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsNumber() const { return std::holds_alternative<double>(_value); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Members>(_value); }

  bool AsBool(bool fallback = false) const { return IsBool() ? std::get<bool>(_value) : fallback; }
  double AsNumber(double fallback = 0) const { return IsNumber() ? std::get<double>(_value) : fallback; }
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsNumber(fallback)); }
  int AsInt(int fallback = 0) const;
  const std::string& AsString() const;
  const Array& Items() const;
  const Members& Entries() const;

  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  /// These turn a value of another kind into an empty array or object first.
  Array& EditItems();
  Members& EditEntries();
  /// The member, added as null when it is absent.
  Json& Edit(std::string_view key);
  void Set(std::string_view key, Json value) { Edit(key) = std::move(value); }
  void Remove(std::string_view key);
  void Append(Json item);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Members> _value;
};

}  // namespace engine
