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
  void AddSound(std::vector<float> samples) { Push(std::move(samples)); }
  /// So much is waiting that the caller should skip a picture. Scripted play waits instead, and never is.
  bool IsBehind();

  void Finish() { Push(End{}); }
  bool IsDone() { return _task.IsDone(); }
  /// Once it is done.
  const Result<>& Outcome() const { return _outcome; }

 private:
  struct Picture {
    Image image;
    int frame;
  };
  using Sound = std::vector<float>;
  struct End {};
  struct Abort {};
  using Job = std::variant<Picture, Sound, End, Abort>;

  void Push(Job job);
  Job Pop();
  void Work(const std::string& path, const VideoFormat& format);

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;
  Result<> _outcome;
  BackgroundTask _task;  ///< Last, since it uses all the rest.
};

}  // namespace engine
