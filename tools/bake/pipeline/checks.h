#pragma once

#include "bake/pipeline/content.h"

namespace bake {

using Check = void (*)(const Content&, const Sources&);

/// Loads every authored asset with the real engine, then runs every check. Gives all that they refuse, one to a line.
std::string RunChecks(const Product& product, const Sources& sources);
bool RegisterCheck(const char* name, Check check);

}  // namespace bake

/// Defines a check of the whole `content`, whose body may also read `sources`, and calls `Refuse`.
#define BAKE_CHECK(Name)                                                        \
  static void Name##Check(const ::bake::Content&, const ::bake::Sources&);      \
  static const bool k##Name##Check = ::bake::RegisterCheck(#Name, Name##Check); \
  static void Name##Check(const ::bake::Content& content, [[maybe_unused]] const ::bake::Sources& sources)
