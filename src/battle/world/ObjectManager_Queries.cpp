/*
 * Answers who is near an actor or inside an area, and puts up the markers, texts and coins that
 * are only shown. The searches pick the opposing lists by the asker's side and keep the best
 * distance while walking them. The area tests are static and work on one actor; the walks over a
 * list pair such a test with an action. Nearly all of this rests on one notion of a targetable
 * actor: present, alive and open to targeting. Level lookups log an error and return null while
 * there is no level.
 */
#include "base/Random.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_NPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/pickups/InGameGold.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/LogicUtils.h"
#include "framework/core/util/MathUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/skills/AbilData.h"
#include "ui/hud/UIElement_CombatText.h"

using namespace Qv;

namespace {

// Accepts null, which the area tests rely on for their own argument.
bool IsTargetable(Ref<GameActor> actor) { return actor && !actor->IsDead() && actor->IsCognitableTarget(); }

// Weaker than IsTargetable: it does not ask whether the actor may be targeted, and it needs an
// actor that is not null.
bool IsOnField(Ref<GameActor> actor) { return actor->Object()->IsActiveInHierarchy() && !actor->IsDead(); }

bool IsEnemySide(Ref<GameActor> actor) { return actor->GetCreatedActorType() == eActorType::ENPC; }

// Starts at a random index and walks round the list once, returning the first match. With 5 actors
// and a start of 3 the order is 3, 4, 0, 1, 2. For an empty list the loop never runs and the
// result is null. An actor at exactly `range` is outside.
template <class Actor>
Ref<GameActor> AnyWithin(const std::vector<Ref<Actor>>& actors, Ref<GameActor> asker, float range) {
  const int count = static_cast<int>(actors.size());
  const int start = Random::Range(0, count);
  for (int step = 0; step < count; ++step) {
    const Ref<GameActor> actor = actors[(start + step) % count];
    if (IsTargetable(actor) && asker->DistanceTo(actor) < range) return actor;
  }
  return nullptr;
}

bool ExpectLevel(const Ptr<GameLevel>& level) {
  if (!level) QvDebug::PrintLog(eMessageType::Error, "[ObjMan] Level not created yet!");
  return static_cast<bool>(level);
}

// Without a marker nothing is shown and `onRelease` is dropped uncalled.
Ref<DynEntity_SkillRange> LayOut(Ref<DynEntity_SkillRange> marker, Vector3 position, Vector3 forward, Vector3 scale,
                                 float lifeTime, Callback<> onRelease) {
  if (!marker) return nullptr;
  marker->Object()->SetPosition(position);
  marker->Object()->SetForward(forward);
  marker->Object()->SetLocalScale(scale);
  marker->SetLifeTime(lifeTime);
  marker->onRelease = std::move(onRelease);
  return marker;
}

}  // namespace

Ptr<LevelRegion> ObjectManager::FindLevelRegion(int nRUID) const {
  return ExpectLevel(_createdLevel) ? _createdLevel->FindRegion(nRUID) : nullptr;
}

Ptr<TriggerPrefabInstance> ObjectManager::FindPrefabInstance(int nPrefabUID) const {
  return ExpectLevel(_createdLevel) ? _createdLevel->FindPrefabInstance(nPrefabUID) : nullptr;
}

// Opponents

Ref<GameActor> ObjectManager::FindNearestEnemyActor(Ref<GameActor> pActor) const {
  Ref<GameActor> nearest;
  float distance = std::numeric_limits<float>::max();
  // Every enemy asks in every frame, so the asker's place is read once, and a targetable opponent, being alive, is on
  // the field when it is active: the distances are those of IsActorNearThenOther.
  const Vector3 from = pActor->Position();
  // Both calls share `distance` and `nearest`, so the second list has to beat the best of the
  // first.
  const auto search = [&](const auto& opponents, bool skipDissolving) {
    for (const Ref<GameActor> opponent : opponents) {
      if (!IsTargetable(opponent) || (skipDissolving && opponent->IsDissolveProcNow())) continue;
      if (!opponent->Object()->IsActiveInHierarchy()) continue;
      const float to = (opponent->Position() - from).Magnitude();
      // Strictly less, so a tie keeps the one found first. For an enemy, an NPC and a player both
      // at 5 give the NPC, while a player at 4.9 wins.
      if (to < distance) {
        distance = to;
        nearest = opponent;
      }
    }
  };
  if (IsEnemySide(pActor)) {
    search(_createdActor_NPC, false);
    search(_createdActor_PC, false);
  } else {
    search(_createdActor_ENPC, true);
    search(_createdActor_OBJ, true);
  }
  return nearest;
}

Ref<GameActor> ObjectManager::FindFarestCombatingEnemyActor(Ref<GameActor> pActor) const {
  Ref<GameActor> farthest;
  // Starts below any distance, so even an opponent at distance 0 is accepted as the first
  // candidate.
  float distance = std::numeric_limits<float>::lowest();
  const auto search = [&](const auto& opponents) {
    for (const Ref<GameActor> opponent : opponents) {
      // Only opponents that have a focus target count as fighting. Unlike the nearest search, an
      // enemy asking here looks among players only, not NPCs.
      if (!IsTargetable(opponent) || !opponent->LastFocusTarget()) continue;
      // `distance` goes in by value and comes back by reference, so it can be both the old best
      // and the new one. Distances 3, 7, 5 leave it at 7, and the second opponent is returned.
      if (IsActorFarThenOther(pActor, distance, opponent, distance)) farthest = opponent;
    }
  };
  if (IsEnemySide(pActor)) {
    search(_createdActor_PC);
  } else {
    search(_createdActor_ENPC);
    search(_createdActor_OBJ);
  }
  return farthest;
}

// Draws from players for an enemy and from enemies for anyone else; NPCs and props are never
// drawn.
Ref<GameActor> ObjectManager::FindRandomActorInRange(Ref<GameActor> pActor, eSkillTargetType::e eTargetType,
                                                     float fRange) const {
  return IsEnemySide(pActor) ? AnyWithin(_createdActor_PC, pActor, fRange)
                             : AnyWithin(_createdActor_ENPC, pActor, fRange);
}

// `fTargetDist` receives the smaller of the two distances, not always the target's own. Against 5,
// a target at 3 gives 3 and true, one at 8 gives 5 and false. A target that is off the field
// leaves 5 and false.
bool ObjectManager::IsActorNearThenOther(Ref<GameActor> pPivot, float fOtherDist, Ref<GameActor> pTarget,
                                         float& fTargetDist) {
  fTargetDist = IsOnField(pTarget) ? std::min(fOtherDist, pPivot->DistanceTo(pTarget)) : fOtherDist;
  return fTargetDist < fOtherDist;
}

// The mirror image: the larger distance is kept, and a target off the field again changes nothing.
bool ObjectManager::IsActorFarThenOther(Ref<GameActor> pPivot, float fOtherDist, Ref<GameActor> pTarget,
                                        float& fTargetDist) {
  fTargetDist = IsOnField(pTarget) ? std::max(fOtherDist, pPivot->DistanceTo(pTarget)) : fOtherDist;
  return fTargetDist > fOtherDist;
}

// Areas

bool ObjectManager::IsInCircle(Ref<GameActor> pActor, Vector3 vCenter, float fRadius) {
  // Measured in all three axes to the actor's position, regardless of its size. The edge is
  // outside, so a radius of 0 holds nobody.
  return IsTargetable(pActor) && (pActor->Position() - vCenter).Magnitude() < fRadius;
}

bool ObjectManager::IsInSector(Ref<GameActor> pActor, Vector3 vApex, Vector3 vForward, float fRange, float fDegree) {
  return IsTargetable(pActor) && LogicUtils::CheckSight(vApex, vForward, pActor->Position(), fRange, fDegree);
}

// The rectangle begins at `vCenter` and reaches forward from there; it is not centred on it. With
// unit directions, a distance of 10 and a width of 2 give an area 10 long and 4 wide. `vForward`
// is not normalised here, so its length scales the distance.
bool ObjectManager::IsInFoward(Ref<GameActor> pActor, Vector3 vCenter, Vector3 vForward, float fDistance,
                               float fWidth) {
  const Vector3 left = MathUtils::GetVectorLeft(vForward) * fWidth;
  const Vector3 right = MathUtils::GetVectorRight(vForward) * fWidth;
  const Vector3 front = vCenter + vForward * fDistance;
  return IsInFoward(pActor, vCenter + left, front + left, front + right, vCenter + right);
}

// The corners come in order around the rectangle. They are handed on as the two diagonals, A with
// C and B with D, so keep that order when changing either call.
bool ObjectManager::IsInFoward(Ref<GameActor> pActor, Vector3 A, Vector3 B, Vector3 C, Vector3 D) {
  return IsTargetable(pActor) && LogicUtils::IsPointInRectangle(pActor->Position(), A, C, B, D);
}

bool ObjectManager::CheckIsInRange(Ref<SceneObject> pPivot, const AbilTableData& pAbil, Ref<GameActor> pTarget) {
  switch (pAbil.abilRangeType) {
    case eAbilRangeType::RANGE: return IsInCircle(pTarget, pPivot->Position(), pAbil.skillRange);
    case eAbilRangeType::SECTOR:
      return IsInSector(pTarget, pPivot->Position(), pPivot->Forward(), pAbil.skillRange, pAbil.skillDegree);
    // Here `skillDegree` is a width to each side, not an angle: a range of 8 and a value of 1.5
    // cover 8 by 3.
    case eAbilRangeType::FORWARD:
      return IsInFoward(pTarget, pPivot->Position(), pPivot->Forward(), pAbil.skillRange, pAbil.skillDegree);
    // Uses fixed measures; the ability's own range and degree play no part.
    case eAbilRangeType::DIRECTION:
      return IsInFoward(pTarget, pPivot->Position(), pPivot->Forward(),
                        GameDefine::GAME_TRIGMAN_SKILL_RANGE_DIR_H_EFFECTIVE,
                        GameDefine::GAME_TRIGMAN_SKILL_RANGE_DIR_W_EFFECTIVE);
    // TARGET is always in range, without a look at `pTarget`, so even a dead one passes. Any other
    // type left over is never in range.
    default: return pAbil.abilRangeType == eAbilRangeType::TARGET;
  }
}

template <class Test>
void ObjectManager::ActionToActors(eActorType::e type, Test isInside, const ActorAction& action) {
  // The action may create or destroy actors, so re-read the size on every pass.
  const auto walk = [&](const auto& actors) {
    for (size_t index = 0; index < actors.size(); ++index) {
      // The reference is copied out of the list, because the action may make the vector
      // reallocate. Each test runs just before its action, so an actor killed by an earlier action
      // is passed over, and one added to this list during the walk is still visited.
      if (const Ref<GameActor> actor = actors[index]; isInside(actor)) action(actor);
    }
  };
  if (type == eActorType::PC) walk(_createdActor_PC);
  if (type == eActorType::NPC) walk(_createdActor_NPC);
  // Props are included here, although GetCreatedActorCount leaves them out.
  if (type == eActorType::ENPC) {
    walk(_createdActor_ENPC);
    walk(_createdActor_OBJ);
  }
}

void ObjectManager::ActionToActor_Circle(eActorType::e eType, Vector3 vCenter, float fRange,
                                         const ActorAction& action) {
  // Capturing by reference is enough, since the walk is over before this method returns.
  const auto isInside = [&](Ref<GameActor> actor) { return IsInCircle(actor, vCenter, fRange); };
  ActionToActors(eType, isInside, action);
}

void ObjectManager::ActionToActor_Sector(eActorType::e eType, Vector3 vCenter, Vector3 vForward, float fRange,
                                         float fDegree, const ActorAction& action) {
  const auto isInside = [&](Ref<GameActor> actor) { return IsInSector(actor, vCenter, vForward, fRange, fDegree); };
  ActionToActors(eType, isInside, action);
}

void ObjectManager::ActionToActor_Foward(eActorType::e eType, Vector3 vCenter, Vector3 vForward, float fDistance,
                                         float fWidth, const ActorAction& action) {
  const auto isInside = [&](Ref<GameActor> actor) { return IsInFoward(actor, vCenter, vForward, fDistance, fWidth); };
  ActionToActors(eType, isInside, action);
}

// Things that are only shown

void ObjectManager::CreateCombatText(eActorType::e eType, Vector3 vPos, int nDamage, bool bIsCritical) {
  // Only zero is left out; a negative number is still shown, unlike with gold below.
  if (nDamage == 0) return;
  if (const auto text = GameDefine::CreateCombatText(eType, bIsCritical)) text->Init(vPos, nDamage);
}

void ObjectManager::CreateCombatText_GoldDrop(Vector3 vPos, int nGold) {
  if (nGold <= 0) return;
  if (const auto text = GameDefine::CreateCombatText_GoldDrop()) text->Init(vPos, nGold);
}

void ObjectManager::CreateCombatText_Miss(eActorType::e eType, Vector3 vPos) {
  // There is no number to show, so Init gets nullptr in its place.
  if (const auto text = GameDefine::CreateCombatText_Miss(eType)) text->Init(vPos, nullptr);
}

void ObjectManager::CreateCombatText_Dodge(eActorType::e eType, Vector3 vPos) {
  if (const auto text = GameDefine::CreateCombatText_Dodge(eType)) text->Init(vPos, nullptr);
}

float ObjectManager::CreateGoldDropEffect(int nIndex, Ref<SceneObject> pFrom, Ref<SceneObject> pTo) {
  // Checked before a coin is made. The result is 0 both when effects are hidden and when no coin
  // could be created, so a caller that waits for the flight has nothing to wait for.
  if (GameSystem_ScreenProtector::Hides(ProtectType::effect)) return 0;
  const Ref<InGameGold> coin = GameDefine::CreateGoldDropEffect(nIndex);
  if (!coin) return 0;
  coin->Init(pFrom, pTo);
  return coin->GetAnimationTime();
}

Ref<DynEntity_SkillRange> ObjectManager::CreateSkillRange(eAbilRangeType::e eType, Vector3 vPos, Vector3 vForward,
                                                          Vector3 vScale, float fLifeTime, Callback<> pOnRelease) {
  return LayOut(GameDefine::CreateSkillRangeInstance(eType), vPos, vForward, vScale, fLifeTime, std::move(pOnRelease));
}

Ref<DynEntity_SkillRange> ObjectManager::CreateSkillSector(float fDegree, Vector3 vPos, Vector3 vForward,
                                                           Vector3 vScale, float fLifeTime, Callback<> pOnRelease) {
  return LayOut(GameDefine::CreateSkillSectorInstance(fDegree), vPos, vForward, vScale, fLifeTime,
                std::move(pOnRelease));
}
