/*
 * Runs programs beside a test and gives them a screen that nobody sees. VirtualDisplay starts Xvfb
 * as a ChildProcess, learns its display number through a pipe and connects to it; screenshots go
 * through that connection, while xdotool finds the display by the DISPLAY variable. ChildProcess
 * keeps the process id until the child has been reaped.
 */
#include "support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace support {
namespace {

constexpr auto kPatience = std::chrono::seconds(20);

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is how posix_spawnp knows where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string NameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::string& logPath) {
  std::vector<std::string> variables = environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string own = *variable;
    // An added variable replaces the test's own of the same name: with "DISPLAY=:5" added, an
    // inherited "DISPLAY=:0" is left out.
    if (std::ranges::none_of(environment, [&](const std::string& added) { return NameOf(added) == NameOf(own); })) {
      variables.push_back(own);
    }
  }
  std::vector<std::string> words = arguments;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Has to follow the opening of the log, so that errors go to the same place as output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failure =
      posix_spawnp(&_id, words[0].c_str(), &actions, nullptr, Pointers(words).data(), Pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw std::runtime_error("cannot start " + words[0]);
}

ChildProcess::~ChildProcess() {
  if (!IsRunning()) return;
  kill(_id, SIGTERM);
  for (auto end = std::chrono::steady_clock::now() + kPatience; IsRunning();) {
    // Past the deadline the child is killed outright, and the loop goes on until IsRunning has
    // reaped it.
    if (std::chrono::steady_clock::now() > end) kill(_id, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Also reaps a child that has ended. The id is then forgotten, because the system may give it to
// another process that a later signal would hit.
bool ChildProcess::IsRunning() {
  if (_id <= 0) return false;
  int status = 0;
  if (waitpid(_id, &status, WNOHANG) == 0) return true;
  _id = -1;
  return false;
}

double ChildProcess::ProcessorSeconds() const {
  std::ifstream file("/proc/" + std::to_string(_id) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), {});
  // The fields after the name, which is in brackets and may hold spaces: utime and stime are the 12th and 13th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  // Counting from 0 after the name, utime and stime are fields 11 and 12. At 100 ticks a second,
  // 150 and 50 ticks make 2 seconds.
  for (int index = 0; index < 13 && fields >> field; ++index) {
    if (index >= 11) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  int pipe[2];
  if (::pipe(pipe) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  _server = std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]),
                                                                    "-screen", "0", screen, "-nolisten", "tcp"});
  // The child has its own copy of this end. If ours stayed open, the read below would never see
  // the end of the pipe when Xvfb quits without writing a number.
  close(pipe[1]);
  std::string number;
  // Blocks until Xvfb reports its number, so this is also the wait for the server to be ready.
  for (char letter; read(pipe[0], &letter, 1) == 1 && letter != '\n';) number += letter;
  close(pipe[0]);
  if (number.empty()) return;
  _variable = "DISPLAY=:" + number;
  _connection = XOpenDisplay((":" + number).c_str());
}

VirtualDisplay::~VirtualDisplay() {
  // The connection closes here, before `_server` is destroyed and ends Xvfb.
  if (_connection) XCloseDisplay(static_cast<Display*>(_connection));
}

// Needs an open display, so check IsOpen first.
engine::Image VirtualDisplay::Capture() const {
  Display* display = static_cast<Display*>(_connection);
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  engine::Image image(attributes.width, attributes.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The screen has 24 bits of colour, red highest: 0x336699 becomes 0x33, 0x66 and 0x99.
      const unsigned long value = XGetPixel(shot, x, y);
      image.At(x, y) = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                        static_cast<std::uint8_t>(value), 255};
    }
  }
  XDestroyImage(shot);
  return image;
}

// The arguments pass through the shell, so quote them accordingly. If xdotool fails, its message
// is dropped and the result is whatever it printed, perhaps nothing.
std::string VirtualDisplay::Xdotool(const std::string& arguments) const {
  std::string printed;
  if (FILE* output = popen((_variable + " xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
    for (char buffer[256]; fgets(buffer, sizeof buffer, output);) printed += buffer;
    pclose(output);
  }
  return printed;
}

}  // namespace support
