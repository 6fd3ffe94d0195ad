/*
 * Draws the daily dungeons as one pooled row for each group from the stage table, with the group's
 * rounds inside the row. Refresh does all the drawing and runs on enable, on open, on a text
 * change and when a tab turns on. The rules panel lies over the list, and both Refresh and
 * ClosePopup deal with it first. Challenge music starts once the popup has opened and stops once
 * it has closed.
 */
#include "ui/screens/stage/challenge/UIPopup_Challenge_Daily.h"

#include "battle/modes/LobbyBGMManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameConstants.h"
#include "net/NetworkManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ChallengeRows.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Challenge_Daily)

void UIPopup_Challenge_Daily::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _listRoot, _listInstance, _panel_Detail, _button_Detail_Open, _button_Detail_Close);
  OPTIONAL_FIELDS(f, _dayToggles, _curMissionName, _leastTime, _subject, _text_Detail_Subject, _text_Detail_Desc,
                  _img_toggle_tap_selectable, _img_toggle_tap_unselectable);
  METHODS(f, OnToggleChanged);
}

void UIPopup_Challenge_Daily::OnAwake() {
  Base::OnAwake();
  // Refresh takes its rows from this pool, so the pool must be set up before the first OnEnable or
  // OnOpen.
  _objectPool.Init(_listInstance, _listRoot);
  _button_Detail_Open->onClick.Add(this, [this] { PanelDetailOnOff(true); });
  _button_Detail_Close->onClick.Add(this, [this] { PanelDetailOnOff(false); });
}

void UIPopup_Challenge_Daily::OnEnable() {
  Base::OnEnable();
  Refresh();
}

void UIPopup_Challenge_Daily::OnOpen() {
  Base::OnOpen();
  bIsWeekend = IsWeekendMode();
  Refresh();
}

void UIPopup_Challenge_Daily::OnOpenComplete() {
  Base::OnOpenComplete();
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Challenge);
}

void UIPopup_Challenge_Daily::OnCloseComplete() {
  Base::OnCloseComplete();
  LobbyBGMManager::Instance()->StopBGM();
}

eWeekType::e UIPopup_Challenge_Daily::GetCurrentWeekType() {
  return NetworkManager::GetCurrentWeekType(eContentType::DailyDungeon);
}

bool UIPopup_Challenge_Daily::IsWeekendMode() {
  // With the constant set, the week type is not asked for at all.
  return GameConstants::DAILY_DUNGEON_ALWAYS_OPEN || eWeekType::IsWeekend(GetCurrentWeekType());
}

void UIPopup_Challenge_Daily::OnToggleChanged(bool bOn) {
  if (bOn) Refresh();
}

void UIPopup_Challenge_Daily::PanelDetailOnOff(bool bOn) { SafeActive(_panel_Detail, bOn); }

void UIPopup_Challenge_Daily::Refresh() {
  // Any redraw also hides the rules, even one that a text change sets off.
  PanelDetailOnOff(false);
  const auto& groups = GameTable_Stage::Instance()->DailyDungeonStages();
  _objectPool.ChangeObjectCount(static_cast<int>(groups.size()));
  for (size_t group = 0; group < groups.size(); ++group) {
    const Ref<UIList_SubStage_Daily> row = _objectPool.Item(static_cast<int>(group));
    const auto& rounds = groups.at(group);
    // The row's own pool must have a place for each round before Init fills it by index: a group
    // of 4 rounds gets Init with 0 to 3.
    row->StagePoolSet(static_cast<int>(rounds.size()));
    for (size_t round = 0; round < rounds.size(); ++round) row->Init(rounds.at(round), static_cast<int>(round));
  }
}

void UIPopup_Challenge_Daily::ClosePopup() {
  // The call that hides the rules stops here, so closing the popup itself takes a second call.
  if (_panel_Detail && _panel_Detail->IsActiveSelf()) return PanelDetailOnOff(false);
  Base::ClosePopup();
}
