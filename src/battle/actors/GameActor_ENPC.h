#pragma once

#include "battle/actors/GameActor.h"

class GameCamera;
class UIPopup_BossPresent;
namespace Qv {
class GameObjectFollower;
}

/// What a boss says, and what is heard, when the player first meets it.
struct BossENPCPresentInfo {
  std::string talkTid;
  Ptr<SFXTableData> soundSFX1;
  Ptr<SFXTableData> soundSFX2;
};

/// An enemy, a boss, a breakable object or, in the arena, a character of the opposing squad.
class GameActor_ENPC : public GameActor {
  COMPONENT(GameActor_ENPC, GameActor)

  static constexpr const char* ANIMSTATE_APPEAR = "Appear";

  eActorType::e GetCreatedActorType() const override { return eActorType::ENPC; }
  bool IsBossENPC() const override { return _isBossENPC; }
  /// Before `SetActorData`.
  void SetIsBossENPC(bool bIsBoss) override { _isBossENPC = bIsBoss; }
  void SetBossPresentInfo(std::string szTalkTId, std::string_view szSFX1, std::string_view szSFX2);
  void SetBossFocus(Ref<Qv::GameObjectFollower> pFocus) { _bossFocus = pFocus; }
  Ref<SceneObject> BossAuraObj() const { return m_bossAuraObj; }
  void SetBossAuraObj(Ref<SceneObject> pAura) { m_bossAuraObj = pAura; }
  /// This object holds the level's equipment drop.
  bool IsEquipAssignBox() const { return m_isEquipAssignBox; }
  void SetIsEquipAssignBox(bool bAssigned) { m_isEquipAssignBox = bAssigned; }
  void StartSpawnEffect();

  void OnDisable() override;
  void OnDamage(float fDamage) override;
  void SetNavAgentIsStop(bool bIsStop) override;
  float GetMoveSpeed() override;
  float GetCognitionRange() override;
  Ptr<SkillValueData> GetSkillValue(const Ptr<SkillTableData>& pTableData) override;
  // Enemies share their materials, so they never change them.
  void MaterialSetFloat(std::string_view, float, std::string_view, float) override {}
  void MaterialSetColor(std::string_view, Color, std::string_view, Color) override {}

 protected:
  void Tick(float fDelta) override;
  void OnAnimTriggerSet(std::string_view szID) override;
  void OnSetActorData() override;
  void OnActorDeathEvent() override;
  void SkillCooltimeProc() override;
  bool IsWaitForActorProgress() const override { return IsDissolveProcNow(); }
  bool CanSkillCast() const override { return !(_hitRecoveryRemainTime > 0); }
  bool CheckIsCastable(bool bIsActiveSkill, const Ptr<GameActorSkillInfo>& pSkillInfo) override;
  void OnSkillCasted(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) override;
  float GetMoveAnimSpeedRatio() const override { return _fastApproach ? 2 : 1; }
  Routine DamageEmissionEffect_Internal() override;

 private:
  Routine FadeInSize();
  bool IsPlayerNearEnoughToMeet() const;
  static Routine PresentBoss(Ptr<ActorTableData> boss, Ptr<BossENPCPresentInfo> info, Vector3 position);
  static Routine MoveCameraToBoss(Ref<GameCamera> rig, Ref<UIPopup_BossPresent> banner, Vector3 boss);
  void RestoreMaterials();

  bool _isBossENPC = false;
  bool _isPresented = false;
  /// The active skill whose turn it is. In the arena they take no turns.
  int _lastActiveSkillIndex = 0;
  Ptr<BossENPCPresentInfo> _bossPresentInfo;
  /// It runs in at spurt speed until it first stops.
  bool _fastApproach = true;
  float _hitRecoveryRemainTime = 0;
  Ref<Qv::GameObjectFollower> _bossFocus;
  bool m_isEquipAssignBox = false;
  Ref<SceneObject> m_bossAuraObj;
};
