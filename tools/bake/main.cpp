/*
 * Reads the options from the command line or the environment, runs the bake and turns a refusal
 * into a message and exit code 1. Other exceptions are not caught here.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "bake/pipeline/bake.h"
#include "bake/pipeline/refusal.h"

int main(int argc, char** argv) {
  bake::Options options{.threads = static_cast<int>(std::thread::hardware_concurrency())};
  CLI::App command("Turns assets/ into the game's bundles.");
  command.add_option("--source", options.source, "The project's root");
  command.add_option("--output", options.output, "The build folder");
  command.add_option("--cache", options.cache, "Where finished jobs are kept")->envname("TRELLOWIN_BAKE_CACHE");
  command.add_option("--threads", options.threads, "How many jobs run at once")->envname("TRELLOWIN_BAKE_THREADS");
  command.add_flag("--keep-going", options.keepGoing, "Write the rest when something is refused")
      ->envname("TRELLOWIN_BAKE_KEEP_GOING");
  // Returns from main by itself when the arguments are wrong or help was asked for, so nothing is
  // baked then.
  CLI11_PARSE(command, argc, argv);

  try {
    bake::Bake(options);
  } catch (const bake::Refusal& refusal) {
    std::fprintf(stderr, "The content is refused:\n%s\n", refusal.what());
    return 1;
  }
}
