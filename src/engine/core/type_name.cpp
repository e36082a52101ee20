/*
 * Demangles a runtime type name and drops the listed scopes from it. Where demangling fails, the
 * raw name is used instead.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  std::string name = full ? full.get() : type.name();
  for (const char* scope : {"engine::", "game::", "(anonymous namespace)::"}) name = ReplaceAll(name, scope, "");
  return name;
}

}  // namespace engine
