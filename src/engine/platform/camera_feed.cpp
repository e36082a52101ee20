#include "engine/platform/camera_feed.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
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

/// A camera, read as fast as it delivers on a thread of its own.
class DeviceFeed final : public CameraFeed {
 public:
  explicit DeviceFeed(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)), _thread([this] { Read(); }) {}

  ~DeviceFeed() override {
    _stopping = true;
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
  void Read() {
    CameraPicture picture;
    double seconds = 0;
    while (!_stopping && _decoder->Next(picture, seconds)) {
      const std::scoped_lock lock(_mutex);
      std::swap(_picture, picture);
      ++_edition;
    }
    if (!_stopping) LogWarning("The camera stopped sending pictures");
  }

  std::unique_ptr<Decoder> _decoder;
  std::mutex _mutex;
  CameraPicture _picture;
  std::uint64_t _edition = 0;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

bool IsDevicePath(const std::string& source) { return source.starts_with("/dev/"); }

}  // namespace

std::string CameraFeed::FirstDevice() {
  std::error_code error;
  for (int index = 0; index < 4; ++index) {
    const std::string path = Format("/dev/video{0}", index);
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

Result<std::unique_ptr<CameraFeed>> CameraFeed::Open(const std::string& source) {
  if (source.empty()) return Error{"No camera was named"};
  const bool isDevice = IsDevicePath(source);
  auto decoder = Decoder::Open(source, isDevice);
  if (!decoder) return decoder.Failure();
  if (isDevice) return std::unique_ptr<CameraFeed>(std::make_unique<DeviceFeed>(std::move(*decoder)));
  return std::unique_ptr<CameraFeed>(std::make_unique<FileFeed>(std::move(*decoder)));
}

}  // namespace engine
