#include "engine/render/mp4_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr int kSoundBitRate = 128'000;
/// The game needs the other processors.
constexpr int kEncoderThreads = 2;

struct Release {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
  void operator()(AVFormatContext* file) const {
    avio_closep(&file->pb);
    avformat_free_context(file);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

struct Track {
  Owned<AVCodecContext> codec;
  Owned<AVFrame> frame{av_frame_alloc()};
  AVStream* stream = nullptr;  ///< The file owns it.
};

int Even(int length) { return length + length % 2; }

Image Padded(const Image& picture) {
  Image padded(Even(picture.width), Even(picture.height));
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) = picture.At(std::min(x, picture.width - 1), std::min(y, picture.height - 1));
    }
  }
  return padded;
}

}  // namespace

class Mp4Writer::Codecs {
 public:
  Codecs(const std::string& path, const VideoFormat& format) : _path(path), _format(format) {
    av_log_set_level(AV_LOG_FATAL);
    outcome = files::CreateFolder(std::string(files::FolderOf(path)));
    if (!outcome) return;
    AVFormatContext* file = nullptr;
    const int begun = avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
    _file.reset(file);
    if (!Check(begun, "begin")) return;
    if (!OpenPicture() || !OpenSound()) return;
    if (!Check(avio_open(&file->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), "create")) return;
    Check(avformat_write_header(file, nullptr), "write");
  }

  void AddPicture(const Image& picture, int index) {
    if (picture.width % 2 != 0 || picture.height % 2 != 0) return AddPicture(Padded(picture), index);
    AVFrame& frame = *_picture.frame;
    if (!Check(av_frame_make_writable(&frame), "encode")) return;
    const std::uint8_t* const planes[4] = {&picture.pixels.front().r};
    const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
    sws_scale(_converter.get(), planes, strides, 0, picture.height, frame.data, frame.linesize);
    frame.pts = index;
    Encode(_picture, &frame);
  }

  void AddSound(std::span<const float> samples) {
    _waitingSound.insert(_waitingSound.end(), samples.begin(), samples.end());
    while (outcome && std::ssize(_waitingSound) >= SoundBlockSize()) EncodeSoundBlock();
  }

  void Close() {
    _waitingSound.resize(SoundBlockSize());
    EncodeSoundBlock();
    Encode(_picture, nullptr);
    Encode(_sound, nullptr);
    if (outcome && Check(av_write_trailer(_file.get()), "write")) Check(avio_closep(&_file->pb), "write");
  }

  Result<> outcome;

 private:
  /// Keeps the first failure, and answers whether all is still well.
  bool Check(int code, std::string_view step) {
    if (code < 0 && outcome) {
      char reason[AV_ERROR_MAX_STRING_SIZE];
      av_strerror(code, reason, sizeof reason);
      outcome = Error{Format("Cannot {0} {1}: {2}", step, _path, static_cast<const char*>(reason))};
    }
    return static_cast<bool>(outcome);
  }

  bool Create(Track& track, const AVCodec* encoder) {
    if (!Check(encoder ? 0 : AVERROR_ENCODER_NOT_FOUND, "encode")) return false;
    track.codec.reset(avcodec_alloc_context3(encoder));
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    track.stream = avformat_new_stream(_file.get(), nullptr);
    return true;
  }

  bool Open(Track& track) {
    track.stream->time_base = track.codec->time_base;
    return Check(avcodec_open2(track.codec.get(), nullptr, nullptr), "encode") &&
           Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "encode");
  }

  bool OpenPicture() {
    if (!Create(_picture, avcodec_find_encoder(AV_CODEC_ID_H264))) return false;
    AVCodecContext& codec = *_picture.codec;
    AVFrame& frame = *_picture.frame;
    frame.width = codec.width = Even(_format.width);
    frame.height = codec.height = Even(_format.height);
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M;  // What the converter makes; players would guess another at this size.
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.time_base = {1, _format.framesPerSecond};
    codec.framerate = {_format.framesPerSecond, 1};
    codec.bit_rate = _format.bitRate;
    codec.gop_size = _format.keyFrameSeconds * _format.framesPerSecond;
    codec.max_b_frames = 0;
    codec.thread_count = kEncoderThreads;
    av_opt_set(codec.priv_data, "preset", "superfast", 0);
    _converter.reset(sws_getContext(codec.width, codec.height, AV_PIX_FMT_RGBA, codec.width, codec.height,
                                    codec.pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    return Check(_converter ? 0 : AVERROR(EINVAL), "encode") && Open(_picture) &&
           Check(av_frame_get_buffer(&frame, 0), "encode");
  }

  bool OpenSound() {
    if (!Create(_sound, avcodec_find_encoder(AV_CODEC_ID_AAC))) return false;
    AVCodecContext& codec = *_sound.codec;
    AVFrame& frame = *_sound.frame;
    frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    frame.sample_rate = codec.sample_rate = _format.sampleRate;
    av_channel_layout_default(&codec.ch_layout, _format.channels);
    av_channel_layout_default(&frame.ch_layout, _format.channels);
    codec.time_base = {1, _format.sampleRate};
    codec.bit_rate = kSoundBitRate;
    if (!Open(_sound)) return false;
    frame.nb_samples = codec.frame_size;
    frame.pts = 0;
    return Check(av_frame_get_buffer(&frame, 0), "encode");
  }

  int SoundBlockSize() const { return _sound.frame->nb_samples * _format.channels; }

  void EncodeSoundBlock() {
    AVFrame& frame = *_sound.frame;
    if (!Check(av_frame_make_writable(&frame), "encode")) return;
    for (int i = 0; i < SoundBlockSize(); ++i) {
      reinterpret_cast<float*>(frame.data[i % _format.channels])[i / _format.channels] = _waitingSound[i];
    }
    _waitingSound.erase(_waitingSound.begin(), _waitingSound.begin() + SoundBlockSize());
    Encode(_sound, &frame);
    frame.pts += frame.nb_samples;
  }

  /// Without a frame, it drains the encoder.
  void Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame), "encode");
    while (outcome) {
      const int code = avcodec_receive_packet(track.codec.get(), _packet.get());
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF || !Check(code, "encode")) return;
      if (&track == &_picture) _packet->duration = 1;
      av_packet_rescale_ts(_packet.get(), track.codec->time_base, track.stream->time_base);
      _packet->stream_index = track.stream->index;
      Check(av_interleaved_write_frame(_file.get(), _packet.get()), "write");
    }
  }

  std::string _path;
  VideoFormat _format;
  Owned<AVFormatContext> _file;
  Track _picture, _sound;
  Owned<SwsContext> _converter;
  Owned<AVPacket> _packet{av_packet_alloc()};
  std::vector<float> _waitingSound;  ///< Less than a block.
};

Mp4Writer::Mp4Writer(const std::string& path, const VideoFormat& format)
    : _codecs(std::make_unique<Codecs>(path, format)) {}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::AddPicture(const Image& picture, int frame) {
  if (_codecs->outcome) _codecs->AddPicture(picture, frame);
}

void Mp4Writer::AddSound(std::span<const float> samples) {
  if (_codecs->outcome) _codecs->AddSound(samples);
}

Result<> Mp4Writer::Close() {
  if (_codecs->outcome) _codecs->Close();
  return _codecs->outcome;
}

}  // namespace engine
