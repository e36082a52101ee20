/*
 * Offers the transfer service over four POST paths that take a form and answer in JSON. Each
 * handler passes its member function to `Serve`, which reads the body within a limit, parses the
 * form and calls the service with the caller's address and the time. The handlers share one
 * service and one list of proxies, which live as long as the handlers do. A GET on the same paths
 * gets the service's reply for a wrong method.
 */
#include "server/transfer_routes.h"

#include <httplib.h>

#include <charconv>

#include "engine/core/wall_clock.h"
#include "engine/platform/folders.h"
#include "server/client_address.h"
#include "server/transfer_service.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;

/// Escaping can triple a chunk; the other fields are short.
constexpr size_t kMaxBodyBytes = 3 * TransferService::kMaxChunkLetters + 4096;
constexpr int kMaxFields = 16;

using Function = TransferService::Reply (TransferService::*)(const TransferService::Call&);

void Answer(const TransferService::Reply& reply, httplib::Response& response) {
  if (reply.retryAfter > 0) response.set_header("Retry-After", std::to_string(reply.retryAfter));
  response.set_content(reply.body.Dump(), "application/json");
}

// Tells a body refused for its declared length, of which no byte may have been read. A number too
// big for the type counts as too large; a missing or unreadable one does not.
bool SaysTooLarge(const httplib::Request& request) {
  const std::string text = request.get_header_value("Content-Length");
  unsigned long long length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  return error == std::errc::result_out_of_range || (error == std::errc{} && length > kMaxBodyBytes);
}

/// Reads the form itself, since the library's own reader stops at a few kilobytes.
void Serve(TransferService& service, Function function, const std::vector<std::string>& trustedProxies,
           const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
  std::string body;
  const auto append = [&body](const char* piece, size_t size) {
    // The piece is added before the check, so a body that breaks the limit ends up longer than it,
    // which the choice of status below relies on. Returning false stops the reading.
    return body.append(piece, size).size() <= kMaxBodyBytes;
  };
  // Fields are counted by their separators before anything is parsed: 15 of them, for 16 fields,
  // pass, and 16 do not.
  if (request.is_multipart_form_data() || !read(append) || std::ranges::count(body, '&') >= kMaxFields) {
    response.status = body.size() > kMaxBodyBytes || SaysTooLarge(request) ? kPayloadTooLarge : kBadRequest;
    return;
  }
  TransferService::Call call{.peer = ClientAddress(request, trustedProxies), .now = engine::WallClock::UtcNow()};
  httplib::detail::parse_query_text(body, call.form);
  Answer((service.*function)(call), response);
}

}  // namespace

void AddTransferRoutes(httplib::Server& http, std::string folder, std::vector<std::string> trustedProxies,
                       TransferService::Settings settings) {
  const std::pair<const char*, Function> functions[] = {{"/dog-migration-upload", &TransferService::Upload},
                                                        {"/dog-migration-inquire", &TransferService::Inquire},
                                                        {"/dog-migration-download", &TransferService::Download},
                                                        {"/dog-migration-complete", &TransferService::Complete}};
  // The library copies its handlers, so they hold shared pointers, and each copy reaches the same
  // service.
  const auto service = std::make_shared<TransferService>(std::move(folder), std::move(settings));
  const auto proxies = std::make_shared<const std::vector<std::string>>(std::move(trustedProxies));
  // Holds for the whole server, not just for these paths.
  http.set_payload_max_length(kMaxBodyBytes);
  for (const auto& [path, function] : functions) {
    http.Post(path,
              [service, proxies, function = function](const httplib::Request& request, httplib::Response& response,
                                                      const httplib::ContentReader& read) {
                Serve(*service, function, *proxies, request, response, read);
              });
    http.Get(path, [](const httplib::Request&, httplib::Response& response) {
      Answer(TransferService::WrongMethod(), response);
    });
  }
}

std::string DefaultTransferFolder() { return engine::Folders::State + "/transfers"; }

}  // namespace server
