#pragma once

#include <string>

#include "bake/publish/delivery.h"

namespace bake {

/// Brings two folders below `output` up to date: "packaged", which ships with the program, and "content", the tree
/// that any web server can serve as it stands.
void Publish(const DeliveryRules& rules, const PackedBundles& bundles, const std::string& output);

}  // namespace bake
