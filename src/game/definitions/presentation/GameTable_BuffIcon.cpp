/*
 * Loads the buff rows and finds one by its icon; the text key and the icon id are read through the
 * calls that mark them for the content check.
 */
#include "game/definitions/presentation/GameTable_BuffIcon.h"

#include "game/definitions/loading/Sheet.h"
#include "game/definitions/presentation/GameTable_Icon.h"

void GameTable_BuffIcon::Initialize() {
  for (const SheetRow& row : Sheet::Rows("buffInfo")) {
    const auto info = New<BuffIconInfo>(row.Tid());
    info->localDesc = row.TextKey("LocalDesc");
    info->iconName = row.Id("Icon", GameTable_Icon::IsIcon);
    _tableDatas.Add(info->TId(), info);
  }
}

Ptr<BuffIconInfo> GameTable_BuffIcon::FindDataByIconName(std::string_view szIconName) const {
  // A linear scan, because the table is keyed by Tid alone.
  for (const Ptr<BuffIconInfo>& info : GetAllList()) {
    if (info->iconName == szIconName) return info;
  }
  return nullptr;
}
