#include "engine/platform/camera_feed.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Larger pictures are scaled down to this on their longer side; the scene's backdrop is 1920 high.
constexpr int kLongestSide = 1920;

struct Release {
  void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

std::string Describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

/// Reads one video stream picture by picture.
class Decoder {
 public:
  static Result<std::unique_ptr<Decoder>> Open(const std::string& source, bool isDevice) {
    auto decoder = std::make_unique<Decoder>();
    const AVInputFormat* format = nullptr;
    if (isDevice) {
      avdevice_register_all();
      format = av_find_input_format("video4linux2");
      if (!format) return Error{"This build of the video libraries cannot read cameras"};
    }
    AVFormatContext* input = nullptr;
    if (const int code = avformat_open_input(&input, source.c_str(), format, nullptr); code < 0)
      return Error{Format("{0} does not open as a camera or a video: {1}", source, Describe(code))};
    decoder->_input.reset(input);
    if (const int code = avformat_find_stream_info(input, nullptr); code < 0)
      return Error{Format("{0} has no readable streams: {1}", source, Describe(code))};
    const AVCodec* codec = nullptr;
    decoder->_stream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (decoder->_stream < 0 || !codec) return Error{Format("{0} holds no picture that can be decoded", source)};
    decoder->_codec.reset(avcodec_alloc_context3(codec));
    const AVStream& stream = *input->streams[decoder->_stream];
    avcodec_parameters_to_context(decoder->_codec.get(), stream.codecpar);
    if (const int code = avcodec_open2(decoder->_codec.get(), codec, nullptr); code < 0)
      return Error{Format("The pictures of {0} cannot be decoded: {1}", source, Describe(code))};
    decoder->_timeBase = av_q2d(stream.time_base);
    decoder->_frame.reset(av_frame_alloc());
    decoder->_packet.reset(av_packet_alloc());
    return decoder;
  }

  /// The next picture and its time in seconds; false at the end of a file or on a fault.
  bool Next(CameraPicture& picture, double& seconds) {
    while (true) {
      const int received = avcodec_receive_frame(_codec.get(), _frame.get());
      if (received == 0) {
        const bool converted = Convert(picture);
        const std::int64_t stamp = _frame->best_effort_timestamp;
        seconds = stamp == AV_NOPTS_VALUE ? seconds : static_cast<double>(stamp) * _timeBase;
        av_frame_unref(_frame.get());
        return converted;
      }
      if (received != AVERROR(EAGAIN)) return false;
      if (av_read_frame(_input.get(), _packet.get()) < 0) {
        avcodec_send_packet(_codec.get(), nullptr);  // Drains the pictures that the decoder still holds.
        if (avcodec_receive_frame(_codec.get(), _frame.get()) != 0) return false;
        const bool converted = Convert(picture);
        av_frame_unref(_frame.get());
        return converted;
      }
      if (_packet->stream_index == _stream) avcodec_send_packet(_codec.get(), _packet.get());
      av_packet_unref(_packet.get());
    }
  }

  /// Back to the first picture.
  bool Rewind() {
    if (av_seek_frame(_input.get(), _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(_codec.get());
    return true;
  }

 private:
  /// False for a picture of no size, or of a format that cannot be converted.
  bool Convert(CameraPicture& picture) {
    // The scaler writes in blocks that may run past the end of a row: it fills rows of an aligned stride, with one
    // row to spare, and the picture takes them without the padding.
    constexpr int kRowAlignment = 64;
    const int width = _frame->width, height = _frame->height;
    if (width <= 0 || height <= 0) return false;
    const float shrink = std::min(1.0f, static_cast<float>(kLongestSide) / static_cast<float>(std::max(width, height)));
    const int shrunkWidth = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
    const int shrunkHeight = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
    _converter.reset(sws_getCachedContext(_converter.release(), width, height,
                                          static_cast<AVPixelFormat>(_frame->format), shrunkWidth, shrunkHeight,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_converter) return false;
    const int row = shrunkWidth * 4;
    const int stride = (row + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    _scaled.resize(static_cast<std::size_t>(stride) * (shrunkHeight + 1) + kRowAlignment);
    std::uint8_t* aligned =
        _scaled.data() +
        (kRowAlignment - reinterpret_cast<std::uintptr_t>(_scaled.data()) % kRowAlignment) % kRowAlignment;
    std::uint8_t* rows[] = {aligned};
    const int strides[] = {stride};
    if (sws_scale(_converter.get(), _frame->data, _frame->linesize, 0, height, rows, strides) != shrunkHeight)
      return false;
    picture.width = shrunkWidth;
    picture.height = shrunkHeight;
    picture.rgba.resize(static_cast<std::size_t>(row) * shrunkHeight);
    for (int y = 0; y < shrunkHeight; ++y) {
      std::copy_n(aligned + static_cast<std::size_t>(y) * stride, row,
                  picture.rgba.data() + static_cast<std::size_t>(y) * row);
    }
    return true;
  }

  Owned<AVFormatContext> _input;
  Owned<AVCodecContext> _codec;
  Owned<AVFrame> _frame;
  Owned<AVPacket> _packet;
  Owned<SwsContext> _converter;
  std::vector<std::uint8_t> _scaled;
  int _stream = -1;
  double _timeBase = 0;
};

/// A video file, decoded in step with the game's time.
class FileFeed final : public CameraFeed {
 public:
  explicit FileFeed(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) { Decode(); }

  void Advance(float seconds) override {
    _time += seconds;
    while (_time >= _nextSeconds) {
      if (!Decode()) return;
    }
  }

  bool TakeNewer(std::uint64_t& edition, CameraPicture& into) override {
    if (edition >= _edition || _picture.rgba.empty()) return false;
    into = _picture;
    edition = _edition;
    return true;
  }

 private:
  bool Decode() {
    double stamp = _nextSeconds;
    if (!_decoder->Next(_picture, stamp)) {
      // Starts again from the top; the clock goes on, so that the pictures keep their pace.
      if (!_decoder->Rewind() || !_decoder->Next(_picture, stamp = 0)) return false;
      _offset = _time;
    }
    ++_edition;
    _nextSeconds = _offset + stamp + 1.0 / kAssumedRate;
    return true;
  }

  static constexpr double kAssumedRate = 30;  ///< Pictures a second, for the time of the next picture.

  std::unique_ptr<Decoder> _decoder;
  CameraPicture _picture;
  std::uint64_t _edition = 0;
  double _time = 0, _offset = 0, _nextSeconds = 0;
};

/// A camera, read as fast as it delivers on a thread of its own; or a file that stands in for one, read in real time.
class LiveFeed final : public CameraFeed {
 public:
  LiveFeed(std::unique_ptr<Decoder> decoder, bool isDevice)
      : _decoder(std::move(decoder)), _isDevice(isDevice), _thread([this] { Read(); }) {}

  ~LiveFeed() override {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
  }

  void Advance(float) override {}

  bool TakeNewer(std::uint64_t& edition, CameraPicture& into) override {
    const std::scoped_lock lock(_mutex);
    if (edition >= _edition) return false;
    into = _picture;
    edition = _edition;
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Read() {
    CameraPicture picture;
    double seconds = 0;
    Clock::time_point start = Clock::now();
    while (!_stopping) {
      if (!_decoder->Next(picture, seconds)) {
        // A camera that ends has gone; a file starts again from the top.
        if (_isDevice || !_decoder->Rewind() || !_decoder->Next(picture, seconds = 0)) break;
        start = Clock::now();
      }
      std::unique_lock lock(_mutex);
      // A device's pictures come as they are taken; a file's wait for their time.
      if (!_isDevice) {
        const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        if (_wake.wait_until(lock, due, [this] { return _stopping; })) break;
      }
      std::swap(_picture, picture);
      ++_edition;
    }
    if (!_stopping) LogWarning("The camera stopped sending pictures");
  }

  std::unique_ptr<Decoder> _decoder;
  const bool _isDevice;
  std::mutex _mutex;
  std::condition_variable _wake;
  CameraPicture _picture;
  std::uint64_t _edition = 0;
  bool _stopping = false;  ///< Under `_mutex`.
  std::thread _thread;     ///< Last, since it uses all the rest.
};

bool IsDevicePath(const std::string& source) { return source.starts_with("/dev/"); }

}  // namespace

// Video devices are named "video" and their number; other names in the folder are no cameras.
std::vector<std::string> CameraFeed::Devices(const std::string& folder) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("video")) continue;
    int number = 0;
    const char* digits = name.data() + 5;
    const auto [end, fault] = std::from_chars(digits, name.data() + name.size(), number);
    if (fault == std::errc() && end == name.data() + name.size() && end != digits)
      found.emplace_back(number, entry.path().string());
  }
  std::ranges::sort(found);
  std::vector<std::string> paths;
  for (auto& [number, path] : found) paths.push_back(std::move(path));
  return paths;
}

std::string CameraFeed::FirstDevice() {
  const std::vector<std::string> devices = Devices();
  return devices.empty() ? std::string() : devices.front();
}

Result<std::unique_ptr<CameraFeed>> CameraFeed::Open(const std::string& source) {
  if (source.empty()) return Error{"No camera was named"};
  if (IsDevicePath(source)) return OpenLive(source);
  auto decoder = Decoder::Open(source, false);
  if (!decoder) return decoder.Failure();
  return std::unique_ptr<CameraFeed>(std::make_unique<FileFeed>(std::move(*decoder)));
}

Result<std::unique_ptr<CameraFeed>> CameraFeed::OpenLive(const std::string& source) {
  if (source.empty()) return Error{"No camera was named"};
  const bool isDevice = IsDevicePath(source);
  auto decoder = Decoder::Open(source, isDevice);
  if (!decoder) return decoder.Failure();
  return std::unique_ptr<CameraFeed>(std::make_unique<LiveFeed>(std::move(*decoder), isDevice));
}

}  // namespace engine
