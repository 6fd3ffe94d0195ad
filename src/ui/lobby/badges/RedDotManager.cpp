#include "ui/lobby/badges/RedDotManager.h"

#include "battle/modes/RuleManager.h"

namespace {

template <class Flags>
bool FlagAt(const Flags& flags, int index) {
  return index >= 0 && index < std::ssize(flags) && flags[index];
}

template <class Flags>
bool FlagOrAny(const Flags& flags, int index) {
  return index < 0 ? std::ranges::count(flags, true) > 0 : FlagAt(flags, index);
}

bool IsOffered(std::span<const RedDotActorInfo::Offers> slots, int slot, int64_t itemID) {
  if (slot < 0) return !std::ranges::all_of(slots, std::ranges::empty);
  if (slot >= std::ssize(slots)) return false;
  return itemID == kNoID ? !slots[slot].empty() : std::ranges::count(slots[slot], itemID) > 0;
}

}  // namespace

void RedDotManager::InvokeRedDotChanged() {
  if (std::exchange(redDotChangeEventRegisted, false)) onRedDotChanged();
}

void RedDotManager::Refresh(eRedDotRefreshType::e eType) {
  for (RedDotElement* element :
       std::initializer_list<RedDotElement*>{&_post, &_mission, &_fieldGuide, &_quest, &_shop, &_character, &_challenge,
                                             &_adventure, &_friendRequest, &_eventDungeon}) {
    element->Refresh(eType);
  }
  InvokeRedDotChanged();
}

void RedDotManager::FixedUpdate(float fDelta) {
  if (!RuleManager::IsRunning(eGameRuleType::Lobby)) return;
  _fixedUpdateTime -= fDelta;
  if (_fixedUpdateTime > 0) return;
  _fixedUpdateTime = FIXEDUPDATE;
  Refresh(eRedDotRefreshType::FixedUpdate);
}

void RedDotManager::SetRedDotPost(bool bSet) {
  _post.enabled = bSet;
  RegistRedDotChanged();
  InvokeRedDotChanged();
}

bool RedDotManager::GetRedDotEvent(const std::string& eventListTid, const std::string& eventDataTid,
                                   bool allType) const {
  if (eventListTid.empty() && eventDataTid.empty()) return _eventDungeon.Enabled();
  const auto list = _eventDungeon.redDotDictionary.find(eventListTid);
  if (list == _eventDungeon.redDotDictionary.end()) return false;
  return std::ranges::any_of(
      list->second, [&](const auto& event) { return event.second && (allType || event.first == eventDataTid); });
}

bool RedDotManager::GetRedDotQuest(int nGroupIndex) const {
  return FlagOrAny(_quest.questNotice, nGroupIndex < std::ssize(_quest.questNotice) ? nGroupIndex : -1);
}

bool RedDotManager::GetRedDotShop(eStoreCategory::e eCategory, eStoreMenu::e eMenu) const {
  if (!eStoreCategory::IsValid(eCategory)) return FlagOrAny(_shop.menu, eStoreMenu::IsValid(eMenu) ? eMenu : -1);
  for (int menu = 0; menu < eStoreMenu::Max; ++menu) {
    if (_shop.menu[menu] && eStoreCategory::IsChildMenu(eCategory, static_cast<eStoreMenu::e>(menu))) return true;
  }
  return false;
}

bool RedDotManager::GetRedDotArena(RedDotChallange::checkType eType) const {
  switch (eType) {
    case RedDotChallange::checkType::arena: return _challenge.arenaTicket;
    case RedDotChallange::checkType::league: return _challenge.leagueTicket;
    default: return _challenge.Enabled();
  }
}

bool RedDotManager::GetRedDotScenario(int nStage, eDifficulty::e eDiff) const {
  if (nStage < 0) return _adventure.Enabled();
  if (eDifficulty::IsValid(eDiff)) return FlagAt(_adventure.srankReward[eDiff], nStage);
  return std::ranges::any_of(_adventure.srankReward,
                             [nStage](const auto& chapters) { return FlagAt(chapters, nStage); });
}

bool RedDotManager::GetRedDotActor(int64_t nActorID) const {
  const RedDotActorInfo* info = _character.GetActorInfo(nActorID);
  return info && info->Enabled();
}

bool RedDotManager::GetRedDotActor(int64_t nActorID, eActorEquipSlot::e eSlot, int64_t nEquipID) const {
  const RedDotActorInfo* info = _character.GetActorInfo(nActorID);
  return info && IsOffered(info->equipslot, eSlot == eActorEquipSlot::Max ? -1 : eSlot, nEquipID);
}

bool RedDotManager::GetRedDotActor(int64_t nActorID, int nRuneSlot, int64_t nEquipID) const {
  const RedDotActorInfo* info = _character.GetActorInfo(nActorID);
  return info && IsOffered(info->runeslot, nRuneSlot, nEquipID);
}

bool RedDotManager::GetRedDotActor(int64_t nActorID, RedDotActorInfo::checkType eType, int nIndex) const {
  const RedDotActorInfo* info = _character.GetActorInfo(nActorID);
  if (!info) return false;
  switch (eType) {
    case RedDotActorInfo::checkType::levelUp: return info->levelUp;
    case RedDotActorInfo::checkType::awake: return info->awake;
    case RedDotActorInfo::checkType::trans: return info->trans;
    case RedDotActorInfo::checkType::charLimit: return info->charLimit;
    case RedDotActorInfo::checkType::skillUps: return FlagOrAny(info->skillUps, nIndex);
    case RedDotActorInfo::checkType::train: return FlagOrAny(info->trains, nIndex);
    default: return false;
  }
}

bool RedDotManager::GetRedDotMission(RedDotMission::checkType eType) {
  RefreshRedDotMission();
  switch (eType) {
    case RedDotMission::checkType::daily: return _mission.noticedDaily;
    case RedDotMission::checkType::weekly: return _mission.noticedWeelky;
    case RedDotMission::checkType::achieve: return _mission.noticedAchieve;
    default: return _mission.Enabled();
  }
}

bool RedDotManager::GetRedDotBattlePass(RedDotBattlePass::checkType eType, const std::string& battlePassId) {
  using Check = RedDotBattlePass::checkType;
  RefreshRedDotBattlePass();
  if (eType == Check::Max) return _battlePass.Enabled();
  const auto pass = _battlePass.noticeBattlePass.find(battlePassId);
  if (pass == _battlePass.noticeBattlePass.end()) return false;
  const RedDotBattlePass::Notice& notice = pass->second;
  switch (eType) {
    case Check::daily: return notice.daily;
    case Check::weekly: return notice.weekly;
    case Check::achieve: return notice.season;
    case Check::mission: return notice.Mission();
    case Check::compensation: return notice.compensation;
    default: return notice.Any();
  }
}

bool RedDotManager::GetRedDotTimeAttackReward() {
  _timeAttackReward.OnRefresh(eRedDotRefreshType::Lobby);
  return _timeAttackReward.Enabled();
}

bool RedDotManager::GetRedDotClanBattleReward() {
  _clanBattleReward.OnRefresh(eRedDotRefreshType::Lobby);
  return _clanBattleReward.Enabled();
}

bool RedDotManager::GetRedDotStoreItem(const Ptr<StoreTableData_Product>& product) {
  _storeItem.OnRefresh(eRedDotRefreshType::Lobby);
  if (!product) return _storeItem.Enabled();
  const auto item = _storeItem.itemEnable.find(product->TId());
  return item != _storeItem.itemEnable.end() && item->second;
}
