/*
 * Holds a JSON value as a tree, read from text and written back through nlohmann's library. Parse
 * feeds the parser's events to a Builder, which assembles the tree directly; Dump goes the other
 * way by converting the tree to a library document. Reading accessors never change the value and
 * answer a wrong type or a missing member with an empty value, so lookups can be chained. The Edit
 * methods instead turn the value into the container they need.
 */
#include "engine/core/json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr size_t kDeepestNesting = 200;
// Below 2^53, so a whole double under it converts to an integer without loss.
constexpr double kLargestExactInteger = 9e15;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<Document> {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(number_integer_t number) override { return Put(number); }
  bool number_unsigned(number_unsigned_t number) override { return Put(number); }
  bool number_float(number_float_t number, const string_t&) override { return Put(number); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Members()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    // The null is a placeholder that the next Put or Close fills. A repeated name becomes a second
    // entry, and operator[] finds the first.
    _open.back().EditEntries().emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(size_t, const std::string&, const Document::exception& problem) override {
    const std::string_view message = problem.what();
    // Drops the library's bracketed tag in front of the message.
    error = message.substr(message.find("] ") + 2);
    return false;
  }

  Json root;
  // Stands when Open stops the parser, since no parse_error event follows then.
  std::string error = "the values are nested too deeply";

 private:
  // Puts a finished value where it belongs: at the root, at the end of the open array, or in the
  // entry that key() has just added. For {"a":[1]}, the object opens, "a" is added as null, the
  // array opens and takes 1, its closing puts it in "a", and the object's closing makes it the
  // root.
  bool Put(Json value) {
    if (_open.empty()) {
      root = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().Append(std::move(value));
    } else {
      _open.back().EditEntries().back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    _open.push_back(std::move(container));
    return _open.size() <= kDeepestNesting;
  }

  /// A container is complete here, so it gives back what its growth had reserved: a long file of small objects, such
  /// as a clip set's description, would otherwise hold half as much again.
  bool Close() {
    // The container must leave the stack before Put, which then sees its parent on top.
    Json container = std::move(_open.back());
    _open.pop_back();
    container.IsArray() ? container.EditItems().shrink_to_fit() : container.EditEntries().shrink_to_fit();
    return Put(std::move(container));
  }

  std::vector<Json> _open;
};

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsString()) return json.AsString();
  if (json.IsNumber()) {
    const double number = json.AsNumber();
    const bool whole = number == std::floor(number) && std::abs(number) < kLargestExactInteger;
    // Whole numbers are written without a fraction: 3.0 gives 3, while 2.5 stays a double.
    return whole ? Document(static_cast<std::int64_t>(number)) : Document(number);
  }
  Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
  // At most one of these loops runs, since Items and Entries are empty for any other type.
  for (const Json& item : json.Items()) document.push_back(ToDocument(item));
  for (const auto& [key, value] : json.Entries()) document[key] = ToDocument(value);
  return document;
}

// One shared value per type, which lets the accessors return a reference even when there is
// nothing to refer to.
template <class T>
const T& Empty() {
  static const T empty{};
  return empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : _value(flag) {}
Json::Json(double number) : _value(number) {}
// Goes through the shortest text, so 0.1f is kept as 0.1 and not as 0.10000000149. If that text
// does not parse, the float is widened as it is.
Json::Json(float number) : _value(ParseNumber(Format("{0}", number)).value_or(number)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// The copy is complete before the old value goes, so a value may be assigned from its own member.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&& other) noexcept {
  auto value = std::move(other._value);  // `other` may be one of our own members.
  _value = std::move(value);
  return *this;
}
Json::~Json() = default;

Result<Json> Json::Parse(std::string_view text) {
  Builder builder;
  if (!Document::sax_parse(text, &builder, Document::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
    return Error{builder.error};
  }
  return std::move(builder.root);
}

std::string Json::Dump(bool pretty) const {
  // Text that is not valid UTF-8 gets replacement characters; the library's default would throw.
  return ToDocument(*this).dump(pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

int Json::AsInt(int fallback) const {
  const double number = AsNumber(fallback);
  // Checked before the cast, which is undefined out of range: 3e9 gives the fallback, 2.9 gives 2.
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : fallback;
}

const std::string& Json::AsString() const { return IsString() ? std::get<std::string>(_value) : Empty<std::string>(); }

const Json::Array& Json::Items() const { return IsArray() ? std::get<Array>(_value) : Empty<Array>(); }

const Json::Members& Json::Entries() const { return IsObject() ? std::get<Members>(_value) : Empty<Members>(); }

// A linear search. A missing key, or a value that is no object, gives a shared null.
const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, value] : Entries()) {
    if (name == key) return value;
  }
  return Empty<Json>();
}

const Json& Json::operator[](size_t index) const { return index < Items().size() ? Items()[index] : Empty<Json>(); }

// Any other value is discarded and replaced by an empty array, so appending to a null starts a
// list.
Json::Array& Json::EditItems() { return IsArray() ? std::get<Array>(_value) : _value.emplace<Array>(); }

Json::Members& Json::EditEntries() { return IsObject() ? std::get<Members>(_value) : _value.emplace<Members>(); }

// Adds the member as null when it is missing. Use the reference before members are added or
// removed again.
Json& Json::Edit(std::string_view key) {
  for (auto& [name, value] : EditEntries()) {
    if (name == key) return value;
  }
  return EditEntries().emplace_back(key, Json()).second;
}

void Json::Remove(std::string_view key) {
  std::erase_if(EditEntries(), [&](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) { EditItems().push_back(std::move(item)); }

// The order of members counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace engine
