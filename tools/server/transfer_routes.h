#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

/// Answers the four functions of the account transfer, and keeps the uploaded saves below `folder`.
void AddTransferRoutes(httplib::Server& http, std::string folder);

/// In the user's state folder, apart from any data folder, so that a save can move between two of those.
std::string DefaultTransferFolder();

}  // namespace server
