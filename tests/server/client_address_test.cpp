/*
 * Feeds hand-built requests and plain strings to the address functions, with no server running,
 * and compares the callers and network blocks they give with fixed tables.
 */
#include "server/client_address.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace server {
namespace {

TEST(ClientAddress, OnlyATrustedProxySaysWhoCalled) {
  struct Case {
    const char* peer;
    std::vector<std::string> forwarded;
    const char* client;
  };
  const std::vector<std::string> proxies = {"10.0.0.1", "10.0.0.2"};
  const Case cases[] = {
      {"198.51.100.9", {"203.0.113.7"}, "198.51.100.9"},  // anyone can write the header
      {"10.0.0.1", {}, "10.0.0.1"},
      {"10.0.0.1", {"203.0.113.7"}, "203.0.113.7"},
      {"10.0.0.1", {" 192.0.2.1, 203.0.113.7 "}, "203.0.113.7"},  // what the client wrote comes first
      {"10.0.0.1", {"203.0.113.7, 10.0.0.2"}, "203.0.113.7"},     // through two proxies
      {"10.0.0.1", {"203.0.113.7", "10.0.0.2"}, "203.0.113.7"},
      {"10.0.0.1", {"2001:db8::5"}, "2001:db8::5"},
      {"10.0.0.1", {"203.0.113.7, unknown"}, "10.0.0.1"},
      {"10.0.0.1", {"10.0.0.2"}, "10.0.0.2"},
  };
  for (const Case& call : cases) {
    httplib::Request request;
    request.remote_addr = call.peer;
    // Headers are a multimap, so two strings make two headers of one name, and an empty vector
    // makes none.
    for (const std::string& list : call.forwarded) request.headers.emplace("X-Forwarded-For", list);
    EXPECT_EQ(ClientAddress(request, proxies), call.client)
        << call.peer << " " << ::testing::PrintToString(call.forwarded);
  }
}

TEST(ClientAddress, ABlockIsTheNetworkAroundAnAddress) {
  // A /48 keeps three 16-bit groups, so the fourth, ffff, drops out. Text that is no address comes
  // back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"203.0.113.7", "203.0.113.0/24"},         {"203.0.113.250", "203.0.113.0/24"},
      {"::ffff:203.0.113.7", "203.0.113.0/24"},  {"2001:db8:1:2:3:4:5:6", "2001:db8:1::/48"},
      {"2001:db8:1:ffff::9", "2001:db8:1::/48"}, {"home", "home"}};
  for (const auto& [address, block] : cases) EXPECT_EQ(AddressBlock(address), block) << address;
  // One network may hold many /48s, so IPv6 is also counted by its /32.
  EXPECT_EQ(AddressBlocks("2001:db8:1:2::6"), (std::vector<std::string>{"2001:db8:1::/48", "2001:db8::/32"}));
  EXPECT_EQ(AddressBlocks("::ffff:203.0.113.7"), std::vector<std::string>{"203.0.113.0/24"});
  EXPECT_EQ(AddressBlocks("home"), std::vector<std::string>{"home"});
}

}  // namespace
}  // namespace server
