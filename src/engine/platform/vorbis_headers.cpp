#include "engine/platform/vorbis_headers.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <cstring>

namespace engine {
namespace {

constexpr int kHeaderPackets = 3;  // Identification, comments, codebooks.

/// The packets of the logical stream that begins the file.
class FirstStream {
 public:
  explicit FirstStream(ByteView file) {
    ogg_sync_init(&_sync);
    ogg_stream_init(&_stream, 0);
    char* buffer = ogg_sync_buffer(&_sync, static_cast<long>(file.size()));
    if (!buffer || file.empty()) return;
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&_sync, static_cast<long>(file.size()));
    ogg_page first;
    if (NextPage(first) && ogg_page_bos(&first)) {
      ogg_stream_reset_serialno(&_stream, ogg_page_serialno(&first));
      _isOpen = ogg_stream_pagein(&_stream, &first) == 0;
    }
  }
  FirstStream(const FirstStream&) = delete;
  long Serial() const { return _stream.serialno; }
  ~FirstStream() {
    ogg_stream_clear(&_stream);
    ogg_sync_clear(&_sync);
  }

  /// False at the end of the stream or at a gap in it.
  bool NextPacket(ogg_packet& packet) {
    while (_isOpen) {
      const int taken = ogg_stream_packetout(&_stream, &packet);
      if (taken == 1) return true;
      ogg_page page;
      _isOpen = taken == 0 && NextPage(page) && ogg_stream_pagein(&_stream, &page) == 0;
    }
    return false;
  }

 private:
  /// Skips what is not a page, or fails its checksum.
  bool NextPage(ogg_page& page) {
    int found;
    while ((found = ogg_sync_pageout(&_sync, &page)) == -1) {
    }
    return found == 1;
  }

  ogg_sync_state _sync;
  ogg_stream_state _stream;
  bool _isOpen = false;
};

/// Where the last page of the stream `serial` ends, in samples; 0 without one. Pages are sought from the end, so that
/// the audio between is never read.
std::int64_t LastGranule(ByteView file, long serial) {
  constexpr std::size_t kHeaderBytes = 27;
  constexpr std::uint8_t kCapture[] = {'O', 'g', 'g', 'S', 0};
  const auto read = [&](std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | file[at + i];
    return value;
  };
  for (std::size_t at = file.size() < kHeaderBytes ? 0 : file.size() - kHeaderBytes + 1; at-- > 0;) {
    if (std::memcmp(file.data() + at, kCapture, sizeof kCapture) != 0) continue;
    const auto granule = static_cast<std::int64_t>(read(at + 6, 8));
    const auto pageSerial = static_cast<std::int32_t>(read(at + 14, 4));
    if (pageSerial == static_cast<std::int32_t>(serial) && granule >= 0) return granule;
  }
  return 0;
}

/// What the headers describe, and a decoder made from it, released with them.
class VorbisHeaders {
 public:
  VorbisHeaders() {
    vorbis_info_init(&_info);
    vorbis_comment_init(&_comment);
  }
  VorbisHeaders(const VorbisHeaders&) = delete;
  ~VorbisHeaders() {
    if (_hasBlock) vorbis_block_clear(&_block);
    if (_hasDecoder) vorbis_dsp_clear(&_decoder);
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }

  bool Take(ogg_packet& packet) { return vorbis_synthesis_headerin(&_info, &_comment, &packet) == 0; }
  const vorbis_info& Info() const { return _info; }

  /// Whether a decoder can begin with what the headers say.
  bool CanDecode() {
    _hasDecoder = vorbis_synthesis_init(&_decoder, &_info) == 0;
    _hasBlock = _hasDecoder && vorbis_block_init(&_decoder, &_block) == 0;
    return _hasBlock;
  }

 private:
  vorbis_info _info;
  vorbis_comment _comment;
  vorbis_dsp_state _decoder;
  vorbis_block _block;
  bool _hasDecoder = false;
  bool _hasBlock = false;
};

/// Takes the three headers from the stream; false when they are not all there, or not valid.
bool TakeHeaders(FirstStream& stream, VorbisHeaders& headers) {
  for (int taken = 0; taken < kHeaderPackets; ++taken) {
    ogg_packet packet;
    if (!stream.NextPacket(packet) || !headers.Take(packet)) return false;
  }
  return true;
}

}  // namespace

std::optional<VorbisStream> ReadVorbisHeaders(ByteView file) {
  FirstStream stream(file);
  VorbisHeaders headers;
  if (!TakeHeaders(stream, headers)) return std::nullopt;
  return VorbisStream{.channels = headers.Info().channels,
                      .sampleRate = static_cast<int>(headers.Info().rate),
                      .frames = LastGranule(file, stream.Serial())};
}

bool CanDecodeVorbis(ByteView file) {
  FirstStream stream(file);
  VorbisHeaders headers;
  return TakeHeaders(stream, headers) && headers.CanDecode();
}

}  // namespace engine
