/*
 * Turns a level document into regions, props, variables and trigger groups, and back into JSON.
 * ParseJSON fills the lists, Init then starts the regions and props and listens for the end of the
 * game, and Release undoes this. In between, Update runs a single countdown, whose flags and
 * remaining time are shared with the stopwatch setters. Lists are stored flat, as a count beside
 * numbered keys, so reading and writing must agree on each prefix.
 */
#include "battle/world/GameLevel.h"

#include "battle/actors/EventManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelObject.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerAction.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/TriggerPrefab.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/world/Completion.h"
#include "battle/world/GameLevelGVar.h"
#include "framework/core/data/JSONUtils.h"
#include "services/rooms/RoomClient.h"

using namespace Qv::JSONUtils;

namespace {

// Key("RG", 3) gives "RG3"; numbering starts at 0.
std::string Key(std::string_view prefix, size_t index) { return std::string(prefix) + std::to_string(index); }

int ReadCount(const Json& node, std::string_view key) {
  // Missing entries are tolerated, but a damaged count must not have us make millions of them.
  constexpr int kMostGaps = 1000;
  // The limit grows with the node: one with 40 entries accepts a count up to 1040 and throws at
  // 1041. A negative count passes, and the loops over it then do nothing.
  const int count = node[key].AsInt();
  if (count > node.Count() + kMostGaps)
    throw DataError(Format("\"{0}\" counts {1} entries that are not there", key, count));
  return count;
}

/// An entry whose node is missing is still made, from nothing.
template <class T>
void ReadEntries(const Json& node, std::string_view countKey, std::string_view prefix, std::vector<Ptr<T>>& list) {
  const int count = ReadCount(node, countKey);
  for (int index = 0; index < count; ++index) {
    // The entry joins the list before it parses and whatever ParseJSON returns, so each index in
    // the document keeps its place in a list that began empty.
    const Ptr<T> entry = list.emplace_back(New<T>());
    entry->ParseJSON(node[Key(prefix, index)]);
  }
}

template <class T>
void WriteEntries(Json& node, std::string_view countKey, std::string_view prefix, const std::vector<Ptr<T>>& list) {
  // Mirrors ReadEntries: three regions give "RGC" 3 and the nodes "RG0", "RG1" and "RG2".
  AddValue(node, countKey, list.size());
  for (size_t index = 0; index < list.size(); ++index) AddNode(node, Key(prefix, index), list[index]->ToJSON());
}

// With duplicates the earliest in the list wins; null when nothing matches.
template <class T, class Test>
Ptr<T> FindFirst(const std::vector<Ptr<T>>& list, Test matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? nullptr : *found;
}

// Returns a copy of the list, so a caller can keep walking it, even across a co_await, while the
// container's own list changes.
std::vector<Ptr<TriggerAction>> ActionsOf(LevelRegion& region) {
  if (!region.HasTriggerContainer()) return {};
  return region.GetTriggerContainer()->Triggers();
}

}  // namespace

// The document

void GameLevel::ParseSceneNameFromJSON(const Json& node) { GetValue(node, "SN", _sceneName); }

bool GameLevel::ParseJSON(const Json& node) {
  // Tested before anything is touched, so a null node leaves the level as it was.
  if (node.IsNull()) return false;
  GetValue(node, "VSN", _version);
  ParseSceneNameFromJSON(node);
  GetValue(node, "LN", _levelName);
  GetValue(node, "LD", _levelDesc);
  GetValue(node, "SPP", _startPoint_Pos);
  GetValue(node, "SPR", _startPoint_Rot);
  GetValue(node, "EPP", _endPoint_Pos);
  GetValue(node, "SRT", _sceneRotate);
  GetValue(node, "LRID", _lastRUIDIndex);
  GetValue(node, "LPID", _lastPUIDIndex);

  // The type is read first because it decides which class parses the rest. An entry whose type has
  // no class is skipped, so the list can end up shorter than the count, and ToJSON then numbers
  // what is left without a gap.
  for (int index = 0, count = ReadCount(node, "GVC"); index < count; ++index) {
    eLevelGVarType::e type;
    GetValueEnum(node, Key("GVT", index), type, eLevelGVarType::INT);
    const Ptr<GameLevelGVar> variable = GameLevelGVar::CreateByType(type);
    if (!variable) continue;
    variable->ParseJSON(node[Key("GVN", index)]);
    _gVars.push_back(variable);
  }
  ReadEntries(node, "RGC", "RG", _regions);
  ReadEntries(node, "OBC", "OB", _objects);
  // Trigger groups come last because they start while being read: by then the variables, regions
  // and props of this document are in their lists.
  for (int index = 0, count = ReadCount(node, "TPC"); index < count; ++index) {
    const Json* entry = node.Find(Key("TP", index));
    // A gap is normal here, since ToJSON leaves out groups without a prefab id but still counts
    // them.
    if (!entry) continue;
    const Ptr<TriggerPrefabInstance> instance = _prefabInstances.emplace_back(New<TriggerPrefabInstance>());
    instance->ParseJSON(*entry);
  }
  return true;
}

Json GameLevel::ToJSON() const {
  Json node = Json::Object();
  // Writes the current format version, not the one that was read into _version.
  AddValue(node, "VSN", GAMELEVEL_VERSION);
  AddValue(node, "SN", _sceneName);
  AddValue(node, "LN", _levelName);
  AddValue(node, "LD", _levelDesc);
  AddValue(node, "SPP", _startPoint_Pos);
  AddValue(node, "SPR", _startPoint_Rot);
  AddValue(node, "EPP", _endPoint_Pos);
  AddValue(node, "SRT", _sceneRotate);
  AddValue(node, "LRID", _lastRUIDIndex);
  AddValue(node, "LPID", _lastPUIDIndex);

  AddValue(node, "GVC", _gVars.size());
  for (size_t index = 0; index < _gVars.size(); ++index) {
    AddValue(node, Key("GVT", index), _gVars[index]->GetGVarType());
    AddNode(node, Key("GVN", index), _gVars[index]->ToJSON());
  }
  WriteEntries(node, "RGC", "RG", _regions);
  WriteEntries(node, "OBC", "OB", _objects);
  // Counts all groups, including those skipped below. Of three groups whose middle one has no
  // prefab id, this writes "TPC" 3 with "TP0" and "TP2".
  AddValue(node, "TPC", _prefabInstances.size());
  for (size_t index = 0; index < _prefabInstances.size(); ++index) {
    const TriggerPrefabInstance& instance = *_prefabInstances[index];
    if (instance.Prefab() && !instance.Prefab()->TId().empty()) AddNode(node, Key("TP", index), instance.ToJSON());
  }

  // Worked out afresh from the regions at each save; ParseJSON does not read it back.
  const std::vector<std::string> linked = LinkedLevels();
  AddValue(node, "LSL", linked.size());
  for (size_t index = 0; index < linked.size(); ++index) AddValue(node, Key("LSL", index), linked[index]);
  return node;
}

// Gathers the first parameter of each scene change action in the regions, in order of first
// appearance: targets A, B, A give A, B.
std::vector<std::string> GameLevel::LinkedLevels() const {
  std::vector<std::string> names;
  for (const Ptr<LevelRegion>& region : _regions) {
    for (const Ptr<TriggerAction>& action : ActionsOf(*region)) {
      if (action->GetActionType() != eTriggerAction::GAME_SCENECHANGE) continue;
      const std::string name = action->GetParam(0)->GetString();
      if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
  }
  return names;
}

// Life cycle. Scripts may add and remove regions and groups at any time, so the lists are walked by index.

void GameLevel::SetStage(int nSceneLevel, eActorElementType::e eElement) {
  _sceneLevel = nSceneLevel;
  _sceneElement = eElement;
}

void GameLevel::Init(int nSceneLevel, eActorElementType::e eElement) {
  // Stored before the regions start, so that whatever they spawn can already ask for the level and
  // element.
  SetStage(nSceneLevel, eElement);
  for (size_t index = 0; index < _regions.size(); ++index) _regions[index]->Init();
  for (const Ptr<LevelObject>& prop : _objects) prop->Init();
  // Paired with the RemoveAll in Release, which must run before this level goes away.
  EventManager::RuleTrigger.onGameEnd.Add(this, &GameLevel::OnGameEnd);
}

// Regions go one by one from the back through RemoveLevelRegion, which takes each out of the list
// before releasing it. The loop therefore ends only when the list is empty, even if releasing one
// region removes others.
void GameLevel::Release() {
  while (!_regions.empty()) RemoveLevelRegion(_regions.back());
  for (const Ptr<LevelObject>& prop : _objects) prop->Release();
  for (size_t index = 0; index < _prefabInstances.size(); ++index) _prefabInstances[index]->ReleaseInstance();
  EventManager::RuleTrigger.onGameEnd.RemoveAll(this);
}

// Loads one action at a time and moves on only when it has signalled. The callback is taken by
// value because the routine outlives the call that started it.
Routine GameLevel::Precache(Callback<float> onProgress) {
  for (size_t index = 0; index < _regions.size(); ++index) {
    // Reports the share of regions already finished: four regions give 0, 0.25, 0.5 and 0.75, and
    // 1 is not reported. Without regions there is no report and no division by zero.
    onProgress(static_cast<float>(index) / _regions.size());
    for (const Ptr<TriggerAction>& action : ActionsOf(*_regions[index])) {
      // A new one for each action, because a Completion once done stays done.
      const Completion loaded;
      action->Precache(loaded.Signal());
      co_await loaded.Wait();
    }
  }
}

// Reaches the actions of all regions, also those whose turn in Precache has not come. It does not
// end the Precache routine itself.
void GameLevel::KillPrecache() {
  for (const Ptr<LevelRegion>& region : _regions) {
    for (const Ptr<TriggerAction>& action : ActionsOf(*region)) action->KillPrecache();
  }
}

void GameLevel::Update(float fDelta) {
  if (!_levelStopWatchRunning) return;
  // Every game in a room counts it, so that whoever takes over as master goes on from where the room's clock
  // stands rather than from its start; only the master's running out decides what follows.
  _levelStopWatchTime -= fDelta;
  if (_levelStopWatchTime > 0) return;
  // Elsewhere the clock stays running and sinks below 0 until SetStopWatchRanOut is called. Should
  // this game become master meanwhile, its next Update gets past this line and ends the countdown.
  if (RuleManager::IsNetworkPlay() && !RoomClient::Current().IsMasterClient()) return;
  // Both flags change before the event, so a listener that starts a new countdown does not have it
  // stopped again here.
  _levelStopWatchRunning = false;
  _levelStopWatchRanOut = true;
  EventManager::GameLevelTrigger.onEndLevelStopWatch();
}

// Starting again replaces a countdown in progress. The event comes last, so listeners see the new
// time; a time of 0 or less runs out at the next Update.
void GameLevel::SetStartStopWatch(float fTime) {
  _levelStopWatchRunning = true;
  _levelStopWatchRanOut = false;
  _levelStopWatchTime = fTime;
  EventManager::GameLevelTrigger.onStartLevelStopWatch();
}

void GameLevel::SetStopWatchRanOut() {
  // A countdown that was stopped, or has already run out, is not marked a second time.
  if (!_levelStopWatchRunning) return;
  _levelStopWatchRunning = false;
  _levelStopWatchRanOut = true;
  // 1.5 seconds left become 0, while a clock already at -0.2 keeps that value.
  _levelStopWatchTime = std::min(_levelStopWatchTime, 0.0f);
}

// Look-ups and edits

Vector3 GameLevel::EndPoint_Pos() const { return _endPoint_Dummy ? _endPoint_Dummy->Position() : _endPoint_Pos; }

Ptr<GameLevelGVar> GameLevel::FindGVar(std::string_view szName) const {
  // A variable may have an empty name, and an empty search must not find it.
  if (szName.empty()) return nullptr;
  return FindFirst(_gVars, [&](const auto& variable) { return variable->varName == szName; });
}

Ptr<LevelRegion> GameLevel::FindRegion(int nRUID) const {
  return FindFirst(_regions, [&](const auto& region) { return region->Ruid() == nRUID; });
}

// The region is taken by value because Release passes the list's own last element, which the erase
// destroys. Erasing first also means that a repeated removal finds nothing and releases nothing.
void GameLevel::RemoveLevelRegion(Ptr<LevelRegion> pRegion) {
  if (std::erase(_regions, pRegion) > 0) pRegion->Release();
}

Ptr<TriggerPrefabInstance> GameLevel::FindPrefabInstance(int nPrefabUID) const {
  return FindFirst(_prefabInstances, [&](const auto& instance) { return instance->prefabUID == nPrefabUID; });
}

Ptr<TriggerPrefabInstance> GameLevel::AddTriggerPrefab(Ptr<TriggerPrefab> pPrefab, Vector3 vOffset) {
  const auto instance = New<TriggerPrefabInstance>(std::move(pPrefab));
  instance->baseOffset = vOffset;
  // The offset is set before this call, but the id and the place in the list come after it, so
  // FindPrefabInstance cannot find the group while it is being created.
  instance->CreateInstance(true);
  // Ids go on from the saved "LPID": after 4 comes 5, and a new level starts at 0.
  instance->prefabUID = AssignNewPUID();
  _prefabInstances.push_back(instance);
  return instance;
}

void GameLevel::RemoveTriggerPrefab(Ptr<LevelRegion> pRegion) {
  if (!pRegion->HasTriggerContainer()) return;
  // The cast gives null for a container that is not from a prefab, and the region is then left
  // alone.
  const auto container = pRegion->GetTriggerContainer().As<TriggerContainer_Prefab>();
  if (container) RemoveTriggerPrefab(container->PrefabInstance());
}

void GameLevel::RemoveTriggerPrefab(Ptr<TriggerPrefabInstance> pInstance) {
  // Only a group still in the list is released, so removing it twice is harmless.
  if (std::erase(_prefabInstances, pInstance) > 0) pInstance->ReleaseInstance();
}
