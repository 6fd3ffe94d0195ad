/*
 * Turns a trigger group into the regions of one placement, finds them by id and releases them
 * again. `CreateInstance` works in two passes, first building each region with its script
 * container and then starting the scripts. `ParseJSON` looks the group up, builds the regions from
 * the group's nodes and then lays the level's saved placements over them.
 */
#include "battle/scripting/TriggerPrefabInstance.h"

#include "battle/scripting/CountedList.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerContainer.h"
#include "game/definitions/system/GameTable_TriggerPrefab.h"

using namespace Qv::JSONUtils;

void TriggerPrefabInstance::CreateInstance(bool bCreateInstance) {
  // Does nothing while regions exist; after `ReleaseInstance` they can be built anew.
  if (!_prefab || !_createdRegions.empty()) return;
  for (const Ptr<TriggerPrefabContainer>& source : _prefab->containers) {
    // Of containers that share an id only the first gets a region, as `FindRegion` could never
    // return a second.
    if (!FindRegion(source->Ruid())) _createdRegions.push_back(CreateRegion(source, bCreateInstance));
  }
  // Only now, so that each script finds its siblings.
  for (const Ptr<LevelRegion>& region : _createdRegions) region->Init();
}

Ptr<LevelRegion> TriggerPrefabInstance::CreateRegion(const Ptr<TriggerPrefabContainer>& source, bool isInstanced) {
  const auto region = New<LevelRegion>();
  const auto container = region->Object()->AddComponent<TriggerContainer_Prefab>();
  container->SetIsInstanced(isInstanced);
  container->AssignTriggerPrefab(PtrTo(this), source);
  container->SetOwnerRegion(region);
  region->SetTriggerContainer(container);

  region->ParseJSON(source->levelRegionNode);
  region->SetRUID(source->Ruid());
  const Vector3 origin = isInstanced ? GameConstants::GAME_TRIGGERPREF_EDITOR_POS : Vector3::Zero();
  // Moves the region from the group's editing origin to the placement. With an origin of 100 and
  // an offset of 20, a region stored at 103 lands at 23. Without instancing nothing is subtracted,
  // though the offset is still added.
  region->SetPosition(region->GetPosition() - origin + baseOffset);
  return region;
}

void TriggerPrefabInstance::ReleaseInstance() {
  for (const Ptr<LevelRegion>& region : _createdRegions) region->Release();
  _createdRegions.clear();
}

Ptr<LevelRegion> TriggerPrefabInstance::FindRegion(int ruid) const {
  for (const Ptr<LevelRegion>& region : _createdRegions) {
    if (region->Ruid() == ruid) return region;
  }
  return nullptr;
}

Ptr<LevelRegion> TriggerPrefabInstance::MasterRegion() const {
  return _prefab ? FindRegion(_prefab->masterNodeRUID) : nullptr;
}

bool TriggerPrefabInstance::ParseJSON(const Json& node) {
  GetValue(node, "PUID", prefabUID);
  GetValue(node, "BOFS", baseOffset);
  GetValue(node, "SGF", showGraphicFirst, true);
  _prefab = GameTable_TriggerPrefab::Instance()->FindTableData(node["TID"].AsString());
  if (!_prefab) return false;

  CreateInstance(true);
  CountedList::Read(node, "RC", "RG", [&](const Json& placement) {
    // Placements are matched by id, not by order. An entry whose region the group does not have is
    // skipped, and a region without an entry keeps the group's own values.
    const Ptr<LevelRegion> region = FindRegion(ValueAt<int>(placement, "RUID"));
    if (!region) return;
    // Saved positions already contain `baseOffset`, so it is not added again.
    region->SetPosition(ValueAt<Vector3>(placement, "P"));
    region->SetRotation(ValueAt<float>(placement, "R"));
    region->SetSize(ValueAt<Vector3>(placement, "S"));
    region->SetShowGraphic(showGraphicFirst);
  });
  return true;
}

Json TriggerPrefabInstance::ToJSON() const {
  Json node = Json::Object();
  AddValue(node, "TID", _prefab ? _prefab->TId() : "");
  AddValue(node, "PUID", prefabUID);
  AddValue(node, "BOFS", baseOffset);
  AddValue(node, "SGF", showGraphicFirst);
  CountedList::Write(node, "RC", "RG", _createdRegions, [](const Ptr<LevelRegion>& region) {
    Json placement = Json::Object();
    AddValue(placement, "RUID", region->Ruid());
    AddValue(placement, "P", region->GetPosition());
    AddValue(placement, "R", region->GetRotation());
    AddValue(placement, "S", region->GetSize());
    return placement;
  });
  return node;
}
