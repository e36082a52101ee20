#include "server/transfer_routes.h"

#include <httplib.h>

#include "engine/core/wall_clock.h"
#include "engine/platform/folders.h"
#include "server/transfer_service.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kTooManyRequests = 429;

/// Escaping can triple a chunk; the other fields are short.
constexpr size_t kMaxBodyBytes = 3 * TransferService::kMaxChunkLetters + 4096;
constexpr int kMaxFields = 16;

using Function = TransferService::Reply (TransferService::*)(const TransferService::Call&);

void Answer(const TransferService::Reply& reply, httplib::Response& response) {
  if (reply.throttled) {
    response.status = kTooManyRequests;
  } else {
    response.set_content(reply.body.Dump(), "application/json");
  }
}

/// Reads the form itself, since the library's own reader stops at a few kilobytes.
void Serve(TransferService& service, Function function, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& read) {
  std::string body;
  const auto append = [&body](const char* piece, size_t size) {
    return body.append(piece, size).size() <= kMaxBodyBytes;
  };
  if (request.is_multipart_form_data() || !read(append) || std::ranges::count(body, '&') >= kMaxFields) {
    response.status = body.size() > kMaxBodyBytes ? kPayloadTooLarge : kBadRequest;
    return;
  }
  TransferService::Call call{.peer = request.remote_addr, .now = engine::WallClock::UtcNow()};
  httplib::detail::parse_query_text(body, call.form);
  Answer((service.*function)(call), response);
}

}  // namespace

void AddTransferRoutes(httplib::Server& http, std::string folder) {
  const std::pair<const char*, Function> functions[] = {{"/dog-migration-upload", &TransferService::Upload},
                                                        {"/dog-migration-inquire", &TransferService::Inquire},
                                                        {"/dog-migration-download", &TransferService::Download},
                                                        {"/dog-migration-complete", &TransferService::Complete}};
  const auto service = std::make_shared<TransferService>(std::move(folder));
  http.set_payload_max_length(kMaxBodyBytes);
  for (const auto& [path, function] : functions) {
    http.Post(path, [service, function = function](const httplib::Request& request, httplib::Response& response,
                                                   const httplib::ContentReader& read) {
      Serve(*service, function, request, response, read);
    });
    http.Get(path, [](const httplib::Request&, httplib::Response& response) {
      Answer(TransferService::WrongMethod(), response);
    });
  }
}

std::string DefaultTransferFolder() { return engine::Folders::State + "/transfers"; }

}  // namespace server
