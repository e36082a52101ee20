#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/content.h"
#include "game/foundation/tables/param_so.h"

namespace bake {

/// Looks over the baked tables and collects all that is wrong, so that one bake reports it all.
class TableAudit {
 public:
  explicit TableAudit(const Content& content) : _content(content) {}

  template <class Record>
  const std::vector<Record>& Rows(std::string_view bundle, std::string_view name) const {
    return _content.Load<game::ParamSO<Record>>(bundle, name)->Params();
  }

  template <class Record>
  const std::vector<Record>& Master(std::string_view name) const {
    return Rows<Record>("master", name);
  }

  /// The message names the table and the field.
  template <class... Args>
  void Require(bool holds, std::string_view message, const Args&... arguments) {
    if (!holds) _faults += (_faults.empty() ? "" : "\n") + engine::Format(message, arguments...);
  }

  void RefuseFaults() const {
    if (!_faults.empty()) throw Refusal(_faults);
  }

 protected:
  const Content& _content;

 private:
  std::string _faults;
};

}  // namespace bake
