#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

/// Answers every GET with the file of that path below `folder`. Nothing outside the folder is ever served, whether the
/// way leads through ".." or through a link.
void AddContentRoutes(httplib::Server& http, std::string folder);

}  // namespace server
