#pragma once

#include <string>
#include <vector>

#include "server/transfer_service.h"

namespace httplib {
class Server;
}

namespace server {

/// Answers the four functions of the account transfer, and keeps the uploaded saves below `folder`. Calls that come
/// through one of the `trustedProxies` count against the address that it forwarded.
void AddTransferRoutes(httplib::Server& http, std::string folder, std::vector<std::string> trustedProxies = {},
                       TransferService::Settings settings = {});

/// In the user's state folder, apart from any data folder, so that a save can move between two of those.
std::string DefaultTransferFolder();

}  // namespace server
