/*
 * Lays out a public file, a private one beside the served folder and a link to the private folder,
 * then asks a running server for them by raw paths.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "server/server.h"
#include "support/baked_content.h"

namespace server {
namespace {

TEST(ContentServer, NeverServesOutsideItsFolder) {
  const support::TemporaryData data;
  const std::string site = data.Folder() + "/site";
  ASSERT_TRUE(engine::files::Write(site + "/a/public", engine::AsBytes("hello")));
  // This folder's path begins with the served folder's whole path, so a bare prefix comparison
  // would let it through.
  ASSERT_TRUE(engine::files::Write(site + "-private/secret", engine::AsBytes("secret")));
  ASSERT_EQ(symlink((site + "-private").c_str(), (site + "/link").c_str()), 0);
  Server server({.contentFolder = site});
  ASSERT_TRUE(server.Start());

  httplib::Client client(server.Url().substr(0, server.Url().size() - 1));
  // Sends the paths as written, so that the server itself has to deal with %2e and %00.
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/a/public")->body, "hello");
  const std::string escapes[] = {"/../site-private/secret",
                                 "/a/%2e%2e/%2e%2e/site-private/secret",
                                 "/link/secret",
                                 "/" + site + "-private/secret",
                                 "/a/public%00.txt",
                                 "/a"};
  for (const std::string& path : escapes) EXPECT_EQ(client.Get(path.c_str())->status, 404) << path;
}

}  // namespace
}  // namespace server
