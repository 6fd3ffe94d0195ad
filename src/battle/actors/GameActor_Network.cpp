/*
 * Repeats on the other clients what an actor does on this one. The sending methods check
 * TellsOthers and pass a named message to Tell; InitForNetworkPlay binds each name to the method
 * that receives it. Receivers drop messages through Ignores, check the numbers, look rows up by
 * their text ids in local tables and then act without sending again. State that changes all the
 * time, such as health, shield and cooldowns, goes through OnSerializeView instead. The arguments
 * of a message must match the receiver's parameters in order and type, so both ends have to change
 * together.
 */
#include "base/Format.h"
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "services/rooms/Synchronisers.h"

namespace {

// Fills the place of a missing view id, skill type or index in a message.
constexpr int kNoValue = -1;

// A missing row travels as an empty value, which the receivers of sounds and icons take as none.
template <class Row>
RoomValue TidOf(const Ptr<Row>& row) {
  return row ? RoomValue(row->TId()) : RoomValue();
}

/// For a number from a peer, which may not be turned into an enumeration before it is known to be a member.
constexpr bool IsBelow(int number, int limit) { return number >= 0 && number < limit; }

Ptr<SFXTableData> FindSound(const std::string& tid) {
  return tid.empty() ? nullptr : GameTable_SFX::Instance()->FindTableData(tid);
}

}  // namespace

void GameActor::InitForNetworkPlay() {
  _mNetworkView = GetComponent<NetworkView>();
  // Without a view the actor stays local: TellsOthers is then false, and no receiver is bound.
  if (!_mNetworkView) return;
  // ApplyAbilParamRPC finds the source of an effect through this entry, by its view id.
  if (const auto room = PhotonObjectManager::Instanced()) room->SetGameActor(_mNetworkView->ViewId(), this);
  _mNetworkView->Observe(Object()->GetOrAddComponent<NetworkAnimatorView>());
  _mNetworkView->Observe(Object()->GetOrAddComponent<NetworkRigidBodyView>());
  // Observing the actor itself brings in OnSerializeView.
  _mNetworkView->Observe(this);

  // These names have to equal the ones given to Tell, letter for letter.
  _mNetworkView->OnCall("sklRngRPC", this, &GameActor::sklRngRPC);
  _mNetworkView->OnCall("SndRPC", this, &GameActor::SndRPC);
  _mNetworkView->OnCall("ApplyAbilParamRPC", this, &GameActor::ApplyAbilParamRPC);
  _mNetworkView->OnCall("CreActEffRPC", this, &GameActor::CreActEffRPC);
  _mNetworkView->OnCall("CreAbiEffRPC", this, &GameActor::CreAbiEffRPC);
  _mNetworkView->OnCall("AniTrgRPC", this, &GameActor::AniTrgRPC);
  _mNetworkView->OnCall("SendPlayerOutRoomRPC", this, &GameActor::SendPlayerOutRoomRPC);
}

// While no rule is running yet, a view is enough. Once one runs, it must also be network play, so
// an actor with a view stays silent in a local battle.
bool GameActor::TellsOthers() const {
  return _mNetworkView && (!RuleManager::RunningRule() || RuleManager::IsNetworkPlay());
}

// Uses the view unchecked, so call it only after TellsOthers has returned true for the same actor.
// The flush sends the message without waiting for later ones.
void GameActor::Tell(std::string name, RoomValues arguments, RpcTarget target) {
  _mNetworkView->Call(std::move(name), target, std::move(arguments));
  _mNetworkView->Client().Flush();
}

/// The sender has acted already, and an actor without data cannot act yet.
bool GameActor::Ignores(const RoomMessageInfo& info) const { return info.sender->isLocal || !_actorData; }

// Seconds since the message was sent: 10.0 sent and 10.2 now give 0.2. The absolute value keeps
// the result from going negative when the clocks disagree and the sending time seems to lie ahead.
float GameActor::LagOf(const RoomMessageInfo& info) const {
  return static_cast<float>(std::abs(_mNetworkView->Client().ServerTime() - info.sentServerTime));
}

// Takes the type as a plain number, so that one from a peer can be compared without a cast. Other
// types give null, which callers must expect.
Ptr<GameActorSkillInfo> GameActor::FindSlot(int skillType, std::string_view tid) const {
  if (skillType == eSkillType::ATTACK) return GetAttackSkillInfo(tid);
  if (skillType == eSkillType::ACTIVE) return GetActiveSkillInfo(tid);
  return skillType == eSkillType::DRAG ? GetDragSkillInfo(tid) : nullptr;
}

// Serves both ends. Called locally, it tells the others and hands the marker to the caller. Called
// from sklRngRPC with bByNetwork set, it sends nothing, which would otherwise echo the message,
// keeps the marker in _skillCastInfo and returns null.
Ref<DynEntity_SkillRange> GameActor::ShowSkillRange_ForNetworkPlayer(const Ptr<SkillTableData>& pSkill,
                                                                     eAbilRangeType::e eRangeType, float fLifeTime,
                                                                     float fIndicatorDistOffset, float fSkillDegree,
                                                                     Vector3 vScale, bool bByNetwork) {
  if (!bByNetwork && TellsOthers()) {
    Tell("sklRngRPC",
         {pSkill->TId(), int{eRangeType}, fLifeTime, fIndicatorDistOffset, fSkillDegree, vScale.x, vScale.y, vScale.z});
  }
  const auto marker = CreateSkillRangeView(eRangeType, fLifeTime, fIndicatorDistOffset, fSkillDegree, vScale);
  if (!bByNetwork) return marker;

  // The rule learns of the cast, so that the player on this client can counter it.
  _skillCastInfo->Release(false);
  // Stored only after the release above, which would otherwise act on the new marker instead of
  // the previous cast.
  _skillCastInfo->skillRangeView = marker;
  const Ref<GameActor_ENPC> enemy = Ref(this).As<GameActor_ENPC>();
  if (const Ref<GameRule> rule = RuleManager::RunningRule(); rule && enemy) {
    rule->AddSkillCastRegistry_forNetwork(
        New<ENPCSkillCastRegistry>(ENPCSkillCastRegistry{enemy, pSkill, GetActiveSkillInfo(pSkill->TId())}));
  }
  return nullptr;
}

// Sends the same message as a new range, but with an empty skill id, which sklRngRPC reads as a
// removal. The remaining arguments only fill their places.
void GameActor::RemovwSkillRange_ForNetworkPlayer() {
  if (!TellsOthers()) return;
  constexpr int kNoShape = eAbilRangeType::Max;
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, Format("Call sklRngRPC=,{0},0,0,0,0,0,0", kNoShape));
  Tell("sklRngRPC", {RoomValue(), kNoShape, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
}

void GameActor::sklRngRPC(const RoomMessageInfo& info, std::string skillDataTid, int nRangeType, float fLifeTime,
                          float fIndicatorDistOffset, float fSkillDegree, float fScaleX, float fScaleY, float fScaleZ) {
  if (Ignores(info)) return;
  // Has to come before the checks below: a removal carries a lifetime of 0 and the shape Max, and
  // both would be turned away there.
  if (skillDataTid.empty()) {
    if (const Ref<GameRule> rule = RuleManager::RunningRule()) rule->CancelAndReleaseEnemySkillRanges();
    return;
  }
  const Ptr<SkillTableData> skill = GetTableData()->FindSkillData(skillDataTid);
  // The marker should end when the sender's does: 1.5 seconds sent with a lag of 0.2 leave 1.3. If
  // the lag has used up the whole lifetime, nothing is shown.
  const float lifeTime = fLifeTime - LagOf(info);
  if (!skill || !IsBelow(nRangeType, eAbilRangeType::Max) || !(lifeTime > 0)) return;
  ShowSkillRange_ForNetworkPlayer(skill, static_cast<eAbilRangeType::e>(nRangeType), lifeTime, fIndicatorDistOffset,
                                  fSkillDegree, {fScaleX, fScaleY, fScaleZ}, true);
}

// Shares SndRPC with the skill sounds, but fills in only the first sound and leaves the second
// sound and the skill empty.
void GameActor::PlaySoundSkillSfxReadyForNetworkPlayer(const Ptr<SFXTableData>& pSound) {
  if (!TellsOthers() || !pSound || pSound->TId().empty()) return;
  Tell("SndRPC", {pSound->TId(), 0.0f, RoomValue(), 0.0f, RoomValue(), kNoValue, 0, kNoValue, false});
}

void GameActor::PlaySoundSkillForNetworkPlayer(const Ptr<SFXPresentData>& pCueA, const Ptr<SFXPresentData>& pCueB,
                                               const Ptr<SkillTableData>& pSkill, eSkillAbilEnableType::e eEventType,
                                               int nIndex, bool bRealTime) {
  // One message carries up to two sounds and a skill, and any one of the three is reason enough to
  // send it.
  if (!TellsOthers() || !(pCueA || pCueB || pSkill)) return;
  // A missing cue is replaced by a default one, so that the message below can read both without
  // checks.
  const SFXPresentData first = pCueA ? *pCueA : SFXPresentData{}, second = pCueB ? *pCueB : SFXPresentData{};
  Tell("SndRPC", {TidOf(first.sfxData), first.delayTime, TidOf(second.sfxData), second.delayTime, TidOf(pSkill),
                  pSkill ? int{pSkill->skillType} : kNoValue, int{eEventType}, nIndex, bRealTime});
}

void GameActor::SndRPC(const RoomMessageInfo& info, std::string tid0, float delay0, std::string tid1, float delay1,
                       std::string skillDataTid, int skillType, int nSkillAbilEnableType, int nIndex, bool isRealtime) {
  if (Ignores(info)) return;
  // The delays are used as they were sent, with no lag taken off.
  if (const Ptr<SFXTableData> sound = FindSound(tid0)) sound->Play(delay0, this);
  if (const Ptr<SFXTableData> sound = FindSound(tid1)) sound->Play(delay1, this);
  if (const Ptr<GameActorSkillInfo> slot = FindSlot(skillType, skillDataTid))
    EventManager::CreateParticleOnActor(this, slot->tableData, eSkillAbilEnableType::WhenReady, nIndex, isRealtime);
}

// In network play this draws a seed, sends it along and seeds its own generator with it before
// applying the effect. The receivers do the same, so the rolls agree. Outside network play the
// generator is left as it is.
void GameActor::ApplyAbilParam_regardingNetworkPlay(Ref<GameActor> pEffecter, const std::string& szBuffTId,
                                                    eBuffType::e eType, bool bIsPositive, Ptr<IconTableData> pIcon,
                                                    CalculatedAbilParam pParam, float fLifeTime, float fTick,
                                                    bool bIgnoreFirstTick) {
  if (RuleManager::IsNetworkPlay()) {
    // Every client rolls the critical, the spread and the block from the same seed.
    const int seed = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The source may be gone by now or have no view; kNoValue is then sent as its id.
    const Ref<NetworkView> effecterView = pEffecter.IsReadable() ? pEffecter->_mNetworkView : nullptr;
    if (TellsOthers()) {
      Tell("ApplyAbilParamRPC", {effecterView.IsReadable() ? effecterView->ViewId() : kNoValue, szBuffTId, int{eType},
                                 bIsPositive, TidOf(pIcon), int{pParam.param}, pParam.V1, pParam.T1, pParam.V2,
                                 pParam.T2, pParam.isPositive, fLifeTime, fTick, bIgnoreFirstTick, seed});
    }
    // Keep this after the message and right before the effect. Any random draw in between would
    // shift the rolls here against those of the receivers.
    Random::Seed(seed);
  }
  _actorData->ApplyAbilParam(pEffecter, szBuffTId, eType, bIsPositive, std::move(pIcon), pParam, fLifeTime, fTick,
                             bIgnoreFirstTick);
}

void GameActor::ApplyAbilParamRPC(const RoomMessageInfo& info, int viewId, std::string szBuffTId, int nBuffType,
                                  bool bIsPositive, std::string szIconTid, int param, float V1, float T1, float V2,
                                  float T2, bool isPositive, float fLifeTime, float fTick, bool bIgnoreFirstTick,
                                  int seed) {
  const auto room = PhotonObjectManager::Instanced();
  // The two limits differ: a buff type equal to Max is let through, while a parameter equal to Max
  // is refused.
  if (Ignores(info) || !room || !IsBelow(nBuffType, eBuffType::Max + 1) || !IsBelow(param, eAbilParameter::Max)) return;
  Random::Seed(seed);
  const Ref<GameActor> effecter = room->GetGameActor(viewId);
  // A message can arrive after its source has died, which is expected and only gives a warning. An
  // id that is unknown altogether is logged as an error.
  if (!effecter && room->IsAlreadyDead(viewId)) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "GameActor is already dead. ignoring applyAbilParamRPC...");
    return;
  }
  if (!effecter) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("Can't find GameActor with viewID={0}", viewId));
    return;
  }

  const auto type = static_cast<eBuffType::e>(nBuffType);
  const Ptr<IconTableData> icon = szIconTid.empty() ? nullptr : GameTable_Icon::Instance()->FindIconData(szIconTid);
  _actorData->ApplyAbilParam(effecter, szBuffTId, type, bIsPositive, icon,
                             {static_cast<eAbilParameter::e>(param), V1, T1, V2, T2, isPositive}, fLifeTime, fTick,
                             bIgnoreFirstTick);
  NoteExtraBuff(type, effecter);
}

// Sends just the three types that FindSlot can resolve at the other end. The skill must not be
// null, as its type is read before anything is checked.
void GameActor::CreateActiveEffectforNetworkPlayer(const Ptr<SkillTableData>& pSkill,
                                                   eSkillAbilEnableType::e eEventType, int nIndex) {
  const eSkillType::e type = pSkill->skillType;
  if (TellsOthers() && (type == eSkillType::ATTACK || type == eSkillType::ACTIVE || type == eSkillType::DRAG))
    Tell("CreActEffRPC", {int{type}, pSkill->TId(), int{eEventType}, nIndex});
}

void GameActor::CreActEffRPC(const RoomMessageInfo& info, int nSkillType, std::string pSkillTid, int eEventTypeInt,
                             int nIndex) {
  const Ptr<GameActorSkillInfo> slot = FindSlot(nSkillType, pSkillTid);
  // The slot supplies this client's own table row, so a skill that the actor lacks here has no
  // effect.
  if (Ignores(info) || !slot || !IsBelow(eEventTypeInt, eSkillAbilEnableType::Max)) return;
  EventManager::OnGame_Skill_CreateActiveEffect(slot->tableData, this,
                                                static_cast<eSkillAbilEnableType::e>(eEventTypeInt), nIndex);
}

// No position is sent: the receiver plays the sound where its own copy of the actor stands. The
// ability must not be null when there are others to tell.
void GameActor::CreateAbilityEffectForNetworkPlayer(const Ptr<AbilData>& pAbil, float fLifeTime, bool bUpdateOnFrame) {
  if (!TellsOthers()) return;
  Tell("CreAbiEffRPC", {TidOf(pAbil->sfx), TidOf(pAbil->particle), pAbil->particleDummy, pAbil->particleFollowDummy,
                        fLifeTime, bUpdateOnFrame});
}

void GameActor::CreAbiEffRPC(const RoomMessageInfo& info, std::string pAbilSfxTid, std::string pAbilParticleTid,
                             std::string pAbilParticleDummy, bool bAbilParticleFollowDummy, float fLifeTime,
                             bool bUpdateOnFrame) {
  if (Ignores(info)) return;
  GameTable_SFX::PlaySound(FindSound(pAbilSfxTid), Position());
  ShowAbilityParticle(GameTable_Particle::Instance()->FindParticleData(pAbilParticleTid), pAbilParticleDummy,
                      bAbilParticleFollowDummy, fLifeTime, bUpdateOnFrame);
}

void GameActor::SetAnimTriggerForNetworkPlayer(std::string_view szID) {
  // Only the client that processes this actor sends, which matches the check of the sender in
  // AniTrgRPC.
  if (TellsOthers() && MineToProcessOnNetworkPlay()) Tell("AniTrgRPC", {std::string(szID)});
}

void GameActor::AniTrgRPC(const RoomMessageInfo& info, std::string szID) {
  // A player's character is driven by its controller. Raid dummies, characters whose owner has
  // disconnected and all other actors are driven by the master client, and triggers from anyone
  // else are dropped.
  const bool isPlayedByOwner = IsPC() && !IsRaidDummyPlayer() && !_bIsOwnerDisconnected;
  const Ptr<RoomPlayer> processor =
      isPlayedByOwner ? _mNetworkView->Controller() : _mNetworkView->Client().MasterClient();
  if (!Ignores(info) && processor && processor->actorNumber == info.sender->actorNumber) SetAnimTrigger(szID, true);
}

// The callback runs in every case, even with no actor or nobody to tell, so callers can continue
// from it.
void GameActor::PlayerOutRoom(Ref<GameActor> pPlayerActor, const Callback<>& pCallback) {
  if (pPlayerActor && pPlayerActor->TellsOthers()) {
    // Set here directly, because the message goes to the others only.
    pPlayerActor->m_isOutRoom = true;
    pPlayerActor->Tell("SendPlayerOutRoomRPC", {pPlayerActor->_mNetworkView->OwnerActorNumber(), true},
                       RpcTarget::Others);
  }
  pCallback();
}

void GameActor::SendPlayerOutRoomRPC(const RoomMessageInfo& info, int actorNum, bool isOutRoom) {
  const auto room = PhotonObjectManager::Instanced();
  // Players speak only for themselves.
  if (Ignores(info) || !room || actorNum != info.sender->actorNumber) return;
  // The flag belongs to the character registered under the sender's number, which need not be the
  // actor that received the call.
  const auto entry = room->FindPhotonObjectActor(actorNum);
  if (const Ref<GameActor> character = entry ? entry->obj->GetComponent<GameActor>() : nullptr)
    character->m_isOutRoom = isOutRoom;
}

void GameActor::OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) {
  // Only the processing client writes and only the others read. When the stream's direction does
  // not fit that role, nothing is touched.
  if (!_skill_Drag || stream.IsWriting() != MineToProcessOnNetworkPlay()) return;
  // Zero while writing, so that sending leaves the sender's own timers unchanged. On reading, a
  // timer sent as 3.0 with a lag of 0.2 becomes 2.8.
  const float lag = stream.IsWriting() ? 0 : LagOf(info);
  const auto serializeTimer = [&](float& seconds) {
    if (stream.Serialize(seconds)) seconds -= lag;
  };

  // Health goes through a copy because it is reached by accessors, and it is written back only
  // when reading.
  float hitPoints = GetStat_CurHP();
  if (stream.Serialize(hitPoints) && !stream.IsWriting()) SetStat_CurHP(hitPoints);
  stream.Serialize(_shieldValue);
  serializeTimer(_shieldTime);
  serializeTimer(_timeForNextDefAtk);
  // The index may come from a peer, so one without a matching attack skill falls back to 0.
  if (stream.Serialize(_currentDefAtkIndex) && !GetSkillInfo(eSkillType::ATTACK, _currentDefAtkIndex))
    _currentDefAtkIndex = 0;
  serializeTimer(_skill_Drag->leastTime);
  // No counts or names are sent, so both sides must hold the same number of slots in the same
  // order. A field added to this method has to be added at the same place for reader and writer.
  for (const Ptr<GameActorSkillInfo>& slot : _skills_DefAtk) serializeTimer(slot->leastTime);
  for (const Ptr<GameActorSkillInfo>& slot : _skills_Active) serializeTimer(slot->leastTime);
}
