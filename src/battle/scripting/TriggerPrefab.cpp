/*
 * Reads and writes trigger groups as JSON, keeping each region's node whole instead of building a
 * region from it.
 */
#include "battle/scripting/TriggerPrefab.h"

#include "battle/scripting/CountedList.h"

using namespace Qv::JSONUtils;

void TriggerPrefabContainer::ParseJSON(const Json& node) {
  if (node.IsNull()) return;
  levelRegionNode = node["LRND"];
  // The id is part of the region's node; `_ruid` is a copy, so that lookups need not open the
  // node.
  GetValue(levelRegionNode, "U", _ruid);
}

Json TriggerPrefabContainer::ToJSON() const {
  Json node = Json::Object();
  AddNode(node, "LRND", levelRegionNode);
  return node;
}

void TriggerPrefab::ParseJSON(const Json& node) {
  if (node.IsNull()) return;
  SetTid(node["PRFNM"].AsString());
  GetValue(node, "LRID", lastRUID);
  GetValue(node, "MNID", masterNodeRUID);
  // Reading again replaces the containers, but a null node returns earlier and leaves them.
  containers.clear();
  CountedList::Read(node, "CTC", "CT", [&](const Json& entry) {
    containers.push_back(New<TriggerPrefabContainer>());
    containers.back()->ParseJSON(entry);
  });
}

Json TriggerPrefab::ToJSON() const {
  Json node = Json::Object();
  AddValue(node, "PRFNM", TId());
  AddValue(node, "LRID", lastRUID);
  AddValue(node, "MNID", masterNodeRUID);
  CountedList::Write(node, "CTC", "CT", containers, &TriggerPrefabContainer::ToJSON);
  return node;
}
