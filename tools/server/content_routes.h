#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

/// Answers every GET with the file of that path below `folder`. Nothing outside the folder is ever served, whether the
/// way leads through ".." or through a link.
void AddContentRoutes(httplib::Server& http, std::string folder);

/// Where the build bakes the content: beside the folder of the running program.
std::string DefaultContentFolder();

}  // namespace server
