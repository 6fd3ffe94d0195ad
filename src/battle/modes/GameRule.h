#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/modes/ENPCSkillCastRegistry.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRuleSet.h"
#include "engine/scene/Component.h"
#include "game/definitions/enums/MissionEnums.h"

class GameActor;
class GameActor_PC;
struct IServerResponse;
struct ServerData_QuestProgress;

/// How far the offer to befriend the striker's owner has come.
struct FriendRequestProcessResult {
  bool processDone = false;
  bool friendRequested = false;
};

/// What a battle adds to its result request.
struct CombatMissionData {
  /// Only what happened at least once.
  std::vector<Ptr<ServerData_QuestProgress>> questProgress;
  int overkillReward = 0;
  int comboReward = 0;
  std::string log;
};

/// The base of every game mode's rule: its start and end, the battle statistics, and what combos, multi-kills and
/// dodges earn.
class GameRule : public Component {
  COMPONENT(GameRule, Component)

  using Squad = std::vector<Ref<GameActor_PC>>;

  static constexpr float NETWORKPLAY_STARTPOS_CORRECTION = 2.5f;
  static constexpr float NETWORKPLAY_USERPOS_INTERVAL = 2.5f;

  /// `pOnComplete` learns whether it went well; the rule ticks from then on in either case.
  void Init(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete);
  void Release();

  virtual Ptr<GameRuleSet> RuleSet() const = 0;
  virtual eGameRuleType::e GetGameRuleType() const = 0;
  virtual eDifficulty::e CurrentDifficulty() const = 0;
  virtual bool IsNuclearMode() const = 0;
  virtual bool IsNetworkPlay() const = 0;
  /// The buffs that every squad character starts with.
  virtual std::vector<std::string> ActivatedRuleBuffs() const = 0;
  virtual eStageBuffType::e GetStageBuffType() const { return eStageBuffType::Max; }

  bool Initialized() const { return _initialized; }
  bool IngameEnd() const { return ingameEnd; }
  const Ptr<GameRuleParameter>& RuleParam() const { return _ruleParam; }
  void SetRuleParam(Ptr<GameRuleParameter> pParam) { _ruleParam = std::move(pParam); }
  /// Game seconds since the rule was initialised, whatever was going on.
  float RuleRunningTime() const { return _ruleRunningTime; }

  // Enemy casts aimed at the player
  void AddSkillCastRegistry_forNetwork(Ptr<ENPCSkillCastRegistry> skillReg);
  void RemoveSkillCastRegistry_forNetwork(Ref<GameActor_ENPC> enpc);
  /// Seconds until the first marked cast that covers `actor` lands, and its caster; -1 when there is none.
  float GetSkillCastShortestTimeLeft(Ref<GameActor> actor, Ref<GameActor>& targetActor) const;
  /// The same, wherever `actor` stands.
  float GetSkillCastShortestTimeLeft_OutRange(Ref<GameActor> actor, Ref<GameActor>& targetActor) const;
  void CancelAndReleaseEnemySkillRanges();
  static bool CheckActorIsInSkillRange(Ref<GameActor> pActor, const Ptr<SkillTableData>& pSkill,
                                       Ref<GameActor> pControlActor);

  // The squad
  Routine CreateSquadList(Ptr<UserSquadState> pSquardState, Vector3 vPos, Vector3 vEuler, Callback<Squad> onComplete);
  Ref<GameActor_PC> CreatePCActorOnInit(const Ptr<ServerData_Actor_Client>& pActorState, Vector3 vPos, Vector3 vEuler,
                                        std::optional<bool> isMine);
  Ref<GameActor_ENPC> CreateEnemyActor(const Ptr<ServerData_Actor_Client>& pActorState, Vector3 vPos, Vector3 vEuler);
  /// Casts the buff of that id around `caster`. An id without a row does nothing.
  static void ApplyBuffAround(Ref<GameActor> caster, std::string_view buffTid);

  // The striker's owner
  virtual Ptr<UserData> GetCurrentFriendUser() const;
  /// Null when the friend list is full.
  Ptr<UserData> GetFriendData();
  Ptr<FriendRequestProcessResult> OpenFriendPopup();
  static void OnResponseFriendRequest(const Ptr<IServerResponse>& pResponse,
                                      const Ptr<FriendRequestProcessResult>& processResult);

  CombatMissionData IncludeCombatMissionData(bool bIsEpisodeCliear) const;
  /// From 1 to 64; with `isRemainPrev` never `prevID`.
  static int CreateRandomID(int prevID, bool isRemainPrev);
  /// Tells the attribution service that the player has come this far.
  static void ReportMilestone(const std::string& name);

  void OnFrame() override;
  void OnFixedStep() override;

  bool statistics_LeaderSkillEnabled = false;
  /// The seconds that were really played: scripted scenes and the continue offer do not count.
  float statistics_RuleRunningTime = 0;
  float statistics_SendDamage = 0;
  float statistics_RecvDamage = 0;
  int statistics_UseChainSkill = 0;
  int statistics_UseUltimate = 0;
  int statistics_KillCount = 0;
  int statistics_KillBossCount = 0;
  int statistics_SpawnBossCount = 0;
  int statistics_MultiCount = 0;
  int statistics_MaxMultiHit = 0;
  int statistics_MaxCombo = 0;
  int statistics_ComboRewardReached = 0;
  float statistics_MaxComboDmg = 0;
  int statistics_AliveCharCount = 0;
  bool ruleProcRunning = true;
  bool ingameEnd = false;

 protected:
  virtual void OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) {}
  virtual void OnUpdate(float fDelta) {}
  virtual void OnFixedUpdate(float fDelta) {}

 private:
  void Init_Complete(bool bSuccess);

  void OnActorDamagedInRule(Ref<GameActor> pTarget, Ref<GameActor> pAttacker, float fDamage, bool bIsCritical);
  void OnActorSkillCasted(Ref<GameActor> pActor, Ptr<SkillTableData> pSkill, Ptr<ENPCSkillCastRegistry> castReg);
  void OnActorSkillActivated(Ref<GameActor> pCastActor, Ptr<SkillTableData> pSkill);
  void OnActorDeath(Ref<GameActor> pKilledActor, Ref<GameActor> pAttacker);
  void OnGameEnd();

  void ExtendCombo(Ref<GameActor> attacker, float damage);
  void RunOutCombo(float delta);
  void CountMultiKill(Ref<GameActor> attacker);
  bool IsTutorialStage() const;
  float ShortestTimeLeft(Ref<GameActor> actor, bool inRangeOnly, Ref<GameActor>& caster) const;
  void ApplyLeaderSkill(const Ptr<UserSquadState>& squadState, const Squad& squad);
  Routine HideHudSoon();

  bool _initialized = false;
  Ptr<GameRuleParameter> _ruleParam;
  std::vector<Ptr<ENPCSkillCastRegistry>> _enpcSkillCastRegist;
  int _currentComboCount = 0;
  float _comboChainTime = 0;
  float _comboDamageQueued = 0;
  /// One timer for each recent kill.
  std::vector<float> _multiHit_Datas;
  float _ruleRunningTime = 0;
  Callback<bool> _onLoadComplete;
};
