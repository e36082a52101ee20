/*
 * Reads the tutorial pages and the speech balloon sequences from their data, and puts the pages
 * into the language of play. Pages keep the text of their language columns beside the chosen one,
 * so the language can be switched again without reloading. Balloons are nested: the asset holds
 * sequences, and each sequence holds its balloons.
 */
#include "game/content/params/tutorial_params.h"

#include "engine/core/fields.h"

/// Its values are too large for the names that the engine finds by itself.
template <>
struct engine::FieldCodec<game::TutorialType> {
  static void Read(game::TutorialType& type, const Json& json, FieldReader& reader) {
    constexpr std::string_view kNamesByBit[] = {"Touch",      "Brushing",  "Shop",      "Toy",         "Feather",
                                                "Walk",       "Disc",      "DiscGame",  "Training",    "Training2",
                                                "CharmPoint", "ARPet",     "ARPet2",    "Achievement", "Caretaker",
                                                "FoodShop",   "ClothShop", "RoomTheme", "InteriorShop"};
    std::vector<Enumerator> enumerators;
    // The place in the list gives the bit, as the size is read before the name is added: "Touch"
    // is 1 << 0 = 1 and "Walk", the sixth, is 1 << 5 = 32. The names must therefore keep the order
    // of the enum's bits, without gaps.
    for (const std::string_view name : kNamesByBit) enumerators.push_back({1 << enumerators.size(), name});
    type = static_cast<game::TutorialType>(detail::ReadEnumerator(json, enumerators, reader));
  }
};

namespace game {

ENGINE_DATA_ASSET(TutorialParamSO);
ENGINE_DATA_ASSET(TutorialMessageSO);

void TutorialParam::Declare(engine::Fields& f) {
  f("type", type);
  f("image", image);
  // Static, so the column names are built once and not again for every page.
  static const auto descriptionColumns = LocalizedText::ColumnsOf("description");
  descriptions.DeclareColumns(f, descriptionColumns);
  static const auto catColumns = LocalizedText::ColumnsOf("description_cat");
  catDescriptions.DeclareColumns(f, catColumns);
}

// `description` and `catDescription` are filled here and not by `Declare`, so this has to run
// after loading.
void TutorialParamSO::SwitchLanguage(TextData::Language language) {
  for (TutorialParam& page : _param) {
    page.description = page.descriptions.In(language);
    page.catDescription = page.catDescriptions.In(language);
  }
}

void TutorialMessageParam::Declare(engine::Fields& f) {
  f("textId", textId);
  f("hideText", hideText);
  f("dispArrow", dispArrow);
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pos", pos);
  f("rot", rot);
}

void TutorialMessageSOParam::Declare(engine::Fields& f) {
  f("type", type);
  f("paramList", paramList);
}

void TutorialMessageSO::Declare(engine::Fields& f) { f("_list", _list); }

}  // namespace game
