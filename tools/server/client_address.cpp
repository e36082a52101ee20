#include "server/client_address.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>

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
  for (size_t list = lists; list-- > 0;) {
    const std::string forwarded = request.get_header_value("X-Forwarded-For", list);
    const std::vector<std::string_view> hops = engine::Split(forwarded, ',');
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
      const std::string address(engine::Trim(*hop));
      if (!IsAddress(address)) return client;
      client = address;
      if (!trusted(client)) return client;
    }
  }
  return client;
}

}  // namespace server
