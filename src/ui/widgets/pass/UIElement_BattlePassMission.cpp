/*
 * Fills the missions page of a battle pass for one tab at a time and handles taps on its rows.
 * Init only stores the pass and prepares the row pool; the rows are drawn by RefreshByTab, which
 * the tab buttons, OnEnable and the reply to a claim all reach. It joins the table's missions with
 * the player's records, sorts them, and binds pooled rows by index. A tap then reads the mission
 * back from the row itself.
 */
#include "ui/widgets/pass/UIElement_BattlePassMission.h"

#include "base/Sort.h"
#include "game/Shortcuts.h"
#include "game/content/missions/BattlePassData.h"
#include "game/content/missions/GameTable_Mission.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/MissionRecords.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/quests/UIList_Quest.h"

DEFINE_COMPONENT(UIElement_BattlePassMission)

using namespace Drawing;

void UIElement_BattlePassMission::Describe(Fields& f) {
  FIELDS(f, _button_Tag, _contentRoot_DAW, _contentInstance_DAW);
  METHODS(f, OnClickDaily, OnClickWeekly, OnClickSeason);
}

void UIElement_BattlePassMission::OnWake() {
  const Callback<> clicks[] = {{this, &UIElement_BattlePassMission::OnClickDaily},
                               {this, &UIElement_BattlePassMission::OnClickWeekly},
                               {this, &UIElement_BattlePassMission::OnClickSeason}};
  // Binds by position: daily, weekly, season. Fewer buttons are fine, and extra ones get no
  // handler.
  for (int i = 0; i < std::min<int>(std::ssize(_button_Tag), std::size(clicks)); ++i) {
    Qv::UIUtils::SafeAddClickEvent(_button_Tag[i], clicks[i]);
  }
}

void UIElement_BattlePassMission::Init(Ptr<BattlePassData> pPass) {
  _battlePassData = pPass;
  _objectPool_DAW.Init(_contentInstance_DAW, _contentRoot_DAW);
}

void UIElement_BattlePassMission::OnEnable() {
  if (_battlePassData) RefreshByTab(_missionTabState);
}

void UIElement_BattlePassMission::SetTab(eBattlePassMissiontype::e eTab) { RefreshByTab(eTab); }

void UIElement_BattlePassMission::RefreshByTab(eBattlePassMissiontype::e eTab) {
  _missionTabState = eTab;
  // The tab's enum value doubles as the button index, so the buttons must stand in enum order. The
  // current tab's button is disabled.
  for (int i = 0; i < std::ssize(_button_Tag); ++i) SafeSetInteractable(_button_Tag[i], i != eTab);
  // Without a pass the tab is still remembered, so OnEnable can fill it after Init.
  if (!_battlePassData) return;

  // Missions and their progress belong to the level that the player is on.
  const Ptr<BattlePassData> level = _battlePassData->ProgressLevelPass();
  const auto missions = level->GetMissions(eTab);
  const auto entries = UserDataManager::MyUserData()->GetBattlePassMission(std::string(level->TId()), eTab);
  std::vector<MissionStruct> shown;
  for (const auto& mission : missions) {
    MissionStruct row{.tid = std::string(mission->GetMissionTid())};
    // A mission without a record keeps the defaults: progress 0 and not received.
    if (const auto entry = FindRecord(entries, &ServerData_MissionData_RewardTypeBOOL::aid, row.tid)) {
      row.progress = entry->progress;
      row.recieve = entry->rewarded;
    }
    // Used for sorting only and not capped: 12 of 10 gives 1.2 and ranks above 10 of 10. A target
    // of zero counts as 0 and avoids the division.
    row.percentage = mission->targetValue > 0 ? static_cast<float>(row.progress) / mission->targetValue : 0;
    shown.push_back(row);
  }
  // Suppose A is 10/10 and claimed, B 3/10 and C 10/10 unclaimed: the order becomes C, B, A. Equal
  // rows keep the table's order.
  StableSort(shown, [](const MissionStruct& a, const MissionStruct& b) {
    if (a.recieve != b.recieve) return !a.recieve;
    return a.percentage > b.percentage;
  });

  _objectPool_DAW.ChangeObjectCount(std::ssize(shown));
  for (int i = 0; i < std::ssize(shown); ++i) {
    // Sorting broke the index match with missions, so the mission is found again by id. It is
    // there, since the ids in shown were copied from missions.
    const auto mission = std::ranges::find(missions, std::string_view(shown[i].tid), &IMissionTableData::GetMissionTid);
    const Ref<UIList_Quest> row = _objectPool_DAW.Item(i);
    row->SetData(*mission, shown[i].progress, shown[i].recieve, i + 1);
    if (const Ref<Button> button = row->GetButton()) {
      // Rows are reused, so without clearing, a tap would also run the handlers added by earlier
      // refreshes.
      button->onClick.Clear();
      button->onClick.Add(this, [this, i] { OnClickListItem(i); });
    }
  }
  RedDotManager::onRedDotChanged();
}

void UIElement_BattlePassMission::OnClickListItem(int nRow) {
  const Ref<UIList_Quest> row = _objectPool_DAW.Item(nRow);
  const Ptr<MissionTableData_BattlePass> mission = row->BattlePassData();
  if (!mission) return;
  switch (row->ButtonState()) {
    case UIList_Quest::eButtonState::Move: {
      const auto kind = GameTable_Mission::Instance()->FindMissionData(mission->missionID);
      if (kind) Qv::Utils::MissionLocationUIOpen(kind->locationType);
      break;
    }
    case UIList_Quest::eButtonState::RewardOn: {
      // Captured now because the tab may change before the reply; the reply then shows the tab
      // that the claim was made on.
      const eBattlePassMissiontype::e tab = _missionTabState;
      UserDataManager::MyUserData()->RequestRewardBattlePass(tab, mission->battlePassTid,
                                                             std::string(mission->GetMissionTid()),
                                                             {this, [this, tab] { RefreshByTab(tab); }});
      break;
    }
    default: break;
  }
}
