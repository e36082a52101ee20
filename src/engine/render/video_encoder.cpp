/*
 * Calls from the owner become jobs in a queue under a mutex, and one background thread takes them
 * in order and writes the video until an End or an Abort. Encoded pictures return through `_spare`
 * for their memory. The worker sets `_outcome` and `_kept` without the lock, so they may be read
 * only once the task is done.
 */
#include "engine/render/video_encoder.h"

#include "engine/platform/files.h"
#include "engine/platform/thread_priority.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

/// A picture of the largest size takes 8 MB.
constexpr int kMostWaitingPictures = 8;
/// Encoded pictures kept for their memory: one being read while another waits.
constexpr std::size_t kMostSparePictures = 2;

}  // namespace

VideoEncoder::VideoEncoder(std::string path, const VideoFormat& format)
    : _task([this, path = std::move(path), format] { Work(path, format); }) {}

// Abort also clears an End that still waits, so the video stays only if the worker has already
// taken its End.
VideoEncoder::~VideoEncoder() { Push(Abort{}); }

bool VideoEncoder::IsBehind() {
  const auto hasRoom = [this] {
    const auto isPicture = [](const Job& job) { return std::holds_alternative<Picture>(job); };
    // Sounds and overlays do not count, nor does the picture being encoded, which has left the
    // queue.
    return std::ranges::count_if(_jobs, isPicture) < kMostWaitingPictures;
  };
  std::unique_lock lock(_mutex);
  if (BackgroundTask::IsLockstep()) _changed.wait(lock, hasRoom);
  return !hasRoom();
}

void VideoEncoder::Push(Job job) {
  const std::scoped_lock lock(_mutex);
  if (std::holds_alternative<Abort>(job)) _jobs.clear();
  _jobs.push_back(std::move(job));
  // The worker in Pop and a caller in IsBehind wait on the same condition, so all are woken.
  _changed.notify_all();
}

Image VideoEncoder::SparePicture() {
  const std::scoped_lock lock(_mutex);
  if (_spare.empty()) return {};
  Image picture = std::move(_spare.back());
  _spare.pop_back();
  return picture;
}

VideoEncoder::Job VideoEncoder::Pop() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_jobs.empty(); });
  Job job = std::move(_jobs.front());
  _jobs.pop_front();
  _changed.notify_all();
  return job;
}

void VideoEncoder::Work(const std::string& path, const VideoFormat& format) {
  // The frame's drawing comes first: the encoder, and the threads that it starts, take the processors between.
  LowerThisThread();
  Mp4Writer file(path, format);
  for (bool open = true; open;) {
    Job job = Pop();
    if (auto* picture = std::get_if<Picture>(&job)) {
      if (picture->isPremultiplied) Unpremultiply(picture->image.pixels);
      if (picture->isKept) _kept = file.AsShown(picture->image);
      file.AddPicture(picture->image, picture->frame);
      // The lock is taken only after encoding, so callers can go on queueing meanwhile.
      const std::scoped_lock lock(_mutex);
      if (_spare.size() < kMostSparePictures) _spare.push_back(std::move(picture->image));
    } else if (const auto* sound = std::get_if<Sound>(&job)) {
      file.AddSound(*sound);
    } else if (const auto* overlay = std::get_if<Overlay>(&job)) {
      file.SetOverlay(overlay->image);
    } else {
      _outcome = std::holds_alternative<End>(job) ? file.Close() : Error{"The video was dropped"};
      open = false;
    }
  }
  // A failed Close and an Abort both end here, and `_outcome` keeps its error whether or not the
  // removal works.
  if (!_outcome) std::ignore = files::Remove(path);
}

}  // namespace engine
