/*
 * Decides which address a request counts for, and which blocks of addresses that one lies in.
 * `ClientAddress` walks the forwarded addresses from the nearest back, for as long as they belong
 * to trusted proxies. The blocks are texts with the host's bits set to zero, so two addresses of
 * one block give equal strings that can serve as keys.
 */
#include "server/client_address.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>
#include <cstring>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace server {
namespace {

bool IsAddress(const std::string& text) {
  unsigned char parsed[sizeof(in6_addr)];
  return inet_pton(AF_INET, text.c_str(), parsed) == 1 || inet_pton(AF_INET6, text.c_str(), parsed) == 1;
}

}  // namespace

std::string ClientAddress(const httplib::Request& request, const std::vector<std::string>& trustedProxies) {
  const auto trusted = [&](const std::string& address) {
    return std::ranges::find(trustedProxies, address) != trustedProxies.end();
  };
  std::string client = request.remote_addr;
  if (!trusted(client)) return client;

  // Each proxy appends the address it heard from, so the nearest comes last.
  const size_t lists = request.get_header_value_count("X-Forwarded-For");
  // The last header line is the nearest, too. The index is lowered within the test, so the
  // unsigned count ends at 0 without wrapping.
  for (size_t list = lists; list-- > 0;) {
    const std::string forwarded = request.get_header_value("X-Forwarded-For", list);
    const std::vector<std::string_view> hops = engine::Split(forwarded, ',');
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
      const std::string address(engine::Trim(*hop));
      // What stands beyond an unreadable entry cannot be relied on, so the last proxy reached
      // counts as the client.
      if (!IsAddress(address)) return client;
      client = address;
      // With P and Q trusted, a request from P that carries "X, C, Q" passes Q and stops at C; X,
      // which C may have made up, is not looked at.
      if (!trusted(client)) return client;
    }
  }
  return client;
}

namespace {

std::string Block(const std::string& address, int sixBlockBytes) {
  constexpr int kFourBlockBytes = 3;  // A /24.
  in6_addr six{};
  in_addr four{};
  char text[INET6_ADDRSTRLEN];
  // An IPv4 address written in IPv6 form has its four bytes at the end. They are taken out, so
  // both spellings fall into the same /24.
  if (inet_pton(AF_INET, address.c_str(), &four) == 1 ||
      (inet_pton(AF_INET6, address.c_str(), &six) == 1 && IN6_IS_ADDR_V4MAPPED(&six) &&
       (std::memcpy(&four, six.s6_addr + 12, sizeof(four)), true))) {
    auto* bytes = reinterpret_cast<unsigned char*>(&four);
    std::fill(bytes + kFourBlockBytes, bytes + sizeof(four), 0);
    inet_ntop(AF_INET, &four, text, sizeof(text));
    return std::string(text) + "/24";
  }
  if (inet_pton(AF_INET6, address.c_str(), &six) == 1) {
    // Six bytes kept make a /48, four a /32.
    std::fill(six.s6_addr + sixBlockBytes, six.s6_addr + sizeof(six.s6_addr), 0);
    inet_ntop(AF_INET6, &six, text, sizeof(text));
    return engine::Format("{0}/{1}", text, sixBlockBytes * 8);
  }
  return address;
}

}  // namespace

std::string AddressBlock(const std::string& address) { return Block(address, 6); }

std::vector<std::string> AddressBlocks(const std::string& address) {
  std::vector<std::string> blocks = {AddressBlock(address)};
  // IPv4 addresses and texts that are no address ignore the width, so both calls agree and one
  // block is left.
  if (std::string wide = Block(address, 4); wide != blocks.front()) blocks.push_back(std::move(wide));
  return blocks;
}

}  // namespace server
