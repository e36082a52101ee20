/*
 * Keeps the path to the value being read and a growing text of failures, each led by that path.
 * Scopes lengthen the path and cut it back as they end, so they must end in reverse order, as
 * locals do.
 */
#include "engine/core/field_reader.h"

namespace engine {

FieldReader::Scope::Scope(FieldReader& reader, std::string_view name)
    : _reader(reader), _outerLength(reader._place.size()) {
  // No dot before the first step: "parts", index 2 and "color" give parts[2].color.
  reader._place.append(_outerLength == 0 ? "" : ".").append(name);
}

FieldReader::Scope::Scope(FieldReader& reader, size_t index) : _reader(reader), _outerLength(reader._place.size()) {
  reader._place += Format("[{0}]", index);
}

Object* FieldReader::FindObject(std::string_view, ObjectTest) {
  Fail("only a template or a scene can refer to a node");
  return nullptr;
}

std::shared_ptr<Asset> FieldReader::FindAsset(std::string_view, const AssetKind&) {
  Fail("only a file in a bundle can refer to an asset");
  return nullptr;
}

void FieldReader::Fail(std::string_view problem) {
  if (!_failures.empty()) _failures += '\n';
  if (!_place.empty()) _failures += _place + ": ";
  _failures += problem;
}

// The value found is shown as JSON, cut to 60 bytes so that a large one does not swamp the
// message.
void FieldReader::Expected(std::string_view what, const Json& found) {
  constexpr size_t kShownLength = 60;
  Fail(Format("expected {0}, found {1}", what, found.Dump().substr(0, kShownLength)));
}

Result<> FieldReader::Outcome() const {
  if (_failures.empty()) return {};
  return Error{_failures};
}

}  // namespace engine
