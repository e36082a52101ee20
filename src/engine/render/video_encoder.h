#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/background_task.h"
#include "engine/render/mp4_writer.h"

namespace engine {

/// Writes a video on a thread of its own, so that adding to it costs the caller next to nothing. One that fails, or is
/// destroyed before `Finish`, leaves no file.
class VideoEncoder {
 public:
  VideoEncoder(std::string path, const VideoFormat& format);
  ~VideoEncoder();

  /// As `Mp4Writer` takes them.
  void AddPicture(Image picture, int frame) { Push(Picture{std::move(picture), frame}); }
  /// A picture whose alpha is premultiplied, as a render texture holds it, made straight on the worker's thread. One
  /// smaller than the video is brought up to its size there too. A picture to `keep` is also kept as the video shows
  /// it, at its size with what lies over it, for `TakeKeptPicture`.
  void AddPremultipliedPicture(Image picture, int frame, bool keep = false) {
    Push(Picture{std::move(picture), frame, true, keep});
  }
  /// As `Mp4Writer` takes it: what lies over every picture that follows, premultiplied, at the video's size.
  void SetOverlay(Image overlay) { Push(Overlay{std::move(overlay)}); }
  /// A picture that has been encoded, for its memory, or an empty one: a picture of the largest size is 8 MB, which
  /// costs more to allocate again than to fill.
  Image SparePicture();
  void AddSound(std::vector<float> samples) { Push(std::move(samples)); }
  /// So much is waiting that the caller should skip a picture. Scripted play waits instead, and never is.
  bool IsBehind();

  void Finish() { Push(End{}); }
  bool IsDone() { return _task.IsDone(); }
  /// Once it is done.
  const Result<>& Outcome() const { return _outcome; }
  /// Once it is done: the picture kept, or an empty one.
  Image TakeKeptPicture() { return std::move(_kept); }

 private:
  struct Picture {
    Image image;
    int frame;
    bool isPremultiplied = false;
    bool isKept = false;
  };
  using Sound = std::vector<float>;
  struct Overlay {
    Image image;
  };
  struct End {};
  struct Abort {};
  using Job = std::variant<Picture, Sound, Overlay, End, Abort>;

  void Push(Job job);
  Job Pop();
  void Work(const std::string& path, const VideoFormat& format);

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;
  std::vector<Image> _spare;
  Result<> _outcome;
  Image _kept;
  BackgroundTask _task;  ///< Last, since it uses all the rest.
};

}  // namespace engine
