/*
 * Carries out the save file work as jobs for SaveLoadUpdater: write, read, digest renewal and
 * copy. Run does the slow part and leaves its outcome in the job's fields; Invoke then logs
 * errors, updates shared state and tells the caller. In the jobs that write, an empty _errorMsg
 * stands for success. Invoke may queue a follow-up: a writer its mirror, a reader a renewer.
 */
#include "game/save/files/save_jobs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/save/files/aes_class.h"
#include "game/save/files/save_body.h"
#include "game/save/files/save_data.h"
#include "game/save/files/save_digest.h"
#include "game/save/files/save_trouble.h"
#include "game/save/save_listener.h"

namespace game {

namespace files = engine::files;

SaveDataWriter::SaveDataWriter(std::vector<engine::Bytes> blocks, std::string path, std::string mirrorPath,
                               engine::Callback<void(bool)> onSaved)
    : _bufList(std::move(blocks)),
      _filePath(std::move(path)),
      _mirrorPath(std::move(mirrorPath)),
      _onSaved(std::move(onSaved)) {}

void SaveDataWriter::Run() {
  const engine::Result<> written = SaveDigest::Write(_filePath, AESClass().Encrypt(SaveBody::Join(_bufList)));
  _errorMsg = written.Message();
  _errorCause = written.Failure().cause;
  // Called on the thread of Run, after a failed write too.
  if (SaveListener::onFileWritten) SaveListener::onFileWritten();
}

void SaveDataWriter::Invoke(SaveLoadUpdater& queue) {
  const bool saved = _errorMsg.empty();
  if (!saved) engine::LogWarning("Write SaveData Error : {0}", _errorMsg);
  saved ? SaveTrouble::Succeeded(_filePath) : SaveTrouble::Failed(_filePath, _errorCause);
  if (saved && !_mirrorPath.empty()) {
    // The empty mirror path ends the chain at the second file. _onSaved goes along uncalled, so
    // the caller hears the mirror's result, while a failed first write skips the mirror and
    // reports false at once.
    queue.Add(std::make_unique<SaveDataWriter>(std::move(_bufList), _mirrorPath, "", _onSaved));
  } else {
    _onSaved(saved);
  }
}

bool SaveDataWriter::Orphan() {
  // Only the callback is dropped; the write is still done, and a mirror queued by Invoke inherits
  // the empty callback.
  _onSaved = nullptr;
  return true;
}

SaveDataReader::SaveDataReader(std::string path, std::uint64_t limit, Parser parse, std::vector<std::string> copies,
                               engine::Callback<void(bool)> onLoaded)
    : _filePath(std::move(path)),
      _limit(limit),
      _buf2Data(std::move(parse)),
      _onLoaded(std::move(onLoaded)),
      _copies(std::move(copies)) {}

void SaveDataReader::Run() {
  // A missing file is no error: _buf stays empty, so Invoke reports false without a warning.
  if (!files::Exists(_filePath)) return;
  engine::Result<SaveDigest::CheckedFile> file = SaveDigest::ReadDespiteDigest(_filePath, _limit, &_unreadablePath);
  if (file && file->mismatched) {
    std::vector<std::string> unsealed = {_filePath};
    bool agreed = false;
    for (const std::string& copy : _copies) {
      const engine::Result<SaveDigest::CheckedFile> other = SaveDigest::ReadDespiteDigest(copy, _limit);
      // A copy settles the matter by its bytes alone. Its own digest may be absent or wrong too,
      // and then it joins the list to be renewed.
      if (!other || other->bytes != file->bytes) continue;
      agreed = true;
      if (!other->verified) unsealed.push_back(copy);
    }
    if (agreed) {
      engine::LogWarning("{0} does not match its digest, but a copy holds the same bytes: the digest is damaged",
                         _filePath);
      _stored = file->bytes;
      _unsealed = std::move(unsealed);
    } else {
      // This error has no system cause, so Invoke removes the path from _refusedReads instead of
      // entering it there.
      file = SaveDigest::Mismatch(_filePath);
    }
  }
  engine::Result<engine::Bytes> bytes = file ? AESClass().Decrypt(file->bytes) : file.Failure();
  if (bytes) _buf = std::move(*bytes);
  _errorMsg = bytes.Message();
  _errorCause = bytes.Failure().cause;
}

void SaveDataReader::Invoke(SaveLoadUpdater& queue) {
  if (!_errorMsg.empty()) engine::LogWarning("Read SaveData Error : {0}", _errorMsg);
  if (_errorCause) {
    SaveData::_refusedReads[_filePath] = {_unreadablePath.empty() ? _filePath : _unreadablePath, _errorCause};
  } else {
    SaveData::_refusedReads.erase(_filePath);
  }
  const bool parsed = _buf && _buf2Data(*_buf);
  // Before whatever the caller does next with the file, such as copying it.
  if (parsed && !_unsealed.empty()) queue.Add(std::make_unique<SaveDigestRenewer>(_unsealed, std::move(_stored)));
  _onLoaded(parsed);
}

SaveDigestRenewer::SaveDigestRenewer(std::vector<std::string> files, engine::Bytes stored)
    : _files(std::move(files)), _stored(std::move(stored)) {}

void SaveDigestRenewer::Run() {
  for (const std::string& file : _files) {
    // One failure does not stop the rest; the last message is the one that is kept.
    if (const engine::Result<> renewed = SaveDigest::Renew(file, _stored); !renewed) _errorMsg = renewed.Message();
  }
}

void SaveDigestRenewer::Invoke(SaveLoadUpdater& /*queue*/) {
  if (!_errorMsg.empty()) engine::LogWarning("Renew SaveData Digest Error : {0}", _errorMsg);
}

SaveDataCpier::SaveDataCpier(std::string source, std::string destination, engine::Callback<void(bool)> onCopied)
    : _srceFilePath(std::move(source)), _destFilePath(std::move(destination)), _onCopied(std::move(onCopied)) {}

// The bytes travel as stored, still enciphered, and are not parsed. A source without a digest may
// replace a file that is missing, damaged or likewise without one, and the destination then gains
// a digest from Write.
void SaveDataCpier::Run() {
  constexpr std::uint64_t kLimit = SaveData::USER_FILE_LIMIT;
  const engine::Result<SaveDigest::CheckedFile> source = SaveDigest::Read(_srceFilePath, kLimit);
  if (!source) {
    _errorMsg = source.Message();
  } else if (!source->verified && SaveDigest::Verifies(_destFilePath, kLimit)) {
    _errorMsg =
        engine::Format("{0} has no digest, and is not copied over {1}, which verifies", _srceFilePath, _destFilePath);
  } else {
    _errorMsg = SaveDigest::Write(_destFilePath, source->bytes).Message();
  }
}

void SaveDataCpier::Invoke(SaveLoadUpdater& /*queue*/) {
  if (!_errorMsg.empty()) engine::LogWarning("Copy SaveData Error : {0}", _errorMsg);
  _onCopied(_errorMsg.empty());
}

bool SaveDataCpier::Orphan() {
  _onCopied = nullptr;
  return true;
}

}  // namespace game
