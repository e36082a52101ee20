#pragma once

#include "game/content/item_kinds.h"
#include "game/content/master/master_record.h"

namespace game {

enum class LetterDesign : int32_t { Father, Mother, A, B };
enum class LetterFontType : int32_t { Mother, Father };

/// A letter. In its message {0} is the pet's name and {1} its personality text.
struct LoginBonusTextParam : IMasterTextParam {
  LoginBonusMessageType type = LoginBonusMessageType::Fixed;
  LetterDesign design = LetterDesign::Father;
  LetterFontType font = LetterFontType::Mother;
  LocalizedText message;

  /// Chooses the language of `Message` for every letter of `Master::LoginBonus`.
  static void SwitchLanguage(TextData::Language lang);
  const std::string& Message() const { return _message; }
  void Declare(engine::Fields& f);

 private:
  std::string _message;
};

/// One reward of a day that has fixed rewards.
struct LoginBonusParam : IMasterParam {
  using Text = LoginBonusTextParam;

  int32_t loginCount = 0;  ///< The first day is 1.
  std::string message;
  ItemType type = ItemType::Point;
  int32_t itemId = 0;
  int32_t count = 0;

  void SwitchTexts(const Text& row, TextData::Language language) { message = row.message.In(language); }
  void Declare(engine::Fields& f);
};

}  // namespace game
