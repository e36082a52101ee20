#include <SDL.h>
#include <alsa/asoundlib.h>

#include "engine/core/format.h"
#include "engine/platform/capture_device.h"

namespace engine {
namespace {

constexpr Uint16 kDeviceFrames = 1024;

void IgnoreSoundLibraryErrors(const char*, int, const char*, int, const char*, ...) {}

/// The sound library reports each step of a failed search for a device on its own; the error returned says enough.
int InitAudio() {
  snd_lib_error_set_handler(&IgnoreSoundLibraryErrors);
  return SDL_InitSubSystem(SDL_INIT_AUDIO);
}

/// The machine's capture device through SDL, which calls back on a thread of its own.
class SystemCapture final : public CaptureDevice {
 public:
  ~SystemCapture() override { Close(); }

  Result<> Open(const std::string& name, int sampleRate, std::shared_ptr<CaptureBuffer> buffer) override {
    if (InitAudio() != 0) return Error{Format("There is no microphone: {0}", SDL_GetError())};
    _buffer = std::move(buffer);
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kDeviceFrames,
                               .callback = &SystemCapture::Heard,
                               .userdata = this};
    _device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &wanted, nullptr, 0);
    if (_device == 0) {
      const std::string reason = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return Error{Format("No microphone opens: {0}", reason)};
    }
    SDL_PauseAudioDevice(_device, 0);
    return {};
  }

  void Close() override {
    if (_device == 0) return;
    // Closing waits for a callback under way, so the buffer is no longer written after it.
    SDL_CloseAudioDevice(std::exchange(_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  static void Heard(void* self, Uint8* stream, int bytes) {
    auto& capture = *static_cast<SystemCapture*>(self);
    capture._buffer->Append(reinterpret_cast<const float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  }

  std::shared_ptr<CaptureBuffer> _buffer;
  SDL_AudioDeviceID _device = 0;
};

}  // namespace

std::unique_ptr<CaptureDevice> MakeSystemCapture() { return std::make_unique<SystemCapture>(); }

std::vector<std::string> SystemCaptureDevices() {
  if (InitAudio() != 0) return {};
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return names;
}

}  // namespace engine
