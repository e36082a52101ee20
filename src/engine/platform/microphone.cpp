/*
 * Records through one `CaptureDevice`, the system's or one that hears a file, into a
 * `CaptureBuffer` shared with it. `End` drops the device but keeps the buffer, so `Position` and
 * `Samples` still answer afterwards. The buffer's atomic `written` count tells the main thread how
 * many samples are ready.
 */
#include "engine/platform/microphone.h"

#include "engine/platform/capture_device.h"

namespace engine {
namespace {

struct State {
  std::shared_ptr<FileAir> air;  ///< While a file is heard in place of the device.
  std::unique_ptr<CaptureDevice> device;
  std::shared_ptr<CaptureBuffer> buffer;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

std::vector<std::string> Microphone::Devices() {
  if (TheState().air) return {};
  return SystemCaptureDevices();
}

Result<> Microphone::Start(const std::string& device, int seconds, int sampleRate) {
  End();
  State& state = TheState();
  // Five seconds at 44100 Hz make 220500 samples; widening before the multiplication keeps long
  // recordings from overflowing an `int`.
  auto buffer =
      std::make_shared<CaptureBuffer>(static_cast<std::size_t>(seconds) * static_cast<std::size_t>(sampleRate));
  auto opened = state.air ? MakeFileCapture(state.air) : MakeSystemCapture();
  // On failure the previous recording has ended, but its samples stay readable.
  if (Result<> result = opened->Open(device, sampleRate, buffer); !result) return result;
  state.buffer = std::move(buffer);
  state.device = std::move(opened);
  return {};
}

bool Microphone::IsRecording() {
  const State& state = TheState();
  // A full buffer counts as stopped, though the device stays open until `End`.
  return state.device && !state.buffer->IsFull();
}

int Microphone::Position() {
  const State& state = TheState();
  return state.buffer ? static_cast<int>(state.buffer->written.load(std::memory_order_acquire)) : 0;
}

void Microphone::End() {
  State& state = TheState();
  if (!state.device) return;
  state.device->Close();
  state.device.reset();
}

std::vector<float> Microphone::Samples() {
  const State& state = TheState();
  if (!state.buffer) return {};
  // The device writes only beyond what it has published, and what it has not reached is still zero.
  const std::size_t written = state.buffer->written.load(std::memory_order_acquire);
  std::vector<float> copy(state.buffer->samples.size(), 0.0f);
  std::copy_n(state.buffer->samples.begin(), written, copy.begin());
  return copy;
}

void Microphone::HearFile(std::string path) {
  // A running recording is tied to the old source, so it ends before the source changes.
  End();
  TheState().air = path.empty() ? nullptr : MakeFileAir(std::move(path));
}

void Microphone::Step(float seconds) {
  State& state = TheState();
  if (state.air) StepAir(*state.air, seconds);
}

}  // namespace engine
