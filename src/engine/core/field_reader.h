#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace engine {

class Asset;
class Object;
struct AssetKind;

/// Knows where in a file the reading of fields has come to, collects what is wrong, and resolves references.
/// This base resolves none.
class FieldReader {
 public:
  /// Names one more step of the way to the value being read, while it lives.
  class Scope {
   public:
    Scope(FieldReader& reader, std::string_view name);
    Scope(FieldReader& reader, size_t index);
    ~Scope() { _reader._place.resize(_outerLength); }

   private:
    FieldReader& _reader;
    size_t _outerLength;
  };

  using ObjectTest = bool (*)(Object&);

  virtual ~FieldReader() = default;

  /// The node at `path`, or the first of its components, that passes `suits`. Reports a failure itself.
  virtual Object* FindObject(std::string_view path, ObjectTest suits);
  /// Likewise for "bundle:Name", or "Name" within the bundle being read.
  virtual std::shared_ptr<Asset> FindAsset(std::string_view reference, const AssetKind& kind);

  void Fail(std::string_view problem);
  void Expected(std::string_view what, const Json& found);
  /// Every failure so far, one to a line.
  Result<> Outcome() const;

 private:
  std::string _place;
  std::string _failures;
};

}  // namespace engine
