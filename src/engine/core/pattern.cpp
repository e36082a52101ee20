/*
 * Compiles an expression once and searches texts with the result. The compiled code is shared
 * between copies of a pattern, while each search makes its own match data.
 */
#include "engine/core/pattern.h"

// Must come before the header, which uses it to choose the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/log.h"

namespace engine {
namespace {

PCRE2_SPTR BytesOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

}  // namespace

Pattern::Pattern(std::string_view expression) {
  if (expression.empty()) return;
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(BytesOf(expression), expression.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
  if (!code) {
    LogWarning("A regular expression is invalid at byte {0}, so it matches nothing", offset);
    return;
  }
  _code = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

bool Pattern::IsFoundIn(std::string_view text) const {
  if (!_code) return false;
  const std::shared_ptr<pcre2_match_data> match(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
  // Zero is also a match, one with more groups than the single offset pair holds; negative means
  // no match or an error.
  return pcre2_match(static_cast<const pcre2_code*>(_code.get()), BytesOf(text), text.size(), 0, 0, match.get(),
                     nullptr) >= 0;
}

}  // namespace engine
