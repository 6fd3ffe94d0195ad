#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Routine.h"
#include "base/Vector.h"
#include "game/definitions/enums/CombatEnums.h"

class GameLevelGVar;
class LevelObject;
class LevelRegion;
class SceneObject;
class TriggerPrefab;
class TriggerPrefabInstance;

/// A level document in memory: its scene, start and end points, variables, regions, props and trigger groups.
class GameLevel : public Tracked {
 public:
  static constexpr int GAMELEVEL_VERSION = 2;

  // The document
  void ParseSceneNameFromJSON(const Json& node);
  /// Adds to the lists. Trigger groups start as they are read, in the level that the world holds. A count that no
  /// document could honour throws DataError.
  bool ParseJSON(const Json& node);
  Json ToJSON() const;

  /// What spawns take from the stage; known before the document is read.
  void SetStage(int nSceneLevel, eActorElementType::e eElement);
  /// Arms the regions and places the props.
  void Init(int nSceneLevel, eActorElementType::e eElement);
  void Release();
  void Update(float fDelta);
  Routine Precache(Callback<float> onProgress);
  void KillPrecache();

  const std::string& SceneName() const { return _sceneName; }
  const std::string& LevelName() const { return _levelName; }
  const std::string& LevelDesc() const { return _levelDesc; }
  int SceneLevel() const { return _sceneLevel; }
  eActorElementType::e SceneElement() const { return _sceneElement; }
  Vector3 StartPoint_Pos() const { return _startPoint_Pos; }
  float StartPoint_Rot() const { return _startPoint_Rot; }
  /// Where automatic movement leads: the auto-play target while there is one.
  Vector3 EndPoint_Pos() const;
  void SetAutoPlayTarget(Ref<SceneObject> pTarget) { _endPoint_Dummy = pTarget; }
  float SceneRotate() const { return _sceneRotate; }

  const std::vector<Ptr<GameLevelGVar>>& GVars() const { return _gVars; }
  Ptr<GameLevelGVar> FindGVar(std::string_view szName) const;

  const std::vector<Ptr<LevelRegion>>& Regions() const { return _regions; }
  const std::vector<Ptr<LevelObject>>& Objects() const { return _objects; }
  int GetRegionCount() const { return static_cast<int>(_regions.size()); }
  Ptr<LevelRegion> FindRegion(int nRUID) const;
  void AddLevelRegion(Ptr<LevelRegion> pRegion) { _regions.push_back(std::move(pRegion)); }
  void RemoveLevelRegion(Ptr<LevelRegion> pRegion);
  int AssignNewRUID() { return ++_lastRUIDIndex; }

  const std::vector<Ptr<TriggerPrefabInstance>>& PrefabInstances() const { return _prefabInstances; }
  Ptr<TriggerPrefabInstance> FindPrefabInstance(int nPrefabUID) const;
  Ptr<TriggerPrefabInstance> AddTriggerPrefab(Ptr<TriggerPrefab> pPrefab, Vector3 vOffset);
  /// Removes the trigger group that the region belongs to, if any.
  void RemoveTriggerPrefab(Ptr<LevelRegion> pRegion);
  void RemoveTriggerPrefab(Ptr<TriggerPrefabInstance> pInstance);
  int AssignNewPUID() { return ++_lastPUIDIndex; }

  // The countdown that scripts start
  void SetStartStopWatch(float fTime);
  void SetEndStopWatch() { _levelStopWatchRunning = false; }
  /// Stops it as if it had counted down to 0, raising nothing: in a live room, for the master's having done so.
  void SetStopWatchRanOut();
  bool LevelStopWatchRunning() const { return _levelStopWatchRunning; }
  float LevelStopWatchTime() const { return _levelStopWatchTime; }
  /// It counted down to 0 since it was last started, rather than being stopped or never started.
  bool LevelStopWatchRanOut() const { return _levelStopWatchRanOut; }

 private:
  void OnGameEnd() { SetEndStopWatch(); }
  std::vector<std::string> LinkedLevels() const;

  int _version = 0;
  std::string _sceneName;
  std::string _levelName;
  std::string _levelDesc;
  int _sceneLevel = 0;
  eActorElementType::e _sceneElement = eActorElementType::Max;
  Vector3 _startPoint_Pos;
  float _startPoint_Rot = 0;
  Vector3 _endPoint_Pos;
  Ref<SceneObject> _endPoint_Dummy;
  float _sceneRotate = 0;
  int _lastRUIDIndex = -1;
  int _lastPUIDIndex = -1;
  std::vector<Ptr<GameLevelGVar>> _gVars;
  std::vector<Ptr<LevelRegion>> _regions;
  std::vector<Ptr<LevelObject>> _objects;
  std::vector<Ptr<TriggerPrefabInstance>> _prefabInstances;
  bool _levelStopWatchRunning = false;
  float _levelStopWatchTime = 0;
  bool _levelStopWatchRanOut = false;
};
