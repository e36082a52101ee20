#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/refusal_screen.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/platform/window.h"
#include "engine/runtime/window_loop.h"

namespace {

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "trellowin: %s\n", reason.c_str());
  return EXIT_FAILURE;
}

/// Says why on the terminal and in the window, where a player who started the game from a desktop icon looks, until
/// the player closes it. Without the packaged content the window cannot say it.
int RefuseInWindow(engine::Window& window, const std::string& reason) {
  const int exitCode = Refuse(reason);
  const auto screen = app::RefusalScreen::Open(reason);
  if (!screen) return Refuse(screen.Message());
  engine::RunInWindow(window);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  app::Settings settings{.measureQuality = true};
  if (const auto exitCode = app::ReadCommandLine(argc, argv, "A puppy to come home to.", settings)) return *exitCode;

  const auto window = engine::Window::Open("Trellowin", settings.windowHeight);
  if (!window) return Refuse(window.Message());

  engine::Random::Seed(std::random_device()());
  const auto game = app::Game::Start(settings);
  if (!game) return RefuseInWindow(**window, game.Message());

  if (const engine::Result<> sound = engine::Mixer::OpenDevice(); !sound) engine::LogWarning("{0}", sound.Message());
  engine::RunInWindow(**window);
  engine::Mixer::CloseDevice();
  return EXIT_SUCCESS;
}
