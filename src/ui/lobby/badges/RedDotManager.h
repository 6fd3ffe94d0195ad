#pragma once

#include "framework/core/shell/Singleton.h"
#include "ui/lobby/badges/RedDotCharacter.h"
#include "ui/lobby/badges/RedDotElements.h"

/// Decides every notification badge. Widgets only ask it, and ask again when it says that one may have flipped.
class RedDotManager : public Qv::Singleton<RedDotManager> {
 public:
  static inline Event<> onRedDotChanged;

  /// Notes that a badge may have flipped; however many did, the next `InvokeRedDotChanged` raises the event once.
  static void RegistRedDotChanged() { redDotChangeEventRegisted = true; }
  static void InvokeRedDotChanged();

  void Refresh(eRedDotRefreshType::e eType);
  void RefreshRedDotMission() { _mission.OnUpdatedCallback(); }
  void RefreshRedDotBattlePass() { _battlePass.OnUpdatedCallback(); }
  void RefreshRedDotFiendGuide() { _fieldGuide.OnUpdatedCallback(); }
  void RefreshRedDotShop() { _shop.Refresh(eRedDotRefreshType::FixedUpdate); }
  void RefreshRedDotScenario() { _adventure.OnUpdatedCallback(); }
  void SetRedDotPost(bool bSet);

  // These answer from the last refresh. A negative index, `Max` or an empty id asks for any.
  bool GetRedDot() const { return _post.Enabled() || _mission.Enabled() || _fieldGuide.Enabled(); }
  bool GetRedDotPost() const { return _post.Enabled(); }
  bool GetRedDotEvent(const std::string& eventListTid, const std::string& eventDataTid, bool allType) const;
  bool GetRedDotQuest(int nGroupIndex) const;
  bool GetRedDotFieldGuide() const { return _fieldGuide.Enabled(); }
  bool GetRedDotFieldGuideByCharTid(const std::string& charTid) const { return _fieldGuide.charTids.contains(charTid); }
  bool GetRedDotShop(eStoreCategory::e eCategory, eStoreMenu::e eMenu) const;
  bool GetRedDotArena(RedDotChallange::checkType eType) const;
  bool GetRedDotScenario(int nStage, eDifficulty::e eDiff) const;
  bool GetRedDotFriendRequest() const { return _friendRequest.Enabled(); }
  bool GetRedDotActor() const { return _character.Enabled(); }
  bool GetRedDotActor(int64_t nActorID) const;
  bool GetRedDotActor(int64_t nActorID, eActorEquipSlot::e eSlot, int64_t nEquipID) const;
  bool GetRedDotActor(int64_t nActorID, int nRuneSlot, int64_t nEquipID) const;
  bool GetRedDotActor(int64_t nActorID, RedDotActorInfo::checkType eType, int nIndex) const;
  // No rule lights the announcements or the daily dungeon.
  bool GetRedDotAnnounce() const { return false; }
  bool GetRedDotChallenge(RedDotChallange::checkType eType) const { return false; }

  // These recompute their badge first.
  bool GetRedDotMission(RedDotMission::checkType eType);
  bool GetRedDotBattlePass(RedDotBattlePass::checkType eType, const std::string& battlePassId);
  bool GetRedDotTimeAttackReward();
  bool GetRedDotClanBattleReward();
  bool GetRedDotStoreItem(const Ptr<StoreTableData_Product>& product);

  void FixedUpdate(float fDelta) override;

 private:
  /// The seconds between two ticks of the lobby.
  static constexpr float FIXEDUPDATE = 1;

  static inline bool redDotChangeEventRegisted = false;

  RedDotPost _post;
  RedDotMission _mission;
  RedDotFieldGuide _fieldGuide;
  RedDotQuest _quest;
  RedDotShop _shop;
  RedDotCharacter _character;
  RedDotChallange _challenge;
  RedDotAdventure _adventure;
  RedDotBattlePass _battlePass;
  RedDotFriendRequest _friendRequest;
  RedDotEventDungeon _eventDungeon;
  RedDotTimeAttackReward _timeAttackReward;
  RedDotClanBattleReward _clanBattleReward;
  RedDotStoreItem _storeItem;
  float _fixedUpdateTime = FIXEDUPDATE;
};
