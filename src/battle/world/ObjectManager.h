#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class AbilTableData;
class ActorData;
class Canvas;
class DynEntity_SkillRange;
class ENPCActorData;
class GameActor;
class GameActor_ENPC;
class GameActor_NPC;
class GameActor_PC;
class GameLevel;
class LevelRegion;
class NPCActorData;
class PCActorData;
class TriggerPrefabInstance;
namespace Qv {
class QvEntity;
}

/// The battle world: it builds the level, creates the actors, drives both every frame and answers who stands where.
class ObjectManager : public Qv::SingletonBehaviour<ObjectManager> {
  COMPONENT(ObjectManager, Qv::SingletonBehaviour<ObjectManager>)

  using ActorAction = std::function<void(Ref<GameActor>)>;

  // The level
  /// Unloads the present level first. When the new one cannot be built, the reason is logged and `onComplete` finds
  /// no level.
  void BuildGameLevel(Json pLevelNode, int nSceneLevel, eActorElementType::e eElement, Callback<float> onProgress,
                      Callback<> onComplete);
  void UnloadLevel(Callback<float> onProgress, Callback<> onComplete);
  /// Destroys all actors but the allied ones, and unloads the level.
  void ClearAllObjects(Callback<> onComplete);
  /// Null between levels.
  const Ptr<GameLevel>& CreatedLevel() const { return _createdLevel; }
  Ptr<LevelRegion> FindLevelRegion(int nRUID) const;
  Ptr<TriggerPrefabInstance> FindPrefabInstance(int nPrefabUID) const;

  /// Degrees that the camera adds to the level's own rotation; it eases there at `fSpeed` degrees a second.
  void SetSceneRotationOverride(float fRotation, float fSpeed);
  float SceneRotationOverrided() const { return _sceneRotationOverrided; }
  void SetIndicatorTarget(Ptr<LevelRegion> pRegion, eGameIndicatorType::e eType);
  const Ptr<LevelRegion>& Indicator_Target_Region() const { return _indicator_Target_Region; }
  const Ptr<LevelRegion>& Indicator_Target_Arrow() const { return _indicator_Target_Arrow; }

  /// Carries what floats over the world: hit-point bars and combat texts.
  Ref<Canvas> ObjectCanvas() const { return _objectCanvas; }
  Ref<SceneObject> CombatTextPoolRoot() const { return m_combatTextPoolRoot; }
  Ref<GameActor_ENPC> EquipDropBox() const { return m_equipBox; }
  void SetEquipDropBox(Ref<GameActor_ENPC> pHolder) { m_equipBox = pHolder; }
  Ref<GameActor> RaidDummyMoveTarget() const { return nullptr; }

  // Creating actors. Without `pObject` the definition's model is cloned; data of another kind gives no actor. An
  // element of `Max` means the level's.
  Ref<GameActor_PC> CreatePCActor(Ptr<PCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos, Vector3 vRotEuler,
                                  bool bIsStriker, std::optional<bool> bIsMine = std::nullopt);
  Ref<GameActor_ENPC> CreateENPCActor(Ptr<ENPCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos,
                                      Vector3 vRotEuler, eActorElementType::e eElementType, bool bIsBossNPC);
  /// Another player's character, as an opponent.
  Ref<GameActor_ENPC> CreateENPCActor(Ptr<PCActorData> pData, Vector3 vPos, Vector3 vRotEuler,
                                      eActorElementType::e eElementType);
  Ref<GameActor_NPC> CreateNPCActor(Ptr<NPCActorData> pData, Ref<SceneObject> pObject, Vector3 vPos, Vector3 vRotEuler,
                                    eActorElementType::e eElementType);
  void CreateChangeSquardEffect(Ref<GameActor> pTarget);
  void ChangeCharacterMaterialQuality(eQualityType::e eQuality);

  // The actors, in the order of creation. The lists change as actors come and go, so walk them by index.
  const std::vector<Ref<GameActor_PC>>& CreatedActor_PC() const { return _createdActor_PC; }
  const std::vector<Ref<GameActor_NPC>>& CreatedActor_NPC() const { return _createdActor_NPC; }
  const std::vector<Ref<GameActor_ENPC>>& CreatedActor_ENPC() const { return _createdActor_ENPC; }
  /// Breakable props. They are on the enemies' side, but are not counted or listed with them.
  const std::vector<Ref<GameActor_ENPC>>& CreatedActor_OBJ() const { return _createdActor_OBJ; }
  int GetCreatedActorCount(eActorType::e eType) const;
  template <class T>
  const std::vector<Ref<T>>& GetCreatedActorList() const {
    if constexpr (std::is_same_v<T, GameActor_PC>)
      return _createdActor_PC;
    else if constexpr (std::is_same_v<T, GameActor_NPC>)
      return _createdActor_NPC;
    else
      return _createdActor_ENPC;
  }
  Ref<GameActor_ENPC> GetBossOnScreen() const;
  /// The character of the room's master client, else of any player who is still there.
  Ref<GameActor_PC> RaidMasterChar() const;

  // Finding opponents. Of two at the same distance the older one is found.
  Ref<GameActor> FindNearestEnemyActor(Ref<GameActor> pActor) const;
  Ref<GameActor> FindFarestCombatingEnemyActor(Ref<GameActor> pActor) const;
  Ref<GameActor> FindRandomActorInRange(Ref<GameActor> pActor, eSkillTargetType::e eTargetType, float fRange) const;
  static bool IsActorNearThenOther(Ref<GameActor> pPivot, float fOtherDist, Ref<GameActor> pTarget, float& fTargetDist);
  static bool IsActorFarThenOther(Ref<GameActor> pPivot, float fOtherDist, Ref<GameActor> pTarget, float& fTargetDist);

  // Areas. An actor that is dead or cannot be targeted is never inside one. `fWidth` reaches to each side.
  static bool IsInCircle(Ref<GameActor> pActor, Vector3 vCenter, float fRadius);
  static bool IsInSector(Ref<GameActor> pActor, Vector3 vApex, Vector3 vForward, float fRange, float fDegree);
  static bool IsInFoward(Ref<GameActor> pActor, Vector3 vCenter, Vector3 vForward, float fDistance, float fWidth);
  static bool IsInFoward(Ref<GameActor> pActor, Vector3 A, Vector3 B, Vector3 C, Vector3 D);
  static bool CheckIsInRange(Ref<SceneObject> pPivot, const AbilTableData& pAbil, Ref<GameActor> pTarget);
  void ActionToActor_Circle(eActorType::e eType, Vector3 vCenter, float fRange, const ActorAction& action);
  void ActionToActor_Sector(eActorType::e eType, Vector3 vCenter, Vector3 vForward, float fRange, float fDegree,
                            const ActorAction& action);
  void ActionToActor_Foward(eActorType::e eType, Vector3 vCenter, Vector3 vForward, float fDistance, float fWidth,
                            const ActorAction& action);

  // Things that are only shown
  static void CreateCombatText(eActorType::e eType, Vector3 vPos, int nDamage, bool bIsCritical);
  static void CreateCombatText_GoldDrop(Vector3 vPos, int nGold);
  static void CreateCombatText_Miss(eActorType::e eType, Vector3 vPos);
  static void CreateCombatText_Dodge(eActorType::e eType, Vector3 vPos);
  /// The seconds that the coin will fly.
  static float CreateGoldDropEffect(int nIndex, Ref<SceneObject> pFrom, Ref<SceneObject> pTo);
  static Ref<DynEntity_SkillRange> CreateSkillRange(eAbilRangeType::e eType, Vector3 vPos, Vector3 vForward,
                                                    Vector3 vScale, float fLifeTime, Callback<> pOnRelease);
  static Ref<DynEntity_SkillRange> CreateSkillSector(float fDegree, Vector3 vPos, Vector3 vForward, Vector3 vScale,
                                                     float fLifeTime, Callback<> pOnRelease);

  void OnWake() override;
  void OnFrame() override;

 private:
  Routine BuildLevel(Json node, int sceneLevel, eActorElementType::e element, Callback<float> onProgress,
                     Callback<> onComplete);
  Routine UnloadLevelScene(Callback<float> onProgress, Callback<> onComplete);
  Routine LoadLevelScene(std::string name, Callback<float> onProgress);
  bool StartLevel(const Json& node, int sceneLevel, eActorElementType::e element);
  template <class Visit>
  void ForEachActor(Visit visit);
  template <class Test>
  void ActionToActors(eActorType::e type, Test isInside, const ActorAction& action);
  void CreateCanvas();

  Ref<GameActor_ENPC> AddEnemy(const Ptr<ActorData>& data, Ref<SceneObject> object, bool isBoss);
  void Place(Ref<GameActor> actor, Vector3 position, Vector3 euler, std::optional<eActorElementType::e> element);
  void Announce(Ref<GameActor> actor, eActorType::e graphicKind);
  void OnActorDestroy(Ref<Qv::QvEntity> pEntity);
  void OnActorAIStateChanged(bool bIsOn);

  std::vector<Ref<GameActor_PC>> _createdActor_PC;
  std::vector<Ref<GameActor_NPC>> _createdActor_NPC;
  std::vector<Ref<GameActor_ENPC>> _createdActor_ENPC;
  std::vector<Ref<GameActor_ENPC>> _createdActor_OBJ;
  Ptr<GameLevel> _createdLevel;
  Ref<Scene> _levelScene;
  RoutineHandle _build;
  float _sceneRotationEnd = 0;
  float _sceneRotationOverrided = 0;
  float _sceneRotationSpeed = 0;
  Ref<Canvas> _objectCanvas;
  Ptr<LevelRegion> _indicator_Target_Region;
  Ptr<LevelRegion> _indicator_Target_Arrow;
  Ref<GameActor_ENPC> m_equipBox;
  Ref<SceneObject> m_combatTextPoolRoot;
};
