/*
 * Loads the groups of trigger skills in two steps: first the groups themselves, then the skills
 * from two further sheets, which attach to a group by its id. LoadMembers serves both skill
 * sheets.
 */
#include "game/definitions/actors/GameTable_TriggerActionList.h"

#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/loading/Sheet.h"
#include "game/definitions/presentation/GameTable_Icon.h"

namespace {

// Knows only the groups added so far, so the members must load after them.
bool IsGroup(const std::string& id) { return GameTable_TriggerActionList::Instance()->TableDatas().ContainsKey(id); }

}  // namespace

void GameTable_TriggerActionList::Initialize() {
  for (const SheetRow& row : Sheet::Rows("deckBuffTriggerGroup")) {
    const auto group = New<TriggerActionGroupData>(row.Tid());
    group->TriggerType = row.Text("TriggerType");
    group->groupName = row.TextKey("GroupName");
    group->groupDesc = row.TextKey("GroupLocale");
    _tableDatas.Add(group->TId(), group);
  }
  LoadMembers("deckBuffTriggerTrigger", "CharacterTid", "TriggerLocale", &TriggerActionGroupData::triggerSkills);
  LoadMembers("deckBuffTriggerEffect", "CharacterITid", "TriggerActionLocale",
              &TriggerActionGroupData::amplifiedSkills);
}

// The sheets differ in the names of two columns and in the list they fill; the member pointer
// selects that list within whichever group a row belongs to.
void GameTable_TriggerActionList::LoadMembers(
    std::string_view sheet, const char* characterColumn, const char* textColumn,
    std::vector<Ptr<TriggerActionSkillData>> TriggerActionGroupData::*members) {
  for (const SheetRow& row : Sheet::Rows(sheet)) {
    const Ptr<TriggerActionGroupData> group = _tableDatas[row.Id("GroupId", IsGroup)];
    // A skill whose group is not found is dropped.
    if (!group) continue;
    const auto skill = New<TriggerActionSkillData>(row.Tid());
    skill->charTid = row.Id(characterColumn, GameTable_Actor::IsCharacter);
    skill->skillIcon = row.Id("SkillIcon", GameTable_Icon::IsIcon);
    skill->desc = row.TextKey(textColumn);
    ((*group).*members).push_back(skill);
  }
}
