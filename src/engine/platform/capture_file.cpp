#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/capture_device.h"
#include "engine/platform/files.h"
#include "engine/platform/vorbis_headers.h"

namespace engine {
namespace {

/// The sound library keeps part of an Ogg stream that it fails to open, so one is handed to it only once a Vorbis
/// decoder can be set up from its headers.
Result<> MayOpen(const std::string& path) {
  constexpr std::uint64_t kLargestFile = 64 << 20;
  constexpr std::string_view kOgg = "OggS";
  const Result<Bytes> file = files::Read(path, kLargestFile);
  if (!file) return file.Failure();
  if (AsText(*file).starts_with(kOgg) && !CanDecodeVorbis(*file)) return Error{"Its Ogg stream is no whole Vorbis"};
  return {};
}

}  // namespace

/// A room in which a sound file is spoken each time the file changes. It keeps the game's time, not the wall's.
class FileAir {
 public:
  explicit FileAir(std::string path) : _path(std::move(path)) { _stamp = StampOf(_path); }

  void Step(float seconds) {
    if (const std::string stamp = StampOf(_path); stamp != _stamp) {
      _stamp = stamp;
      Speak();
    }
    if (_listener) Hear(seconds);
    _seconds += seconds;
  }

  void Listen(std::shared_ptr<CaptureBuffer> buffer, int sampleRate) {
    _listener = std::move(buffer);
    _listenerRate = sampleRate;
    _owed = 0;
  }
  void StopListening() { _listener.reset(); }

 private:
  /// Modification time and size: a new word written over the old one changes it.
  static std::string StampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "/" +
           std::to_string(status.st_size);
  }

  void Speak() {
    // Read a block at a time up to the end of what the file holds, whatever length its header claims.
    constexpr sf_count_t kBlockFrames = 4096;
    constexpr std::size_t kLongestSound = std::size_t{1} << 22;  // A minute and a half at 44.1 kHz.
    _sound.clear();
    _soundStart = _seconds;
    if (const Result<> allowed = MayOpen(_path); !allowed) {
      LogWarning("The microphone's sound {0} cannot be read: {1}", _path, allowed.Message());
      return;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(_path.c_str(), SFM_READ, &info);
    if (!file) {
      LogWarning("The microphone's sound {0} cannot be read: {1}", _path, sf_strerror(nullptr));
      return;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
      LogWarning("The microphone's sound {0} has {1} channels at {2} Hz", _path, info.channels, info.samplerate);
      sf_close(file);
      return;
    }
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * channels);
    while (_sound.size() < kLongestSound) {
      const sf_count_t read = sf_readf_float(file, block.data(), kBlockFrames);
      if (read <= 0) break;
      for (std::size_t frame = 0; frame < static_cast<std::size_t>(read) && _sound.size() < kLongestSound; ++frame) {
        float sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel) sum += block[frame * channels + channel];
        _sound.push_back(sum / static_cast<float>(channels));
      }
    }
    if (_sound.size() == kLongestSound) LogWarning("The microphone hears only the start of {0}", _path);
    sf_close(file);
    _soundRate = info.samplerate;
  }

  /// What sounds at a time of the air, between the samples of the file.
  float At(double seconds) const {
    const double at = (seconds - _soundStart) * _soundRate;
    if (at < 0 || _sound.empty()) return 0;
    const auto index = static_cast<std::size_t>(at);
    if (index + 1 >= _sound.size()) return 0;
    const auto between = static_cast<float>(at - static_cast<double>(index));
    return _sound[index] + (_sound[index + 1] - _sound[index]) * between;
  }

  void Hear(float seconds) {
    _owed += double{seconds} * _listenerRate;
    const auto count = static_cast<std::size_t>(_owed);
    _owed -= static_cast<double>(count);
    std::vector<float> heard(count);
    for (std::size_t i = 0; i < count; ++i) heard[i] = At(_seconds + static_cast<double>(i) / _listenerRate);
    _listener->Append(heard.data(), heard.size());
  }

  std::string _path;
  std::string _stamp;
  double _seconds = 0;  ///< The air's own clock.
  std::vector<float> _sound;
  double _soundStart = 0;
  int _soundRate = 1;
  std::shared_ptr<CaptureBuffer> _listener;
  int _listenerRate = 1;
  double _owed = 0;  ///< Samples not yet heard, as a share of one.
};

namespace {

class FileCapture final : public CaptureDevice {
 public:
  explicit FileCapture(std::shared_ptr<FileAir> air) : _air(std::move(air)) {}
  ~FileCapture() override { Close(); }

  Result<> Open(const std::string& /*name*/, int sampleRate, std::shared_ptr<CaptureBuffer> buffer) override {
    _air->Listen(std::move(buffer), sampleRate);
    return {};
  }
  void Close() override { _air->StopListening(); }

 private:
  std::shared_ptr<FileAir> _air;
};

}  // namespace

std::unique_ptr<CaptureDevice> MakeFileCapture(std::shared_ptr<FileAir> air) {
  return std::make_unique<FileCapture>(std::move(air));
}
std::shared_ptr<FileAir> MakeFileAir(std::string path) { return std::make_shared<FileAir>(std::move(path)); }
void StepAir(FileAir& air, float seconds) { air.Step(seconds); }

}  // namespace engine
