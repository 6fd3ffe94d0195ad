/*
 * Fills one row of the raid list from a stage's table data and leads its two buttons to the
 * waiting room. Init stores the raid and stage first, because the drop slots, the level block and
 * the later clicks all read them from the members. Both buttons end in OpenWaitingRoom, which
 * checks the inventory before it opens the popup.
 */
#include "ui/widgets/stages/UIElement_RaidInfo.h"

#include "base/Format.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "net/eServerResult.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIElement_RaidInfo)

void UIElement_RaidInfo::Describe(Fields& f) {
  FIELDS(f, m_raidBossIllust, m_raidName, m_raidOverall, m_raidRewardGold, m_raidRewardExp, m_raidClearImg, m_block,
         m_OpenLevel, m_joinBtn, m_createRoomBtn);
  OPTIONAL_FIELDS(f, m_raidScenery);
  METHODS(f, OnClick_JoinButton, OnClick_CreateRoomButton);
  _drops.Describe(f);
}

void UIElement_RaidInfo::Init(const std::string& raidTid, Ptr<SubStageTableData> raidInfo, bool isClear) {
  m_raidTid = raidTid;
  m_raidStageInfo = std::move(raidInfo);
  // Added again below, so that each button carries exactly one.
  m_joinBtn->onClick.RemoveAll(this);
  m_createRoomBtn->onClick.RemoveAll(this);
  // Without a stage the row keeps its earlier texts, and its buttons stay without this listener,
  // so a tap cannot reach the waiting room with a null stage.
  if (!m_raidStageInfo) return;

  SafeSetText(m_raidName, Localised(m_raidStageInfo->stageName));
  m_raidOverallKey = Localised(RAID_RECOMMENDOVERALL);
  SafeSetText(m_raidOverall,
              Format("<color=#FFFFFF>{0}:</color> {1:N0}", m_raidOverallKey, m_raidStageInfo->recommendOverall));
  SafeSetImage(m_raidScenery, SpriteOf(m_raidStageInfo->scenarioImage));
  // A raid's boss is seldom a playable character; the template's own picture stands for one that is not.
  const Ptr<ActorTableData_PC> boss = m_raidStageInfo->GetBossActor();
  if (const Ptr<Sprite> illustration = boss ? SpriteOf(boss->illustData) : nullptr) {
    SafeSetImage(m_raidBossIllust, illustration);
  }
  SafeSetText(m_raidRewardGold, std::to_string(m_raidStageInfo->rewardMoneyMax));
  SafeSetText(m_raidRewardExp,
              Localised("Result_Victory_Reward_EXP") + "\n" + std::to_string(m_raidStageInfo->clearExp));
  // std::exchange returns the old flag and sets it in one step, so the grid is initialised on the
  // first fill only, and before SetDropSlot uses it.
  if (!std::exchange(_dropsReady, true)) _drops.Init();
  SafeActive(m_raidClearImg, isClear);
  SetDropSlot();
  SetBlock();
  m_joinBtn->onClick.Add(this, &UIElement_RaidInfo::OnClick_JoinButton);
  m_createRoomBtn->onClick.Add(this, &UIElement_RaidInfo::OnClick_CreateRoomButton);
}

// Fills the grid in its display order: characters, then boxes, then the other items. SetDropSlot
// reads m_raidStageInfo without a test, so it may run only after the null check in Init.
void UIElement_RaidInfo::SetDropSlot() {
  _drops.ShowDropCharacters(m_raidStageInfo->dropActorInfo);
  std::vector<Ptr<DropItemInfo>> boxes;
  for (const Ptr<DropItemInfo>& drop : m_raidStageInfo->dropItemInfo) {
    if (drop && drop->randomBox) boxes.push_back(drop);
  }
  // The pool is sized to the filtered list, so slot i belongs to boxes[i]. Null drops and drops
  // without a box were left out above, which is why the loop can dereference each entry.
  _drops._objectPool.ChangeObjectCount(static_cast<int>(boxes.size()));
  for (int i = 0; i < _drops._objectPool.ActivatedCount(); ++i) {
    const DropItemInfo& drop = *boxes[i];
    const Ref<UIList_EntitySlot> slot = _drops._objectPool.Item(i);
    // A fixed amount is passed on as it is, and a range is passed as 0: 3 to 3 gives 3, while 1 to
    // 5 gives 0.
    const int count = drop.itemCountMin == drop.itemCountMax ? drop.itemCountMax : 0;
    slot->SetData(drop.randomBox, count, true, drop.dropRatio, eSlotDetailType::EXPECTED_REWARD);
    slot->onClicked = [](Ref<UIList_EntitySlot> tapped) { GameManager::OnShowCommonInfo(tapped); };
  }
  _drops.ShowDropItems(m_raidStageInfo->dropItemInfo, RewardSlotGrid::Tap::SimpleInfo);
}

void UIElement_RaidInfo::SetBlock() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without a user, the raid table or a stage there is no level to compare, so the row stays
  // blocked and names no level.
  if (!me || !GameTable_Raid::Instanced() || !m_raidStageInfo) {
    SafeActive(m_block, true);
    SafeSetText(m_OpenLevel, "");
    return;
  }
  const int required = GameTable_Raid::Instance()->GetRaidLimitLevel(m_raidTid, *m_raidStageInfo);
  // Reaching the level is enough: with 20 required, level 20 opens the row and level 19 leaves it
  // blocked.
  const bool open = me->UserLevel() >= required;
  SafeActive(m_block, !open);
  SafeSetText(m_OpenLevel, open ? "" : Localised("Account_Text_Content_Open_User_Level", required));
}

// A missing user fails the check as well, so no room opens before the user data is there.
bool UIElement_RaidInfo::CheckRaidCan() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The check shows its own notice when the bags are full.
  return me && me->CheckInventoryAffort(true, true, true, 0, 0) == eServerResult::OK_Success;
}

// The shared path of both buttons, which differ only in the room type they pass. Nothing happens
// when the inventory check fails or the popup does not open.
void UIElement_RaidInfo::OpenWaitingRoom(eRaidRoomType::e roomType) {
  if (!CheckRaidCan()) return;
  if (const auto room = QvUIManager::OpenPopup<UIPopup_RaidWaitingRoom>())
    room->Init(m_raidTid, m_raidStageInfo, roomType, eGameRuleType::Raid);
}

void UIElement_RaidInfo::OnClick_JoinButton() { OpenWaitingRoom(eRaidRoomType::RandomMatching); }

void UIElement_RaidInfo::OnClick_CreateRoomButton() { OpenWaitingRoom(eRaidRoomType::CreateRoom); }
