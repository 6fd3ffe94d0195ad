/*
 * Turns actor data into actors on the field and keeps the lists of them up to date until they are
 * destroyed. The creating methods share one path: get a body, add the actor component and list it,
 * set its data, place it, give it a bar or effects where it has them, and announce it last.
 * Without a body they return null before anything is listed. Announcing also hooks up the actor's
 * destruction, which takes it out of the lists again. The queries at the end read those same
 * lists.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_NPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/DistortionPlaneBillboard.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "services/rooms/NetworkView.h"
#include "services/rooms/RoomClient.h"
#include "ui/hud/UIElement_GameActorInfo.h"
#include "ui/hud/scenery/OutlinePanel.h"

using namespace Qv;

namespace {

/// Refreshes the data, and gives the object that an actor of it will live on. Empty for data of another kind.
Ref<SceneObject> BodyFor(const Ptr<ActorData>& data, eActorType::e kind, Ref<SceneObject> given,
                         std::optional<bool> isMine = std::nullopt) {
  if (!data) return nullptr;
  data->RefreshAllStatus();
  const ActorTableData& row = *data->TableData();
  // The kind is checked before `given` is looked at, so data of the wrong kind yields nothing even
  // when the caller brings an object.
  if (row.GetActorDataType() != kind) return nullptr;
  if (given) return given;
  // `isMine` counts only for a clone; with a given object it is dropped. A row without a model
  // yields null.
  return row.modelData ? Utils::Instantiate(row.modelData->LoadedModel(), true, isMine) : nullptr;
}

// Decides which list an enemy joins, and whether it gets a hit-point bar and a spawn effect.
bool IsProp(const ActorData& data) { return data.TableData()->bodyType == eActorBodyType::Object; }

void AttachBar(Ref<UIElement_GameActorInfo> bar, Ref<GameActor> actor) {
  const Ref<Canvas> canvas = ObjectManager::Instance()->ObjectCanvas();
  if (!bar || !canvas) return;
  bar->Object()->SetParent(canvas->Object(), false);
  bar->SetTargetActor(actor);
}

// AttachBar accepts a missing bar, but the last call here needs one, hence the second check.
void AttachArenaBar(Ref<GameActor> actor, bool isAlly) {
  const Ref<UIElement_GameActorInfo> bar = GameDefine::CreateActorPvPHPElement(isAlly);
  AttachBar(bar, actor);
  if (bar) bar->SetAlwaysShowGage(true);
}

/// A boss that lacks its trappings is still a boss, so nothing here may stop its creation.
void DressBoss(Ref<GameActor_ENPC> boss) try {
  // What was done before an exception stays: if the aura fails, the focus effect exists and the
  // boss has already been reported to the rules.
  GameDefine::CreateEffectBossFocus(boss);
  EventManager::RuleTrigger.onBossSpawn(boss);
  const Ref<SceneObject> aura = Utils::InstantiateFromPool("Models/Effect/Common/FX_BossAura");
  boss->SetBossAuraObj(aura);
  aura->SetParent(boss->Object(), false);
  // The pose is relative to the parent, so it is set after SetParent: at the boss's origin, half a
  // turn about the Y axis.
  aura->SetLocalPose({}, Quaternion::Euler({0, -180, 0}), Vector3::One());
} catch (const std::exception& error) {
  QvDebug::PrintLog(eMessageType::Error, error.what());
}

}  // namespace

Ref<GameActor_PC> ObjectManager::CreatePCActor(Ptr<PCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos,
                                               Vector3 vRotEuler, bool bIsStriker, std::optional<bool> bIsMine) {
  // A striker's clone is made with false, whatever the caller passed in `bIsMine`.
  const Ref<SceneObject> body = BodyFor(pData, eActorType::PC, pObject, bIsStriker ? false : bIsMine);
  if (!body) return nullptr;
  const Ref<GameActor_PC> actor = _createdActor_PC.emplace_back(body->AddComponent<GameActor_PC>());
  // The data belongs to the player's character, and may still carry the last battle's abilities.
  pData->ClearAllAbilParam();
  actor->SetIsStriker(bIsStriker);
  actor->SetActorData(pData);
  Place(actor, vPos, vRotEuler, std::nullopt);

  if (RuleManager::IsRunning(eGameRuleType::Arena)) {
    AttachArenaBar(actor, true);
  } else {
    actor->SetDistortionPlaneBillboard(DistortionPlaneBillboard::Create(body));
  }
  Announce(actor, eActorType::PC);
  return actor;
}

Ref<GameActor_ENPC> ObjectManager::CreateENPCActor(Ptr<ENPCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos,
                                                   Vector3 vRotEuler, eActorElementType::e eElementType,
                                                   bool bIsBossNPC) {
  const Ref<SceneObject> body = BodyFor(pData, eActorType::ENPC, pObject);
  if (!body) return nullptr;
  const Ref<GameActor_ENPC> actor = AddEnemy(pData, body, bIsBossNPC);
  Place(actor, vPos, vRotEuler, eElementType);

  // Props get neither bar nor spawn effect. A boss has its own dressing instead of the spawn
  // effect.
  if (!IsProp(*pData)) AttachBar(GameDefine::CreateActorHPElement(eActorType::ENPC, bIsBossNPC), actor);
  if (bIsBossNPC) {
    DressBoss(actor);
  } else if (!IsProp(*pData)) {
    actor->StartSpawnEffect();
  }
  Announce(actor, eActorType::ENPC);
  return actor;
}

// The data must be of the PC kind, yet the actor is a GameActor_ENPC and is listed with the
// enemies, so players' searches find it as an opponent.
Ref<GameActor_ENPC> ObjectManager::CreateENPCActor(Ptr<PCActorData> pData, Vector3 vPos, Vector3 vRotEuler,
                                                   eActorElementType::e eElementType) {
  const Ref<SceneObject> body = BodyFor(pData, eActorType::PC, nullptr);
  if (!body) return nullptr;
  const Ref<GameActor_ENPC> actor = AddEnemy(pData, body, false);
  Place(actor, vPos, vRotEuler, eElementType);
  if (RuleManager::IsRunning(eGameRuleType::Arena)) AttachArenaBar(actor, false);
  Announce(actor, eActorType::ENPC);
  return actor;
}

Ref<GameActor_NPC> ObjectManager::CreateNPCActor(Ptr<NPCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos,
                                                 Vector3 vRotEuler, eActorElementType::e eElementType) {
  const Ref<SceneObject> body = BodyFor(pData, eActorType::NPC, pObject);
  if (!body) return nullptr;
  const Ref<GameActor_NPC> actor = _createdActor_NPC.emplace_back(body->AddComponent<GameActor_NPC>());
  actor->SetActorData(pData);
  Place(actor, vPos, vRotEuler, eElementType);
  AttachBar(GameDefine::CreateActorHPElement(eActorType::NPC, false), actor);
  // The last argument only picks the kind for the graphic options, where this actor counts as
  // ENPC; it is still listed among the NPCs.
  Announce(actor, eActorType::ENPC);
  return actor;
}

Ref<GameActor_ENPC> ObjectManager::AddEnemy(const Ptr<ActorData>& data, Ref<SceneObject> object, bool isBoss) {
  const Ref<GameActor_ENPC> actor = object->AddComponent<GameActor_ENPC>();
  (IsProp(*data) ? _createdActor_OBJ : _createdActor_ENPC).push_back(actor);
  actor->SetIsBossENPC(isBoss);
  actor->SetActorData(data);
  return actor;
}

// `element` has three cases: empty leaves the actor's element untouched, `Max` is replaced by the
// level's element, and any other value is set as given. The actor must have its data by now, as
// all callers see to.
void ObjectManager::Place(Ref<GameActor> actor, Vector3 position, Vector3 euler,
                          std::optional<eActorElementType::e> element) {
  // Without a level `Max` stays, which leaves the actor its own element.
  if (element == eActorElementType::Max && _createdLevel) element = _createdLevel->SceneElement();
  if (element) actor->SetActorElementType(*element);
  // The wanted position is first passed through the actor's NavMesh sampling, so the final place
  // may differ from the one asked for.
  actor->SetPosition(actor->NavMeshSamplePos(position));
  actor->SetRotation(euler);
}

// Called last by the creating methods, so that listeners to onCreateActor meet an actor that is
// already listed, has its data and stands in its place.
void ObjectManager::Announce(Ref<GameActor> actor, eActorType::e graphicKind) {
  EventManager::GlobalTrigger.onCreateActor(actor);
  actor->onDestroy.Add(this, &ObjectManager::OnActorDestroy);
  const int slot = InGameGraphicOptionManager::AddActor(graphicKind, actor->Object());
  // The slot is captured by value because the handler runs long after this method has returned.
  actor->onDestroy.Add(this, [slot](Ref<QvEntity>) { InGameGraphicOptionManager::RemoveActor(slot); });
}

void ObjectManager::OnActorDestroy(Ref<QvEntity> pEntity) {
  const auto actor = pEntity.As<GameActor>();
  if (!actor.IsReadable()) return;
  // Raised before the actor leaves the lists, so listeners can still find it there.
  EventManager::GlobalTrigger.onDestroyActor(actor);
  // The actor's kind is not looked up: erasing from a list that lacks it does nothing.
  std::erase(_createdActor_PC, actor);
  std::erase(_createdActor_NPC, actor);
  std::erase(_createdActor_ENPC, actor);
  std::erase(_createdActor_OBJ, actor);
}

void ObjectManager::CreateChangeSquardEffect(Ref<GameActor> pTarget) {
  GameRule::ApplyBuffAround(pTarget, GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_TAG_BUFFNAME));
}

void ObjectManager::ChangeCharacterMaterialQuality(eQualityType::e eQuality) {
  // Only `Low` passes false; every other quality passes true. Characters created later are not
  // reached by this call.
  for (const Ref<GameActor_PC> character : _createdActor_PC)
    character->ChangeMaterialQuality(eQuality != eQualityType::Low);
  OutlinePanel::OnGraphicQualityOptionChanged(eQuality);
}

int ObjectManager::GetCreatedActorCount(eActorType::e eType) const {
  if (eType == eActorType::PC) return static_cast<int>(_createdActor_PC.size());
  if (eType == eActorType::NPC) return static_cast<int>(_createdActor_NPC.size());
  return eType == eActorType::ENPC ? static_cast<int>(_createdActor_ENPC.size()) : 0;
}

// No camera is asked: a boss counts while it is alive, active and not dissolving. Of several, the
// first created is returned.
Ref<GameActor_ENPC> ObjectManager::GetBossOnScreen() const {
  for (const Ref<GameActor_ENPC> enemy : _createdActor_ENPC) {
    if (enemy->IsBossENPC() && !enemy->IsDead() && enemy->Object()->IsActiveSelf() && !enemy->IsDissolveProcNow()) {
      return enemy;
    }
  }
  return nullptr;
}

// Dummies and characters whose owner is disconnected are passed over, even the master's own. With
// owners 3, 5 and 2 and master 5, the second character is returned; if owner 5 is disconnected, or
// there is no master, it is the first.
Ref<GameActor_PC> ObjectManager::RaidMasterChar() const {
  const Ptr<RoomPlayer> master = RoomClient::Current().MasterClient();
  Ref<GameActor_PC> anyPlayers;
  for (const Ref<GameActor_PC> character : _createdActor_PC) {
    if (character->IsRaidDummyPlayer() || character->IsOwnerDisconnected()) continue;
    const Ref<NetworkView> view = character->GetNetworkView();
    if (master && view && view->OwnerActorNumber() == master->actorNumber) return character;
    if (!anyPlayers) anyPlayers = character;
  }
  return anyPlayers;
}
