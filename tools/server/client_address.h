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

/// The block of addresses that `address` lies in, which one network usually holds whole: its /24, or for IPv6 its /48.
/// Anything that is not an address is a block of its own.
std::string AddressBlock(const std::string& address);

/// The blocks that `address` lies in, from the narrowest: its `AddressBlock`, and for IPv6 also its /32, since a single
/// network may be given a great many /48s. Each is held to the same share of whatever they are counted against.
std::vector<std::string> AddressBlocks(const std::string& address);

}  // namespace server
