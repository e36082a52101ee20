/*
 * Sets the texts and logo of the opening, places the dogs and plays a timeline over them. Prepare
 * hides the canvas until Play shows it again. The end is noticed either by Update, which polls the
 * timeline, or by OnSkip, and both lead to OnFinished, where _isPlaying lets the callback run once
 * for each Play.
 */
#include "game/play/disc_game/disc_game_opening.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/pet/body/animal_utils.h"

namespace game {
namespace {

constexpr int kDogTexts = 5;  ///< The welcome, one for each dog, and the send-off.

}  // namespace

ENGINE_COMPONENT(DiscGameOpening);

void DiscGameOpening::Declare(engine::Fields& fields) {
  fields.Required("director", _director);
  fields.Required("canvas", _canvas);
  fields.Required("texts", _texts);
  fields.Required("title", _title);
  fields.Required("gameText", _gameText);
  fields.Required("classText", _classText);
  fields("logoImages", _logoImages);
  fields.Required("skipText", _skipText);
  fields.Required("skipButton", _skipButton);
}

std::string DiscGameOpening::PostNameStr(int sex) {
  return TextData::GetText(sex != 0 ? "AnimalNamePostText_Female" : "AnimalNamePostText_Male");
}

void DiscGameOpening::Start() { SetupSkipButton(); }

void DiscGameOpening::SetupSkipButton() { ReplaceClick(_skipButton, Bind(&DiscGameOpening::OnSkip)); }

bool DiscGameOpening::IsPlayable() const {
  const std::vector<std::string_view> names = _director->TrackNames();
  // Dogs are bound by track name, so each name must occur exactly once; a missing or doubled track
  // makes the timeline unplayable.
  return std::ranges::all_of(kTracks, [&](const Track& track) { return std::ranges::count(names, track.name) == 1; });
}

void DiscGameOpening::Prepare() { _canvas->SetActive(false); }

void DiscGameOpening::Play(int discClass, const std::vector<Param>& params, engine::Action onFinished) {
  _canvas->SetActive(true);
  _isPlaying = true;
  _onFinished = std::move(onFinished);

  for (int i = 0; i < static_cast<int>(_logoImages.size()); ++i) {
    // The list is in class order, and a class beyond its end leaves every logo off.
    if (_logoImages[i]) _logoImages[i]->SetActive(i == discClass);
  }

  for (int i = 0; i < DOG_CNT && i < static_cast<int>(params.size()); ++i) {
    const engine::Ref<engine::Node>& dog = params[i].dog;
    // A missing dog leaves its track unbound, and the others keep their own places and tracks.
    if (!dog) continue;
    // The first dog stands at z = -0.505 - 18.5 = -19.005.
    dog->SetPosition(kTracks[i].start + kLineOffset);
    dog->SetRotation(engine::Quat(1, 0, 0, 0));
    _director->Bind(kTracks[i].name, dog);
  }

  if (!_texts.empty()) _texts[0]->SetText(TextData::GetText("DiscGameOpening_Text0"));
  for (int i = 1; i <= DOG_CNT && i < static_cast<int>(_texts.size()); ++i) {
    // Text 0 is the welcome, so text i belongs to dog i - 1: text 2 introduces params[1] as number
    // 2. A dog that was not given is introduced with empty names.
    const Param dog = i - 1 < static_cast<int>(params.size()) ? params[i - 1] : Param{};
    _texts[i]->SetText(TextData::Format("DiscGameOpening_Text1", dog.owner, dog.name,
                                        AnimalUtils::PersonalText(dog.personal), PostNameStr(dog.sex), i));
  }
  if (static_cast<int>(_texts.size()) >= kDogTexts) _texts[4]->SetText(TextData::GetText("DiscGameOpening_Text2"));

  const std::string header = TextData::GetText(engine::Format("HeaderName_FrisbeeConvention_{0}", discClass));
  _title->SetText(header);
  _classText->SetText(header);
  _gameText->SetText(TextData::GetText("HeaderName_FrisbeeConvention"));
  _skipText->SetText(TextData::GetText("Button_A_Skip"));

  _director->Play();
}

void DiscGameOpening::Update() {
  if (_isPlaying && !_director->IsPlaying()) OnFinished();
}

void DiscGameOpening::OnSkip() {
  if (!_isPlaying) return;
  // The timeline is stopped first; OnFinished then clears the flag, so the next Update does not
  // finish a second time.
  _director->Stop();
  OnFinished();
}

void DiscGameOpening::OnFinished() {
  if (!_isPlaying) return;
  // Cleared before the callback, so that a call back into OnFinished returns at once.
  _isPlaying = false;
  if (_onFinished) _onFinished();
}

}  // namespace game
