/*
 * Lists the collection bonuses of one character, a row for each entry of the bonus table, and
 * claims them through the one mission that belongs to the character. SetData stores the tid, and
 * Refresh finds the mission id from it and redraws the rows. A click in a row sends the claim; a
 * successful reply redraws the rows, opens a banner and signals the red dots. SetData has to come
 * before a claim, since the mission id rests on the stored tid.
 */
#include "ui/screens/character/book/UIPopup_CharBookBuff.h"

#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_FieldGuideBonusStatList.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/MissionRecords.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/screens/character/UIPopup_LevelupEffect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/UIElement_CharBookBuffInfo.h"

using namespace Drawing;
using Qv::QvDebug;

DEFINE_COMPONENT(UIPopup_CharBookBuff)

namespace {

std::string BonusText(const FieldGuideBonusStatData& bonus) {
  std::string text;
  for (const FieldGuideBonusStatItem& stat : bonus.stats) {
    // Max marks an entry without a stat. It is skipped before the line break is added, so a stat,
    // a Max and another stat give two lines with no blank one between them.
    if (stat.skillType == eActorStatParam::Max) continue;
    if (!text.empty()) text += "\n";
    text += Localised("Character_Document_Character_Buff_Desc", Localised(eActorStatParam::GetName(stat.skillType)),
                      eActorStatParam::GetDescstring(stat.skillType, stat.skillValue, false, false));
  }
  return text;
}

}  // namespace

void UIPopup_CharBookBuff::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_CharBookBuff::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_CharBookBuff::SetData(const std::string& szCharTid) {
  _charTid = szCharTid;
  Refresh();
}

void UIPopup_CharBookBuff::Initialize() { Refresh(); }

void UIPopup_CharBookBuff::Refresh() {
  // Kept in a member because a later claim sends the same id.
  _missionId = GameTable_Actor::FindFieldBuffMissionIdByCharTid(_charTid);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_MissionData_RewardTypeINT> mission = me ? me->GetMissionAndQuest_Total(_missionId) : nullptr;

  const auto& bonuses = GameTable_FieldGuideBonusStatList::Instance()->GetAllList();
  _objectPool.ChangeObjectCount(static_cast<int>(bonuses.size()));
  for (int k = 0; k < std::ssize(bonuses); ++k) {
    const FieldGuideBonusStatData& bonus = *bonuses[k];
    const Ref<UIElement_CharBookBuffInfo> row = _objectPool.Item(k);
    row->Set(_charTid, bonus.descKey, BonusText(bonus), bonus.levelValue, k,
             {this, &UIPopup_CharBookBuff::OnClickRewardReceive});
    // The count of claimed rewards opens the rows in order. With rewarded at 1, rows 0 and 1 have
    // their predecessor claimed and row 2 does not. Without a mission, only row 0 passes.
    const bool prevReceived = k == 0 || (mission && mission->rewarded >= k);
    row->Refresh(prevReceived, mission);
  }
}

void UIPopup_CharBookBuff::OnClickRewardReceive(std::string szName, std::string szDesc) {
  if (m_isRequestProc) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  QvDebug::PrintLog(Qv::eMessageType::None, "reward receive!!!");
  // Set before the request goes out, so that a reply arriving at once could not be followed by a
  // flag that stays on and blocks further claims.
  m_isRequestProc = true;
  me->RequestRewardAchievement(_missionId, me->GetMissionAndQuest_Total(_missionId), {},
                               {this, &UIPopup_CharBookBuff::OnRewardReceived}, szName, szDesc);
}

void UIPopup_CharBookBuff::OnRewardReceived(Ptr<ServerResponse_RandomBox> pReply, std::string szName,
                                            std::string szDesc) {
  // Cleared ahead of the success check, so a failed claim can be tried again.
  m_isRequestProc = false;
  if (!pReply || !pReply->IsSuccess()) return;
  QvDebug::PrintLog(Qv::eMessageType::None, "FieldGuide buff applied!");
  Refresh();
  if (const auto banner = Qv::QvUIManager::OpenPopup<UIPopup_LevelupEffect>("UIPopup_LevelupEffect_charBook")) {
    banner->CharBookInit(szName, szDesc);
  }
  RedDotManager::onRedDotChanged();
}
