/*
 * Reads the fieldBuff sheet into bonus records, each with a level, a description key and five
 * stats, and files them by row id.
 */
#include "game/definitions/actors/GameTable_FieldGuideBonusStatList.h"

#include "game/definitions/loading/Sheet.h"

void GameTable_FieldGuideBonusStatList::Initialize() {
  for (const SheetRow& row : Sheet::Rows("fieldBuff")) {
    const auto bonus = New<FieldGuideBonusStatData>(row.Tid());
    bonus->levelValue = row.Int("Character_Level_Value");
    bonus->descKey = row.TextKey("Character_Bonus_Desc");
    // Column numbers start at 1, so stats[0] comes from StatType_01 and StatValue_01.
    for (int n = 1; FieldGuideBonusStatItem & stat : bonus->stats) {
      stat.skillType = row.Enum(Numbered("StatType_0{0}", n), eActorStatParam::Max);
      stat.skillValue = row.Float(Numbered("StatValue_0{0}", n));
      ++n;
    }
    _tableDatas.Add(bonus->TId(), bonus);
  }
}
