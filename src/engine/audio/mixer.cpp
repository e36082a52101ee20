/*
 * Mixes the playing voices into one stereo stream, block by block. `Play` adds a voice to the
 * shared state; from then on either the device's thread, through `FeedDevice`, or the frame loop,
 * through `Step`, moves it forward and drops it once it is over. `Render` does the audible work:
 * it resamples, glides the gains, sums and limits. The device's callback holds the mutex while it
 * mixes, and so do `Play` and the capture calls while they change the state.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <mutex>

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr Uint16 kDeviceFrames = 1024;

struct State {
  std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;
  SDL_AudioDeviceID device = 0;
  bool capturing = false;
  std::vector<float> captured;
  double owedFrames = 0;
};

/// Never destroyed, since the device's thread may outlive the statics.
State& TheState() {
  static State& state = *new State;
  return state;
}

// Clip frames per mixed frame: a 22050 Hz clip at pitch 1 moves by 0.5. A negative pitch holds the
// voice still.
double StepOf(const Voice& voice) {
  return double{std::max(voice.pitch.load(), 0.0f)} * voice.clip->SampleRate() / Mixer::kSampleRate;
}

void Advance(Voice& voice, double frames) {
  voice.position += frames;
  if (voice.loop && voice.position >= voice.clip->FrameCount()) {
    // The overshoot is kept, so the loop stays in time: in a clip of 1000 frames, 1000.5 becomes
    // 0.5.
    voice.position = std::fmod(voice.position, voice.clip->FrameCount());
  }
}

/// The gain glides to its new value across the block.
void AddVoice(Voice& voice, std::span<Vec2> block) {
  const Vec2 target = voice.stopped ? Vec2(0) : Vec2(voice.left.load(), voice.right.load());
  // A negative gain marks a voice not mixed yet, which starts at its target instead of gliding
  // there.
  const Vec2 start = voice.gain.x < 0 ? target : voice.gain;
  const double step = StepOf(voice);
  for (size_t i = 0; i < block.size(); ++i) {
    const int frame = static_cast<int>(voice.position);
    // A loop blends its last frame into its first; otherwise the frame past the end reads as
    // silence.
    const int next = voice.loop ? (frame + 1) % voice.clip->FrameCount() : frame + 1;
    const float between = static_cast<float>(voice.position - frame);
    const Vec2 sample = glm::mix(voice.samples.At(frame), voice.samples.At(next), between);
    block[i] += sample * glm::mix(start, target, static_cast<float>(i) / static_cast<float>(block.size()));
    Advance(voice, step);
  }
  voice.gain = target;
}

/// Leaves what is quiet alone, and rounds off the peaks that would clip.
float Limit(float sample) {
  constexpr float kKnee = 0.8f;
  const float over = std::abs(sample) - kKnee;
  // The curve leaves the knee at slope 1, so there is no kink, and never passes 1: an input of 1.0
  // gives about 0.95.
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

void DropFinished(State& state) {
  std::erase_if(state.voices, [](const auto& voice) {
    // A stopped voice stays until a block has taken its gain to zero. A looping one never ends by
    // position, since `Advance` wraps it.
    return (voice->stopped && voice->gain.x <= 0) || voice->position >= voice->clip->FrameCount();
  });
}

void Render(State& state, std::span<Vec2> block) {
  std::ranges::fill(block, Vec2(0));
  for (const auto& voice : state.voices) AddVoice(*voice, block);
  for (Vec2& frame : block) {
    frame = {Limit(frame.x), Limit(frame.y)};
    if (state.capturing) state.captured.insert(state.captured.end(), {frame.x, frame.y});
  }
  DropFinished(state);
}

void IgnoreSoundLibraryErrors(const char*, int, const char*, int, const char*, ...) {}

void FeedDevice(void*, Uint8* buffer, int size) {
  const std::scoped_lock lock(TheState().mutex);
  // SDL gives the size in bytes: 8192 of them are 1024 stereo frames.
  Render(TheState(), {reinterpret_cast<Vec2*>(buffer), size / sizeof(Vec2)});
}

}  // namespace

float MixerGroup::Gain() const {
  // -20 dB is a factor of 0.1.
  const float own = _decibels <= kSilentDecibels ? 0 : std::pow(10.0f, _decibels / 20);
  return _parent ? own * _parent->Gain() : own;
}

Result<> Mixer::OpenDevice() {
  // The sound library reports each step of a failed search for a device on its own; the failure below says enough.
  snd_lib_error_set_handler(&IgnoreSoundLibraryErrors);
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = kChannels,
                             .samples = kDeviceFrames,
                             .callback = FeedDevice};
  // With no changes allowed, SDL converts for the device itself, so `FeedDevice` can rely on
  // stereo floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) TheState().device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (TheState().device == 0) return Error{Format("There is no sound: {0}", SDL_GetError())};
  SDL_PauseAudioDevice(TheState().device, 0);
  return {};
}

void Mixer::CloseDevice() {
  // Clearing the id makes a second call harmless and hands the voices over to `Step`.
  if (TheState().device != 0) SDL_CloseAudioDevice(std::exchange(TheState().device, 0));
}

void Mixer::Play(std::shared_ptr<Voice> voice) {
  // A looping voice divides by its frame count, so an empty clip must not get in.
  if (voice->clip->FrameCount() == 0) return;
  const std::scoped_lock lock(TheState().mutex);
  TheState().voices.push_back(std::move(voice));
}

void Mixer::SetCapturing(bool capturing) {
  const std::scoped_lock lock(TheState().mutex);
  TheState().capturing = capturing;
  TheState().captured.clear();
}

std::vector<float> Mixer::TakeCaptured() {
  const std::scoped_lock lock(TheState().mutex);
  return std::exchange(TheState().captured, {});
}

void Mixer::Step(float seconds) {
  State& state = TheState();
  if (state.device != 0) return;
  state.owedFrames += double{seconds} * kSampleRate;
  const auto frames = static_cast<size_t>(state.owedFrames);
  // The fraction is carried over: 1/64 s is 689.0625 frames, so 689 pass now and 0.0625 waits.
  state.owedFrames -= static_cast<double>(frames);

  if (state.capturing) {
    std::vector<Vec2> block(frames);
    return Render(state, block);
  }
  for (const auto& voice : state.voices) {
    Advance(*voice, StepOf(*voice) * static_cast<double>(frames));
    // Marked as unmixed, the voice starts at its current gain if capturing begins later, not at an
    // outdated one.
    voice->gain = Vec2(-1);
  }
  DropFinished(state);
}

}  // namespace engine
