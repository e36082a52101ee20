/*
 * Checks notice, tutorial and achievement content for mistakes that would otherwise show only in
 * play. The first two checks look texts up through FindText, and the third holds a source table
 * against a baked template. Refuse throws, so a check ends at its first fault and names any
 * further ones only in a later bake.
 */
#include <algorithm>

#include "bake/pipeline/checks.h"
#include "bake/tables/csv.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "game/content/params/tutorial_params.h"
#include "game/foundation/text/text_param.h"
#include "game/progress/achievements/ui_achievement.h"

namespace bake {
namespace {

/// Null for an id that has no text.
const game::TextParam* FindText(const Content& content, const std::string& id) {
  const auto& texts = content.Load<game::TextParamSO>("text_param", "TextParam")->Params();
  const auto found = std::ranges::find(texts, id, &game::TextParam::id);
  return found == texts.end() ? nullptr : &*found;
}

}  // namespace

BAKE_CHECK(NoticeVersions) {
  for (const char* id : {"TermsOfServiceVersion", "PrivacyPolicyVersion"}) {
    const game::TextParam* text = FindText(content, id);
    // The null test has to come first, since the others read the text. "3" in both languages
    // passes; "3" in one and "4" in the other is refused.
    if (!text || text->en != text->jp || !engine::ParseInt(text->en))
      Refuse("the text {0} must be one whole number in both languages", id);
  }
}

BAKE_CHECK(TutorialBalloons) {
  for (const auto& sequence : content.Load<game::TutorialMessageSO>("tutorial_message", "TutorialMessage")->_list) {
    const std::string_view name = engine::EnumName(sequence.type);
    for (const game::TutorialMessageParam& balloon : sequence.paramList) {
      // With its text hidden, a balloon has only the arrow to show, and its id is not looked up.
      // Otherwise the id must exist, whether or not there is an arrow.
      if (balloon.hideText ? !balloon.dispArrow : !FindText(content, balloon.textId)) {
        Refuse("TutorialMessage.data.json: a balloon of {0} would show nothing (textId \"{1}\")", name, balloon.textId);
      }
    }
    if (sequence.type == game::TutorialMessageType::FirstTouch && sequence.paramList.size() < 2) {
      Refuse("TutorialMessage.data.json: {0} needs two balloons, or the menu stays deaf for ever", name);
    }
  }
}

BAKE_CHECK(AchievementIcons) {
  const auto book =
      content.Load<engine::Template>("ui_achievement", "UIAchievement")->Root().Get<game::UIAchievementParam>();
  const CsvTable table = CsvTable::Read(sources, "assets/tables/master/AchievementParam.csv");
  for (const CsvTable::Row& row : table.Rows()) {
    const std::string& name = table.Cell(row, "icon");
    // The cell must equal the name of the icon's node exactly, upper and lower case included.
    if (std::ranges::none_of(book->iconOrgs, [&](const auto& icon) { return icon->GetNode().Name() == name; })) {
      Refuse("{0}: the achievement book has no icon called {1}", table.Where(row), name);
    }
  }
}

}  // namespace bake
