#pragma once

#include "framework/core/shell/Singleton.h"
#include "startup/OptionState.h"

/// Loads the client's settings when it is created, and saves them on request, on pause and at the end.
class OptionManager : public Qv::Singleton<OptionManager> {
 public:
  ENUM(eStateIsLoaded, NotLoaded, None, Success, Error);

  /// The defaults until the manager has been created.
  static const Ptr<OptionState>& State() { return _state; }

  void LoadData();
  void SaveData();

  /// After every login. Another player than last time does not inherit that one's choices.
  void SetOptionStateOwner(const std::string& playerID);

  void AddRecentlyUsedAddr(std::string address);
  /// Newest first.
  std::vector<std::string> GetRecentlyUsedAddr() const;
  bool IsArraryFull() const;

  void SetComsumableBuffState(const std::string& tid, bool on);
  /// The chosen buffs that the mode allows and the player still has. Those that ran out are switched off.
  std::vector<BuffItemState> GetActiveBuffList(eGameRuleType::e ruleType);
  /// Their ids; a sweep leaves out those that only help in a fight.
  std::vector<std::string> GetUseBuffItems(eGameRuleType::e ruleType, bool isSweep = false);

  void ChangeRaidRewardState(bool state);
  /// Forgets the notices of products that no longer carry one.
  void CheckStoreNotifyData();

  void OnApplicationPause(bool bPause) override;

 protected:
  void Initialize() override { LoadData(); }
  void Release() override { SaveData(); }

 private:
  static inline Ptr<OptionState> _state = New<OptionState>();
  eStateIsLoaded _stateIsLoaded = eStateIsLoaded::NotLoaded;
};
