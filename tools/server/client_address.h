#pragma once

#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace server {

/// The address of whoever made `request`. Behind one of the `trustedProxies`, that is the last address the proxies
/// forwarded that is not one of their own; any other caller could write whatever it liked there, so its own address
/// counts.
std::string ClientAddress(const httplib::Request& request, const std::vector<std::string>& trustedProxies);

}  // namespace server
