/*
 * Encodes pictures and sound into an MP4 file through FFmpeg, as H.264 and AAC. A picture is
 * converted to the video's planar colours, gets the overlay blended in there and goes to its
 * encoder at once, while sound gathers until it fills a block of the size that its encoder asks
 * for. The first failure sticks in `outcome`: later calls then do nothing, and closing returns it.
 * Closing also drains both encoders and writes the trailer, which completes the file.
 */
#include "engine/render/mp4_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>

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
    // Freeing the context does not close its output, so that comes first. After a regular `Close`
    // the pointer is already null and this does nothing.
    avio_closep(&file->pb);
    avformat_free_context(file);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// One stream of the file with its encoder. The single frame is filled again for each picture or
// block of sound.
struct Track {
  Owned<AVCodecContext> codec;
  Owned<AVFrame> frame{av_frame_alloc()};
  AVStream* stream = nullptr;  ///< The file owns it.
};

// The video stores one colour sample for every two by two pixels, so its sides must be even: 5
// becomes 6, and 6 stays.
int Even(int length) { return length + length % 2; }

Image Padded(const Image& picture) {
  Image padded(Even(picture.width), Even(picture.height));
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      // The added column or row repeats the last one: in a picture 5 wide, column 5 copies column
      // 4.
      padded.At(x, y) = picture.At(std::min(x, picture.width - 1), std::min(y, picture.height - 1));
    }
  }
  return padded;
}

/// How pictures become the video's: the converter's colours are the ones that the video's header names.
constexpr int kConversion = SWS_BILINEAR;

/// A mark laid over each picture in the video's own colours, which are those of the picture less the mark's alpha,
/// plus the mark's colour: the very sum that blending it over the picture would convert to. Only the rectangle round
/// its visible pixels is kept, on even rows and columns, where a block of colour begins.
class Overlay {
 public:
  Overlay() = default;

  Overlay(const Image& mark, int width, int height) {
    // The box starts inside out, with right and bottom exclusive, so a mark without a visible
    // pixel is recognised by right not exceeding left.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < std::min(mark.height, height); ++y) {
      for (int x = 0; x < std::min(mark.width, width); ++x) {
        if (mark.At(x, y).a == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    if (right <= left) return;
    // A margin, as the converter's filter reaches a little beyond a block.
    constexpr int kMargin = 4;
    // Clearing the lowest bit rounds down to even. For visible columns 11 to 20 in a video 100
    // wide, the left edge is 7 rounded to 6, and the width is 25 - 6 + 1 = 20.
    _left = std::max(left - kMargin, 0) & ~1;
    _top = std::max(top - kMargin, 0) & ~1;
    _width = (std::min(right + kMargin, width) - _left + 1) & ~1;
    _height = (std::min(bottom + kMargin, height) - _top + 1) & ~1;
    _width = std::min(_width, (width - _left) & ~1);
    _height = std::min(_height, (height - _top) & ~1);
    if (_width <= 0 || _height <= 0) return;

    Image part(_width, _height);
    part.Paste(mark, -_left, -_top);
    const Owned<SwsContext> converter{sws_getContext(_width, _height, AV_PIX_FMT_RGBA, _width, _height,
                                                     AV_PIX_FMT_YUV420P, kConversion, nullptr, nullptr, nullptr)};
    if (!converter) return;
    _planes[0].resize(static_cast<std::size_t>(_width) * _height);
    // Each colour plane has half the width and half the height, hence a quarter of the luma
    // plane's samples.
    for (int plane : {1, 2}) _planes[plane].resize(_planes[0].size() / 4);
    std::uint8_t* const planes[3] = {_planes[0].data(), _planes[1].data(), _planes[2].data()};
    const int strides[3] = {_width, _width / 2, _width / 2};
    // Packed RGBA fills a single plane, so only the first pointer is set and the others stay null.
    const std::uint8_t* const source[4] = {&part.pixels.front().r};
    const int sourceStrides[4] = {_width * static_cast<int>(sizeof(Pixel))};
    sws_scale(converter.get(), source, sourceStrides, 0, _height, planes, strides);
    // The alpha and the mark are stored last, so an early return above leaves them empty, which
    // both `LayOver` methods take as nothing to draw.
    _alpha.resize(part.pixels.size());
    std::ranges::transform(part.pixels, _alpha.begin(), [](const Pixel& pixel) { return pixel.a; });
    _mark = std::move(part);
  }

  /// Over a straight picture of the video's size, as blending it there would.
  void LayOver(Image& picture) const {
    if (_mark.pixels.empty()) return;
    const auto blend = [](std::uint8_t& picture, std::uint8_t mark, int alpha) {
      // The mark is already multiplied by its alpha, so only the picture is scaled, with 127 added
      // for rounding. A picture value of 200 under a mark of 50 with alpha 128 gives 50 + 100 =
      // 150.
      picture = static_cast<std::uint8_t>(std::min(mark + (picture * (255 - alpha) + 127) / 255, 255));
    };
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) {
        const Pixel& mark = _mark.At(x, y);
        if (mark.a == 0) continue;
        Pixel& under = picture.At(_left + x, _top + y);
        blend(under.r, mark.r, mark.a);
        blend(under.g, mark.g, mark.a);
        blend(under.b, mark.b, mark.a);
        // Alpha goes by the same sum, so an opaque picture stays at 255.
        blend(under.a, mark.a, mark.a);
      }
    }
  }

  void LayOver(AVFrame& frame) const {
    if (_alpha.empty()) return;
    // What the picture keeps of itself is measured from black, which is luma 16 and chroma 128 in the video.
    const auto blend = [](std::uint8_t& picture, std::uint8_t mark, int alpha, int black) {
      // The mark's planes already contain the black level, so only the distance from it is scaled.
      // Division truncates towards zero, and the rounding term must follow the sign: a chroma of
      // 100 under a clear mark gives -28 and returns to 100, while a positive term would make it
      // 101.
      const int kept = (picture - black) * (255 - alpha);
      picture = static_cast<std::uint8_t>(std::clamp(mark + (kept + (kept < 0 ? -127 : 127)) / 255, 0, 255));
    };
    for (int y = 0; y < _height; ++y) {
      // Rows are found by the frame's line size, which may exceed the width because of padding.
      std::uint8_t* luma = frame.data[0] + static_cast<std::ptrdiff_t>(_top + y) * frame.linesize[0] + _left;
      for (int x = 0; x < _width; ++x) blend(luma[x], _planes[0][y * _width + x], _alpha[y * _width + x], 16);
    }
    for (int y = 0; y < _height / 2; ++y) {
      for (int x = 0; x < _width / 2; ++x) {
        // A colour sample covers four pixels, so it takes their mean alpha, rounded: 255, 255, 0
        // and 0 give 128. The even width and height keep these four inside the rectangle.
        const auto at = [&](int dx, int dy) { return _alpha[(2 * y + dy) * _width + 2 * x + dx]; };
        const int alpha = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        for (int plane : {1, 2}) {
          // Halving the left and top edges is exact because the constructor made them even.
          std::uint8_t& chroma =
              frame.data[plane][static_cast<std::ptrdiff_t>(_top / 2 + y) * frame.linesize[plane] + _left / 2 + x];
          blend(chroma, _planes[plane][y * (_width / 2) + x], alpha, 128);
        }
      }
    }
  }

 private:
  int _left = 0, _top = 0, _width = 0, _height = 0;
  std::array<std::vector<std::uint8_t>, 3> _planes;  ///< Its colour, premultiplied, as the video's planes hold it.
  std::vector<std::uint8_t> _alpha;
  Image _mark;  ///< Its colour, premultiplied, as it was given.
};

}  // namespace

// Holds all FFmpeg state behind the public class. Steps that can fail go through `Check`, and
// callers go on only while `outcome` is good.
class Mp4Writer::Codecs {
 public:
  Codecs(const std::string& path, const VideoFormat& format) : _path(path), _format(format) {
    av_log_set_level(AV_LOG_FATAL);
    outcome = files::CreateFolder(std::string(files::FolderOf(path)));
    if (!outcome) return;
    AVFormatContext* file = nullptr;
    const int begun = avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
    // Taken into ownership before the result is checked, so that every later return releases it.
    _file.reset(file);
    if (!Check(begun, "begin")) return;
    // Both encoders open before the file is created, so a failure here leaves no file behind. The
    // header comes last, as it describes both streams.
    if (!OpenPicture() || !OpenSound()) return;
    // The explicit protocol keeps a colon within the path from being read as a protocol name.
    if (!Check(avio_open(&file->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), "create")) return;
    Check(avformat_write_header(file, nullptr), "write");
  }

  void AddPicture(const Image& picture, int index) {
    const bool isWhole = picture.width == _format.width && picture.height == _format.height;
    // A picture of the video's exact odd size is padded by a pixel instead of being stretched. The
    // padded one no longer matches the format, so the second call does not pad again.
    if (isWhole && (picture.width % 2 != 0 || picture.height % 2 != 0)) return AddPicture(Padded(picture), index);
    AVFrame& frame = *_picture.frame;
    // The encoder may still hold the previous picture's buffer. This gives the frame a buffer of
    // its own before it is overwritten.
    if (!Check(av_frame_make_writable(&frame), "encode")) return;
    // The same converter while the size stays; a smaller picture is brought up to the video's as it is converted.
    _converter.reset(sws_getCachedContext(_converter.release(), picture.width, picture.height, AV_PIX_FMT_RGBA,
                                          frame.width, frame.height, AV_PIX_FMT_YUV420P, kConversion, nullptr, nullptr,
                                          nullptr));
    // The converter reports failure by null alone, so an error code is supplied for the message.
    if (!Check(_converter ? 0 : AVERROR(EINVAL), "encode")) return;
    const std::uint8_t* const planes[4] = {&picture.pixels.front().r};
    const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
    sws_scale(_converter.get(), planes, strides, 0, picture.height, frame.data, frame.linesize);
    _overlay.LayOver(frame);
    // Time is counted in pictures: at 30 a second, index 45 is shown at 1.5 seconds. Indices must
    // rise from one picture to the next.
    frame.pts = index;
    Encode(_picture, &frame);
  }

  // Uses the frame's even size and not the requested one, because the mark is blended into the
  // converted frame.
  void SetOverlay(const Image& overlay) { _overlay = Overlay(overlay, _picture.frame->width, _picture.frame->height); }

  // Repeats the scaling and the overlay in RGBA, without touching the encoder. If no scaler can be
  // made the result is an empty image, and `outcome` stays as it was.
  Image AsShown(const Image& picture) const {
    const int width = _picture.frame->width, height = _picture.frame->height;
    Image shown(width, height);
    if (picture.width == width && picture.height == height) {
      shown.pixels = picture.pixels;
    } else {
      const Owned<SwsContext> scaler{sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, width, height,
                                                    AV_PIX_FMT_RGBA, kConversion, nullptr, nullptr, nullptr)};
      if (!scaler) return {};
      const std::uint8_t* const source[4] = {&picture.pixels.front().r};
      const int sourceStrides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
      std::uint8_t* const planes[4] = {&shown.pixels.front().r};
      const int strides[4] = {width * static_cast<int>(sizeof(Pixel))};
      sws_scale(scaler.get(), source, sourceStrides, 0, picture.height, planes, strides);
    }
    _overlay.LayOver(shown);
    return shown;
  }

  void AddSound(std::span<const float> samples) {
    // Samples are interleaved by channel. With blocks of 1024 samples for two channels, 5000
    // values make two blocks of 2048 and leave 904 waiting.
    _waitingSound.insert(_waitingSound.end(), samples.begin(), samples.end());
    while (outcome && std::ssize(_waitingSound) >= SoundBlockSize()) EncodeSoundBlock();
  }

  void Close() {
    // Less than a block is waiting, so this only ever adds silence. With nothing waiting, a whole
    // block of silence is written.
    _waitingSound.resize(SoundBlockSize());
    EncodeSoundBlock();
    // Both encoders must give up their last packets before the trailer is written. Once drained
    // they accept no more input, so nothing can be added afterwards.
    Encode(_picture, nullptr);
    Encode(_sound, nullptr);
    // Closing flushes what is still buffered, so its result counts as part of the writing.
    if (outcome && Check(av_write_trailer(_file.get()), "write")) Check(avio_closep(&_file->pb), "write");
  }

  Result<> outcome;

 private:
  /// Keeps the first failure, and answers whether all is still well.
  bool Check(int code, std::string_view step) {
    // Later errors are often consequences of the first, so they do not replace it.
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
    // MP4 keeps the codec's parameters in the file's header instead of repeating them in the
    // stream. The encoder has to know this before it is opened.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    track.stream = avformat_new_stream(_file.get(), nullptr);
    return true;
  }

  bool Open(Track& track) {
    // This is only a wish: the muxer may choose another time base when it writes the header, which
    // is why `Encode` rescales its packets.
    track.stream->time_base = track.codec->time_base;
    // The parameters are copied after opening, since the encoder produces its header data only
    // then.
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
    // The distance between key frames is counted in pictures: 2 seconds at 30 a second make 60.
    codec.gop_size = _format.keyFrameSeconds * _format.framesPerSecond;
    // Without B-frames, packets leave the encoder in the order in which the pictures are shown.
    codec.max_b_frames = 0;
    codec.thread_count = kEncoderThreads;
    // The result is ignored, so an encoder that lacks this option carries on with its own
    // settings.
    av_opt_set(codec.priv_data, "preset", "superfast", 0);
    // The frame's buffer is laid out from the size and format set above.
    return Open(_picture) && Check(av_frame_get_buffer(&frame, 0), "encode");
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
    // The encoder decides its block size when it is opened, so the frame can be sized only now.
    frame.nb_samples = codec.frame_size;
    frame.pts = 0;
    return Check(av_frame_get_buffer(&frame, 0), "encode");
  }

  // Counts values over all channels, as they lie in `_waitingSound`.
  int SoundBlockSize() const { return _sound.frame->nb_samples * _format.channels; }

  void EncodeSoundBlock() {
    AVFrame& frame = *_sound.frame;
    if (!Check(av_frame_make_writable(&frame), "encode")) return;
    for (int i = 0; i < SoundBlockSize(); ++i) {
      // The encoder wants one plane per channel, so the values are dealt out in turn: with two
      // channels, value 5 becomes sample 2 of channel 1.
      reinterpret_cast<float*>(frame.data[i % _format.channels])[i / _format.channels] = _waitingSound[i];
    }
    _waitingSound.erase(_waitingSound.begin(), _waitingSound.begin() + SoundBlockSize());
    Encode(_sound, &frame);
    // Sound time is counted in samples per channel, the unit of the time base chosen in
    // `OpenSound`.
    frame.pts += frame.nb_samples;
  }

  /// Without a frame, it drains the encoder.
  void Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame), "encode");
    while (outcome) {
      const int code = avcodec_receive_packet(track.codec.get(), _packet.get());
      // Wanting more input and being fully drained are the normal ends of this loop, so they are
      // tested before `Check` could record them as failures.
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF || !Check(code, "encode")) return;
      // One picture in the encoder's time base, so it has to be set before the rescaling below
      // converts it.
      if (&track == &_picture) _packet->duration = 1;
      av_packet_rescale_ts(_packet.get(), track.codec->time_base, track.stream->time_base);
      _packet->stream_index = track.stream->index;
      // Takes over the packet's contents and leaves it blank, so the same packet serves the next
      // round. It also orders the two tracks by time.
      Check(av_interleaved_write_frame(_file.get(), _packet.get()), "write");
    }
  }

  std::string _path;
  VideoFormat _format;
  Owned<AVFormatContext> _file;
  Track _picture, _sound;
  Owned<SwsContext> _converter;
  Overlay _overlay;
  Owned<AVPacket> _packet{av_packet_alloc()};
  std::vector<float> _waitingSound;  ///< Less than a block.
};

Mp4Writer::Mp4Writer(const std::string& path, const VideoFormat& format)
    : _codecs(std::make_unique<Codecs>(path, format)) {}

// Defined here because destroying the pointer needs the complete `Codecs`. A writer destroyed
// without `Close` releases everything but writes no trailer.
Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::AddPicture(const Image& picture, int frame) {
  if (_codecs->outcome) _codecs->AddPicture(picture, frame);
}

void Mp4Writer::SetOverlay(const Image& overlay) {
  if (_codecs->outcome) _codecs->SetOverlay(overlay);
}

Image Mp4Writer::AsShown(const Image& picture) const {
  // An empty picture is turned away here, as the scaling takes the address of its first pixel.
  return _codecs->outcome && !picture.pixels.empty() ? _codecs->AsShown(picture) : Image{};
}

void Mp4Writer::AddSound(std::span<const float> samples) {
  if (_codecs->outcome) _codecs->AddSound(samples);
}

Result<> Mp4Writer::Close() {
  // After an earlier failure nothing more is written, and that failure is what the caller gets.
  if (_codecs->outcome) _codecs->Close();
  return _codecs->outcome;
}

}  // namespace engine
