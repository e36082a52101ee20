#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// The one microphone of the machine. A recording fills a zeroed buffer of a fixed length with one channel, from -1
/// to 1, and stops by itself when the buffer is full. Main thread only; the device fills the buffer on a thread of its
/// own, and what it has written can be read while it goes on.
///
///     if (!Microphone::Start("", 5, 44100)) ...;  // no device opened
///     while (Microphone::IsRecording()) co_await NextFrame();
///     Microphone::End();
///     std::vector<float> heard = Microphone::Samples();
///
/// In place of a device it can hear a sound file (`HearFile`), which is how scripts and tests speak to the game.
class Microphone {
 public:
  /// The names of the capture devices, the default first. Empty when there is none, or while a file is heard.
  static std::vector<std::string> Devices();

  /// Begins a recording of `seconds` at `sampleRate` Hz, ending one that runs. An empty `device` is the default. An
  /// error, and no recording, when no device opens.
  static Result<> Start(const std::string& device, int seconds, int sampleRate);
  /// Until the buffer is full or the recording has ended.
  static bool IsRecording();
  /// The number of samples heard so far.
  static int Position();
  /// Ends the recording and closes the device. Nothing happens without one.
  static void End();
  /// The whole buffer of the last recording: what was heard, and zeros after it. Empty before the first.
  static std::vector<float> Samples();

  /// From now on the microphone is the air of a room in which the sound file at `path` is spoken whenever the file
  /// changes: a recording hears it while it sounds, and silence before and after. An empty path returns to the
  /// machine's own device. Any sound file that the system can read, at any rate, of which the first minute and a half
  /// is heard; more than one channel is mixed.
  static void HearFile(std::string path);
  /// For the frame loop: the air moves on by `seconds`. The machine's own device keeps its own time.
  static void Step(float seconds);
};

}  // namespace engine
