#pragma once

#include <memory>
#include <vector>

#include "base/Vector.h"
#include "battle/scripting/TriggerPrefab.h"

class LevelRegion;

/// A trigger group placed in a level. Its regions are its own: the level's list does not hold them, and their ids mean
/// something only here. Make one with `New<TriggerPrefabInstance>()`.
class TriggerPrefabInstance : public std::enable_shared_from_this<TriggerPrefabInstance> {
 public:
  explicit TriggerPrefabInstance(Ptr<TriggerPrefab> prefab = nullptr) : _prefab(std::move(prefab)) {}

  TriggerPrefabLocalVars localVars;
  int prefabUID = -1;
  Vector3 baseOffset;
  bool showGraphicFirst = true;

  const Ptr<TriggerPrefab>& Prefab() const { return _prefab; }
  const std::vector<Ptr<LevelRegion>>& CreatedRegions() const { return _createdRegions; }

  /// Builds the regions and starts their scripts, whose spawns read the scene level at once. Without `bCreateInstance`
  /// the regions keep the group's own coordinates and are written with their scripts.
  void CreateInstance(bool bCreateInstance);
  void ReleaseInstance();

  Ptr<LevelRegion> FindRegion(int ruid) const;
  Ptr<LevelRegion> MasterRegion() const;

  /// Also creates the instance. False, with nothing created, when the group is unknown.
  bool ParseJSON(const Json& node);
  Json ToJSON() const;

 private:
  Ptr<LevelRegion> CreateRegion(const Ptr<TriggerPrefabContainer>& source, bool isInstanced);

  Ptr<TriggerPrefab> _prefab;
  std::vector<Ptr<LevelRegion>> _createdRegions;
};
