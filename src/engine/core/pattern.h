#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// A regular expression over UTF-8. One that is empty matches nothing, and so does an invalid one, which is logged.
class Pattern {
 public:
  Pattern() = default;
  explicit Pattern(std::string_view expression);

  bool IsFoundIn(std::string_view text) const;

 private:
  std::shared_ptr<const void> _code;
};

}  // namespace engine
