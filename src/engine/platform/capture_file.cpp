#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/capture_device.h"

namespace engine {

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
    _sound.clear();
    _soundStart = _seconds;
    SF_INFO info{};
    SNDFILE* file = sf_open(_path.c_str(), SFM_READ, &info);
    if (!file) {
      LogWarning("The microphone's sound {0} cannot be read: {1}", _path, sf_strerror(nullptr));
      return;
    }
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    _sound.resize(static_cast<std::size_t>(read));
    for (sf_count_t i = 0; i < read; ++i) {
      float sum = 0;
      for (int c = 0; c < info.channels; ++c) sum += frames[static_cast<std::size_t>(i * info.channels + c)];
      _sound[static_cast<std::size_t>(i)] = sum / static_cast<float>(info.channels);
    }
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
