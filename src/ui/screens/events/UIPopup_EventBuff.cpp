/*
 * Lists the available stage buffs in pooled rows, one for each target actor of each stat. Refresh
 * rebuilds the list on opening and on a text change while open.
 */
#include "ui/screens/events/UIPopup_EventBuff.h"

#include "engine/ui/UI.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "ui/widgets/events/EventRows.h"

DEFINE_COMPONENT(UIPopup_EventBuff)

void UIPopup_EventBuff::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_EventBuff::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_EventBuff::OnTextSetting() {
  if (PopupState() == ePopupState::eOpen) Refresh();
}

void UIPopup_EventBuff::Refresh() {
  int rows = 0;
  _objectPool.ChangeObjectCount(0);
  for (const Ptr<StageBuffData>& buff : GameTable_StageBuff::Instance()->TableData().Values()) {
    if (!buff->IsAvailable()) continue;
    for (const Ptr<StageBuffStat>& stat : buff->Children()) {
      for (const std::string& actor : stat->targetActors) {
        // The total is not known beforehand, so the pool grows row by row; two stats with three
        // actors each give six rows.
        _objectPool.ChangeObjectCount(++rows);
        _objectPool.Item(rows - 1)->Init(*buff, *stat, actor);
      }
    }
  }
}
