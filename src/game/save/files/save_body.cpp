/*
 * Frames blocks behind a version header, and reads that header back before any record, because
 * records are parsed according to the version.
 */
#include "game/save/files/save_body.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/save/files/save_data.h"
#include "game/save/records/save_header.h"

namespace game {

engine::Bytes SaveBody::Join(const std::vector<engine::Bytes>& blocks) {
  DataStream stream;
  stream.WriteBlock(SaveHeader{.version = SaveData::SAVE_DATA_VERSION}.GetBytes());
  for (const engine::Bytes& block : blocks) stream.WriteBlock(block);
  return stream.ToArray();
}

SaveBody::SaveBody(engine::ByteView body) : _stream(body) {
  SaveHeader header;
  ReadNext(header);
  _version = header.version;
}

bool SaveBody::HasKnownVersion() const {
  return _version == SaveDataVersionDifference::SAVE_DATA_VERSION_0x21010800 ||
         _version == SaveDataVersionDifference::SAVE_DATA_VERSION_0x21040800;
}

// ReadLast calls this after filling its records, so they have already changed when it throws.
void SaveBody::ExpectEnd() const {
  if (_stream.Remaining() != 0)
    throw FormatError(engine::Format("{0} bytes follow the last block", _stream.Remaining()));
}

void SaveBody::ReportMoved(int moved) const {
  engine::LogWarning("{0} values of block {1} lay beyond what play can reach, and were brought within it", moved,
                     _blockIndex);
}

Block SaveBody::NextBlock() {
  // Counting starts at -1, so the header is block 0 and the first record block 1. It moves before
  // the read, so a block that fails is the one BlockIndex names.
  ++_blockIndex;
  return _stream.ReadBlock();
}

}  // namespace game
