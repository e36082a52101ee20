/*
 * Reads the command line into the options, starts the server and sleeps until SIGINT or SIGTERM
 * arrives. The listener thread does the serving meanwhile. Leaving `main` destroys the server,
 * which stops that thread and joins it.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "server/content_routes.h"
#include "server/server.h"
#include "server/transfer_routes.h"

int main(int argc, char** argv) {
  server::Options options{
      .contentFolder = server::DefaultContentFolder(), .transferFolder = server::DefaultTransferFolder(), .port = 8080};
  CLI::App command("Serves Trellowin's content and its account transfers over HTTP.");
  command.add_option("--content", options.contentFolder, "The baked static tree")->check(CLI::ExistingDirectory);
  command.add_option("--transfers", options.transferFolder, "Where uploaded saves are kept")->capture_default_str();
  command.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  command.add_option("--port", options.port, "The port; 0 takes a free one")->capture_default_str();
  command.add_option("--trusted-proxy", options.trustedProxies,
                     "The address of a proxy in front, whose X-Forwarded-For names the caller; may be repeated");
  // Returns from `main` by itself after a bad option or `--help`, before anything has started.
  CLI11_PARSE(command, argc, argv);

  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::Server server(options);
  if (const auto started = server.Start(); !started) {
    std::fprintf(stderr, "%s\n", started.Message().c_str());
    return 1;
  }
  std::printf("Serving at %s\n", server.Url().c_str());
  // Output to a pipe or a file is buffered, so without this a reader would not see the address
  // while the server runs.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}
