/*
 * Records failed saves and shows them to the player. SaveDataWriter reports its result from
 * Invoke, on the main thread, and the notice polls that shared static state at each update, so
 * neither a lock nor an event links the two.
 */
#include "game/save/files/save_trouble.h"

#include <cerrno>

#include "engine/scene/node.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/files/save_data.h"

namespace game {

ENGINE_COMPONENT(SaveTroubleNotice);

SaveTrouble::Kind SaveTrouble::KindOf(const std::error_code& cause) {
  const int error = cause.value();
  // Other causes, an empty one included, count as FolderNotWritable.
  return error == ENOSPC || error == EDQUOT ? Kind::DiskFull : Kind::FolderNotWritable;
}

std::string SaveTrouble::MessageOf(Kind kind) {
  if (kind == Kind::None) return {};
  const char* id = kind == Kind::DiskFull ? "Save_Failed_DiskFull" : "Save_Failed_NotWritable";
  return TextData::Format(id, SaveData::GetDataDirectoryPath());
}

void SaveTrouble::Failed(const std::string& path, const std::error_code& cause) {
  _failing.insert(path);
  _kind = KindOf(cause);
  ++_failures;
}

// _kind keeps its old value; Current ignores it once the set is empty.
void SaveTrouble::Succeeded(const std::string& path) { _failing.erase(path); }

void SaveTroubleNotice::Declare(engine::Fields& fields) {
  fields.Required("message", _message);
  fields.Required("closeButton", _closeButton);
}

void SaveTroubleNotice::Start() {
  AnimationUtil::ChangeFadeAnim(GetNode(), FadeAnimStates::Init);
  _closeButton->onClick.Add(Bind([this] { Show(false); }));
}

void SaveTroubleNotice::Update() {
  const SaveTrouble::Kind kind = SaveTrouble::Current();
  const int failures = SaveTrouble::Failures();
  if (kind == SaveTrouble::Kind::None) {
    Show(false);  // What it said is no longer true.
  } else if (!_shown && failures != _toldFailures) {
    _message->SetText(SaveTrouble::MessageOf(kind));
    Show(true);
  } else if (_shown && kind != _kind) {
    _message->SetText(SaveTrouble::MessageOf(kind));
  }
  _kind = kind;
  // Taken while the notice is open as well, so failures from that time do not reopen it: closed
  // after 2 failures, it returns at the third.
  _toldFailures = failures;
}

void SaveTroubleNotice::Show(bool shown) {
  // Update calls this each time nothing is wrong, so only a real change may animate and play a
  // sound.
  if (std::exchange(_shown, shown) == shown) return;
  AnimationUtil::ChangeFadeAnim(GetNode(), shown ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  Audio::PlaySE(shown ? Audio::SystemSE().openWarning : Audio::SystemSE().closeDialog);
}

}  // namespace game
