// Searches for inputs that break a parser: it mutates the inputs that it has, and keeps those that take the parser
// down branches that no other took. An input that crashes, trips a sanitizer or hangs is written to the findings.
//
//     fuzz <target> [--seconds N] [--seed N] [--corpus FOLDER]
//     fuzz <target> --replay FILE...
//     fuzz --list

#include <sanitizer/common_interface_defs.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "edges/edges.h"
#include "engine/core/log.h"
#include "engine/platform/background_task.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/runtime/frame_loop.h"
#include "targets/target.h"

namespace fuzz {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Bytes;

// One mebibyte. Mutate cuts its children to this; seeds and inputs read from files are run at
// their full length.
constexpr std::size_t kLongestInput = 1 << 20;
// The watcher looks every half second, so a hang is noticed up to about half a second later than
// this.
constexpr auto kHang = std::chrono::seconds(10);
constexpr long kMostMegabytes = 3000;

/// What is being run, for the handlers of a crash.
struct Current {
  const Target* target = nullptr;
  // Borrowed from the caller of Run, which has to keep the input alive and unchanged while the
  // parser reads it.
  const Bytes* input = nullptr;
  // Clock ticks at the start of the run, or 0 while no parser is running. Atomic because the
  // watcher's thread reads it.
  std::atomic<Clock::rep> startedAt = 0;
  // Set by the first finding and never cleared: a failure that reaches several handlers leaves one
  // file.
  std::atomic_flag written;
};
// Global because a signal handler and the sanitizer's death callback are given no context of their
// own.
Current current;

void WriteFinding(const char* kind) {
  if (!current.input || current.written.test_and_set()) return;
  const std::string folder = FindingsFolder(current.target->name);
  std::filesystem::create_directories(folder);
  // Named by its content, so the same input that fails in the same way again gets the same name
  // instead of a second file.
  const std::string digest = engine::EncodeBase64(engine::Md5(*current.input)).substr(0, 12);
  std::string name = std::string(kind) + "-" + digest;
  // Base64 can contain "/", which would be read as a folder in the path: "a/b+c" becomes "a_b-c".
  for (char& letter : name) letter = letter == '/' ? '_' : letter == '+' ? '-' : letter;
  std::ignore = engine::files::Write(folder + "/" + name, *current.input);
  fprintf(stderr, "\nThe input that broke %s is %s/%s\n", current.target->name.data(), folder.c_str(), name.c_str());
}

void OnSignal(int signal) {
  WriteFinding(signal == SIGALRM ? "hang" : "crash");
  // With the default action back in place, raising the signal again ends the process by that
  // signal, so its parent sees a crash and not an ordinary exit.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Starts a detached thread that lives as long as the process. It is needed because a hung parser
// never returns to Run, where the time could be checked.
void WatchForHangs() {
  std::thread([] {
    while (true) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const Clock::rep started = current.startedAt;
      if (started != 0 && Clock::now() - Clock::time_point(Clock::duration(started)) > kHang) {
        WriteFinding("hang");
        // Leaves without running destructors or exit handlers, as the main thread is still inside
        // the parser. The status is 3 for a hang and 4 for memory.
        std::_Exit(3);
      }
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      // Linux gives ru_maxrss in kilobytes. It is the highest use so far and does not fall again,
      // so the limit covers the whole process and not one input.
      if (usage.ru_maxrss / 1024 > kMostMegabytes) {
        WriteFinding("memory");
        std::_Exit(4);
      }
    }
  }).detach();
}

/// Runs one input, and says whether it took a branch, or a branch a number of times, that no input took before.
class Runner {
 public:
  explicit Runner(const Target& target) : _target(target) {}

  // Clears the counts, runs the parser, then folds the counts into _seen. The input is set before
  // startedAt, so a watcher that sees a start time also finds the input that belongs to it.
  bool Run(const Bytes& input) {
    std::memset(edges::counts, 0, sizeof(edges::counts));
    current.input = &input;
    current.startedAt = Clock::now().time_since_epoch().count();
    _target.read(input);
    // Stops the watch before the counts are gone through, so time spent between runs is never
    // taken for a hang.
    current.startedAt = 0;
    ++_runs;
    bool isNew = false;
    for (std::size_t edge = 0; edge < edges::kSize; ++edge) {
      if (const std::uint8_t count = edges::counts[edge]) {
        const std::uint8_t bucket = Bucket(count);
        // An edge seen once before and now taken five times has mask 1 and bucket 8: the mask
        // becomes 9 and the input is new, but _edges stays, as it counts each edge once.
        if ((_seen[edge] & bucket) == 0) {
          if (_seen[edge] == 0) ++_edges;
          _seen[edge] |= bucket;
          isNew = true;
        }
      }
    }
    return isNew;
  }

  std::size_t Runs() const { return _runs; }
  std::size_t Edges() const { return _edges; }

 private:
  // Gives a count one of eight bits: 1, 2 and 3 have their own, then come 4 to 7, 8 to 15, 16 to
  // 31, 32 to 127 and 128 up. A loop that runs 40 times instead of 41 is thus nothing new. The
  // count must not be 0, which would shift by -1; Run skips zeros.
  static std::uint8_t Bucket(std::uint8_t count) {
    if (count <= 3) return static_cast<std::uint8_t>(1 << (count - 1));
    if (count <= 7) return 8;
    if (count <= 15) return 16;
    if (count <= 31) return 32;
    return count <= 127 ? 64 : 128;
  }

  const Target& _target;
  // For each edge, the buckets in which its count has fallen in any run so far.
  std::uint8_t _seen[edges::kSize] = {};
  std::size_t _runs = 0;
  std::size_t _edges = 0;
};

/// Words of the formats that a change of single bytes would rarely make.
// clang-format off
const std::string_view kTokens[] = {
    "{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "-1", "0", "1e308", "-0", "4294967296",
    "9007199254740993", "\\u0000", "\\ud800", "\"\":", "..", "/", "../", "%2e", "\xff\xff\xff\x7f", "\x00\x00\x00\x80",
    "PK\x03\x04", "PK\x01\x02", "PK\x05\x06", "\x89PNG\r\n\x1a\n", "IHDR", "IDAT", "IEND", "OggS", "glTF", "JSON",
    "BIN\0"};
// clang-format on

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : _random(seed) {}

  Bytes Mutate(const std::vector<Bytes>& corpus, const Bytes& parent) {
    Bytes child = parent;
    // 1, 2, 4 or 8 changes, each made on the result of the one before.
    const int changes = 1 << Below(4);
    for (int change = 0; change < changes; ++change) Change(child, corpus);
    if (child.size() > kLongestInput) child.resize(kLongestInput);
    return child;
  }

 private:
  // A number from 0 to limit - 1, or 0 for a limit of 0, where the remainder would divide by zero.
  std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : _random() % limit; }

  /// A place within the input, more often near its start, where headers are.
  std::size_t Place(const Bytes& input) {
    if (input.empty()) return 0;
    // Half the picks fall in the first 64 bytes. With 1000 bytes the place is from 0 to 63 or from
    // 0 to 999, so it is a valid index in either case.
    return Below(2) ? Below(std::min<std::size_t>(input.size(), 64)) : Below(input.size());
  }

  void Change(Bytes& input, const std::vector<Bytes>& corpus) {
    // An empty input can only receive a piece of another one, since the other changes need a byte
    // to work on. The corpus must hold at least one input.
    switch (Below(input.empty() ? 1 : 9)) {
      case 0: {
        const Bytes& other = corpus[Below(corpus.size())];
        if (other.empty()) return;
        const std::size_t from = Below(other.size()),
                          length = 1 + Below(std::min<std::size_t>(other.size() - from, 256));
        input.insert(input.begin() + static_cast<long>(Place(input)), other.begin() + static_cast<long>(from),
                     other.begin() + static_cast<long>(from + length));
        return;
      }
      case 1:
        input[Place(input)] ^= static_cast<std::uint8_t>(1 << Below(8));
        return;
      case 2:
        input[Place(input)] = static_cast<std::uint8_t>(_random());
        return;
      case 3: {
        const std::uint32_t values[] = {0, 1, 0x7f, 0x80, 0xff, 0x7fff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
        const std::uint32_t value = values[Below(std::size(values))];
        const std::size_t at = Place(input), width = std::size_t{1} << Below(3);
        // Writes the low bytes first and stops at the input's end. 0x7fff at width 2 is ff 7f, and
        // at width 1 just ff.
        for (std::size_t byte = 0; byte < width && at + byte < input.size(); ++byte) {
          input[at + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
        }
        return;
      }
      case 4: {
        const std::size_t at = Place(input);
        // Moves the byte by -7 to +8, wrapping at 256. This reaches the neighbours of a length or
        // count that is already there.
        input[at] = static_cast<std::uint8_t>(input[at] + 1 + Below(16) - 8);
        return;
      }
      case 5: {
        const std::size_t at = Place(input), length = 1 + Below(std::min<std::size_t>(input.size() - at, 64));
        input.erase(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + length));
        return;
      }
      case 6: {
        const std::string_view token = kTokens[Below(std::size(kTokens))];
        input.insert(input.begin() + static_cast<long>(Place(input)), token.begin(), token.end());
        return;
      }
      case 7: {
        const std::size_t from = Place(input), length = 1 + Below(std::min<std::size_t>(input.size() - from, 128));
        // Copied out first, because a vector cannot insert a range of its own elements: the
        // insertion moves them or frees their storage.
        const Bytes piece(input.begin() + static_cast<long>(from), input.begin() + static_cast<long>(from + length));
        input.insert(input.begin() + static_cast<long>(Place(input)), piece.begin(), piece.end());
        return;
      }
      default:
        // Cuts the end off at a length from 0 to the present one, so the input may become empty or
        // stay as it is.
        input.resize(Below(input.size() + 1));
        return;
    }
  }

  std::mt19937_64 _random;
};

struct Options {
  double seconds = 600;
  std::uint64_t seed = 1;
  std::string corpus;
  std::vector<std::string> replay;
};

int Fuzz(const Target& target, const Options& options) {
  std::vector<Bytes> corpus = target.seeds();
  // Earlier findings are run again at the start, so one that still breaks the parser ends the
  // process before any mutation.
  for (Bytes& finding : Findings(target.name)) corpus.push_back(std::move(finding));
  if (!options.corpus.empty()) {
    std::filesystem::create_directories(options.corpus);
    for (const auto& entry : std::filesystem::directory_iterator(options.corpus)) {
      corpus.push_back(*engine::files::Read(entry.path().string()));
    }
  }
  Runner runner(target);
  // The answers are ignored: each starting input stays in the corpus. The runs fill _seen, so that
  // a child has to go beyond all of these to be kept.
  for (const Bytes& input : corpus) runner.Run(input);
  fprintf(stderr, "%s: %zu inputs to start from reach %zu edges\n", target.name.data(), corpus.size(), runner.Edges());

  Mutator mutator(options.seed);
  const Clock::time_point start = Clock::now(), end = start + std::chrono::duration_cast<Clock::duration>(
                                                                  std::chrono::duration<double>(options.seconds));
  Clock::time_point nextReport = start;
  std::size_t sinceNew = 0;
  // Even rounds walk through the whole corpus, odd ones back through its last eight. With 20
  // inputs, rounds 0, 2 and 4 pick 0, 1 and 2, while rounds 1, 3 and 5 pick 19, 18 and 17.
  for (std::uint64_t round = 0; Clock::now() < end; ++round) {
    // Newer inputs are picked more often: they are where the search has just got to.
    const std::size_t pick = round % 2 ? corpus.size() - 1 - (round / 2) % std::min<std::size_t>(corpus.size(), 8)
                                       : round / 2 % corpus.size();
    Bytes child = mutator.Mutate(corpus, corpus[pick]);
    ++sinceNew;
    if (runner.Run(child)) {
      sinceNew = 0;
      if (!options.corpus.empty()) {
        const std::string name = engine::EncodeBase64(engine::Md5(child)).substr(0, 16);
        std::string safe = name;
        std::ranges::replace(safe, '/', '_');
        std::ignore = engine::files::Write(options.corpus + "/" + safe, child);
      }
      corpus.push_back(std::move(child));
    }
    if (Clock::now() >= nextReport) {
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      fprintf(stderr, "%s: %6.0f s, %9zu runs (%5.0f/s), %6zu edges, %5zu inputs, %8zu runs since a new one\n",
              target.name.data(), elapsed, runner.Runs(), runner.Runs() / std::max(elapsed, 1.0), runner.Edges(),
              corpus.size(), sinceNew);
      nextReport += std::chrono::seconds(30);
    }
  }
  // Reached only without a finding, as each kind of finding ends the process.
  fprintf(stderr, "%s: done: %zu runs, %zu edges, %zu inputs, no finding\n", target.name.data(), runner.Runs(),
          runner.Edges(), corpus.size());
  return 0;
}

// Runs each file once, in order. An input that still breaks the parser ends the process before its
// "read" line, so the last line printed names the file before it.
int Replay(const Target& target, const Options& options) {
  Runner runner(target);
  for (const std::string& path : options.replay) {
    const engine::Result<Bytes> input = engine::files::Read(path);
    if (!input) return fprintf(stderr, "%s\n", input.Message().c_str()), 2;
    runner.Run(*input);
    fprintf(stderr, "%s: read %s\n", target.name.data(), path.c_str());
  }
  return 0;
}

int Main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments[0] == "--list") {
    for (const Target& target : Targets()) printf("%s\n", target.name.data());
    return arguments.empty() ? 2 : 0;
  }
  const Target* target = FindTarget(arguments[0]);
  if (!target) return fprintf(stderr, "There is no target %s; --list names them\n", arguments[0].c_str()), 2;
  Options options;
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& option = arguments[index];
    const bool hasValue = index + 1 < arguments.size();
    if (option == "--seconds" && hasValue) {
      options.seconds = std::stod(arguments[++index]);
    } else if (option == "--seed" && hasValue) {
      options.seed = std::stoull(arguments[++index]);
    } else if (option == "--corpus" && hasValue) {
      options.corpus = arguments[++index];
    } else if (option == "--replay") {
      // Takes all the arguments that are left as files, so other options have to come before
      // --replay.
      options.replay.assign(arguments.begin() + static_cast<long>(index) + 1, arguments.end());
      break;
    } else {
      return fprintf(stderr, "Unknown option %s\n", option.c_str()), 2;
    }
  }

  std::string folder = std::filesystem::temp_directory_path() / "trellowin-fuzz-XXXXXX";
  // mkdtemp puts the real name in place of the X's, so `folder` is the path of the new folder from
  // here on.
  if (!mkdtemp(folder.data())) return fprintf(stderr, "Cannot create %s\n", folder.c_str()), 2;
  engine::Folders::UseOnly(folder);
  engine::BackgroundTask::SetLockstep(true);
  engine::MuteLog();

  // Set before the handlers are installed, since WriteFinding reads the target's name.
  current.target = target;
  // Covers sanitizer reports that end the process without one of the signals below.
  __sanitizer_set_death_callback([] { WriteFinding("crash"); });
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
  WatchForHangs();
  const int status = options.replay.empty() ? Fuzz(*target, options) : Replay(*target, options);
  // The inputs went with the locals of Fuzz or Replay. With no input set, WriteFinding does
  // nothing if the shutdown fails.
  current.input = nullptr;
  engine::ShutDown();
  std::filesystem::remove_all(folder);
  return status;
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) { return fuzz::Main(argc, argv); }
