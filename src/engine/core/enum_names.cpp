#include "engine/core/enum_names.h"

#include <cctype>

#include "engine/core/strings.h"

namespace engine::detail {

// The signature ends in "Values = {(Mood)-1, Mood::Bad, Mood::Good, (Mood)2}]": a cast stands for a nameless value.
std::vector<Enumerator> ReadEnumerators(std::string_view signature) {
  signature.remove_suffix(std::string_view("}]").size());
  std::vector<Enumerator> enumerators;
  int value = kLowestEnumerator;
  for (const std::string_view spelling : Split(signature.substr(signature.find("Values = ")), ',')) {
    const std::string_view name = spelling.substr(spelling.find_last_of(":) {") + 1);
    if (!name.empty() && (std::isalpha(name[0]) || name[0] == '_')) enumerators.push_back({value, name});
    ++value;
  }
  return enumerators;
}

}  // namespace engine::detail
