/*
 * Looks up the title key of a mission tab: battle pass categories share one, and MAX gives empty
 * text.
 */
#include "game/definitions/enums/MissionEnums.h"

#include "game/definitions/enums/EnumLookup.h"

std::string eMissionCategory::GetLocalizeString(e eType) {
  if (eType >= BATTLEPASSDAY && eType <= BATTLEPASSSEOSON) return "Mission_Pop_Pass_Tap_Title";
  return EnumLookup::TextAt(
      eType, {"Mission_Pop_Day_Tab_Title", "Mission_Pop_Week_Tab_Title", "Mission_Pop_Achi_Tab_Title", "UI_Quest"});
}
