#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

namespace game::devtools {

/// The operations that apply one field of a new `Record` to what it stands for, for a panel that edits the record
/// field by field: each is named `OnChanged_` and the field's name.
template <class Record>
class FieldOperations {
 public:
  using Operation = std::function<void(const Record& old, const Record& now)>;
  struct Named {
    std::string_view name;
    Operation operation;
  };

 protected:
  /// Nothing for a name that is none of them.
  static const Operation* FindIn(std::span<const Named> operations, std::string_view name) {
    const auto found = std::ranges::find(operations, name, &Named::name);
    return found == operations.end() ? nullptr : &found->operation;
  }
};

}  // namespace game::devtools
