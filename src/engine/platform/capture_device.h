#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// The buffer that a device records into. The device writes past `written` only, and publishes each share by
/// raising `written`, so the main thread may read the samples below it at any time.
struct CaptureBuffer {
  explicit CaptureBuffer(std::size_t length) : samples(length, 0.0f) {}

  /// Copies what fits, and returns how much did.
  std::size_t Append(const float* heard, std::size_t count) {
    const std::size_t at = written.load(std::memory_order_relaxed);
    const std::size_t taken = std::min(count, samples.size() - at);
    std::copy_n(heard, taken, samples.begin() + static_cast<std::ptrdiff_t>(at));
    written.store(at + taken, std::memory_order_release);
    return taken;
  }
  bool IsFull() const { return written.load(std::memory_order_acquire) >= samples.size(); }

  std::vector<float> samples;
  std::atomic<std::size_t> written = 0;
};

/// One way of hearing: the machine's capture device, or a sound file in its place.
class CaptureDevice {
 public:
  virtual ~CaptureDevice() = default;
  /// Starts filling `buffer`, which outlives the device.
  virtual Result<> Open(const std::string& name, int sampleRate, std::shared_ptr<CaptureBuffer> buffer) = 0;
  /// Waits until the device writes no more.
  virtual void Close() = 0;
  virtual void Step(float /*seconds*/) {}
};

std::unique_ptr<CaptureDevice> MakeSystemCapture();
std::vector<std::string> SystemCaptureDevices();

/// Hears the sound file at a path whenever it changes; `Step` moves its time.
class FileAir;
std::unique_ptr<CaptureDevice> MakeFileCapture(std::shared_ptr<FileAir> air);
std::shared_ptr<FileAir> MakeFileAir(std::string path);
void StepAir(FileAir& air, float seconds);

}  // namespace engine
