/*
 * Runs a region's script: once its conditions all hold, its actions are performed one after
 * another in a routine. Conditions report to OnUpdateCondition, which passes its guards and calls
 * SetTrigger. In single play that starts the actions directly; in network play the master alone
 * decides, and sends a call that starts them on the clients, its own included. _isActivated bars a
 * second start until it is cleared, and _triggerFocused is the index of the current action, which
 * can be moved to jump or loop. ParseJSON must fill both lists before Init.
 */
#include "battle/scripting/TriggerContainer.h"

#include <algorithm>

#include "battle/modes/RuleManager.h"
#include "battle/scripting/CountedList.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/TriggerAction.h"
#include "battle/scripting/TriggerCondition.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/world/GameLevel.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/scene/Time.h"
#include "services/rooms/NetworkView.h"

DEFINE_COMPONENT(TriggerContainer)
DEFINE_COMPONENT(TriggerContainer_Level)
DEFINE_COMPONENT(TriggerContainer_Prefab)

namespace {

constexpr const char* kSetTriggerCall = "SetTriggerRpc";
/// A loop around actions that never wait gives up the frame after this many, so that it cannot freeze the game.
constexpr int kMostActionsInAFrame = 1000;

}  // namespace

void TriggerContainer::Init(const Ptr<LevelRegion>& pRegion) {
  _photonView = PhotonObjectManager::Instance()->AddGameObject(Object(), "TrigCont_" + pRegion->GetName(), true);
  if (_photonView) _photonView->OnCall(kSetTriggerCall, this, &TriggerContainer::SetTriggerRpc);
  // IsArmed needs the owner, so it is set before the check at the end.
  _ownerRegion = pRegion;

  for (const Ptr<TriggerCondition>& condition : _conditions) {
    condition->Init();
    // Listening begins after the condition's own Init; whatever already holds by then is caught by
    // the check below.
    condition->onUpdateCondition.Add(this, &TriggerContainer::OnUpdateCondition);
  }
  for (const Ptr<TriggerAction>& action : _triggers) action->Init();
  // A container without conditions passes the condition test here, so an enabled region with an
  // empty list starts its actions right at Init.
  OnUpdateCondition();
}

void TriggerContainer::Release() {
  // The object lasts until the end of the frame, and by then the level that the actions would work on is gone.
  StopAllRoutines();
  for (const Ptr<TriggerCondition>& condition : _conditions) {
    condition->onUpdateCondition.RemoveAll(this);
    condition->Release();
  }
  for (const Ptr<TriggerAction>& action : _triggers) action->Release();
}

void TriggerContainer::SetGraphicShow(bool show) {
  if (_ownerRegion) _ownerRegion->SetShowGraphic(show);
}

void TriggerContainer::LogForRoom(std::string_view stage) const {
  if (_photonView) ScriptWorld::LogWarning(Format("{0} on [{1}]", stage, _photonView->ViewId()));
}

bool TriggerContainer::IsArmed() const { return !_isActivated && _ownerRegion && _ownerRegion->GetIsEnabled(); }

void TriggerContainer::OnUpdateCondition() {
  LogForRoom("Condition updated0");
  // In a room only the master judges the conditions; the other clients wait for its call, so that
  // all of them follow one decision.
  if (RuleManager::IsNetworkPlay() && !PhotonObjectManager::Instance()->IsMaster()) return;
  LogForRoom("Condition updated pass1");
  if (!IsArmed() || !Object()->IsActiveInHierarchy()) return;
  LogForRoom("Condition updated pass2");
  if (!IsConditionTrue(true)) return;
  LogForRoom("Condition updated pass3...");
  SetTrigger(false);
}

bool TriggerContainer::IsConditionTrue(bool bIncludeNoCondition) const {
  return std::ranges::all_of(_conditions, [&](const Ptr<TriggerCondition>& condition) {
    const bool isLeftOut = !bIncludeNoCondition && condition->GetConditionType() == eTriggerCondition::NO_CONDITION;
    return isLeftOut || condition->CheckCondition();
  });
}

void TriggerContainer::SetTrigger(bool byNetwork) {
  // A local request in a room never starts the actions here, not even on the master, whose own
  // start comes back through SetTriggerRpc with byNetwork true.
  if (!byNetwork && RuleManager::IsNetworkPlay()) {
    if (PhotonObjectManager::Instance()->IsMaster()) StartRoutine(SetTriggerRpcInternal());
    return;
  }
  // This stands before the armed check, so the clock is settled even where the script does not
  // start.
  if (byNetwork && !PhotonObjectManager::Instance()->IsMaster()) FollowMastersStopWatch();
  // In a room the activated flag is set only when the call arrives, and the master may have sent
  // several by then. The first gets through, and the rest stop here unless the container has been
  // armed again.
  if (!IsArmed()) return;

  for (const Ptr<TriggerCondition>& condition : _conditions) condition->Reset();
  for (const Ptr<TriggerAction>& action : _triggers) action->Reset();
  _isActivated = true;
  _triggerProc = StartRoutine(TriggerActionSet_Internal());
}

// Only the master counts the stopwatch to its end, so a script that waited for the end tells the others that it came:
// their own count, started a little later, may not have got there yet, and a raid lost to the clock offers no
// continue.
void TriggerContainer::FollowMastersStopWatch() {
  const bool waitedForTheEnd = std::ranges::any_of(_conditions, [](const Ptr<TriggerCondition>& condition) {
    return condition->GetConditionType() == eTriggerCondition::STOPWATCH_END;
  });
  const Ptr<GameLevel> level = ScriptWorld::Level();
  if (waitedForTheEnd && level) level->SetStopWatchRanOut();
}

// Emptying _triggerProc matters beyond the Stop call: the loop in TriggerActionSet_Internal tests
// it before each action and ends when it is empty.
void TriggerContainer::StopTriggerProcess() { std::exchange(_triggerProc, nullptr).Stop(); }

Routine TriggerContainer::SetTriggerRpcInternal() {
  while (!PhotonObjectManager::Instance()->IsSyncDone()) co_await NextFrame();
  if (!_photonView) co_return;
  // AllBuffered reaches the sender as well, and is kept for players who join later. The index lets
  // a receiver tell a repeated delivery from a new start.
  _photonView->Call(kSetTriggerCall, RpcTarget::AllBuffered, {PhotonObjectManager::Instance()->RequestRpcCallIndex()});
  _photonView->Client().Flush();
}

void TriggerContainer::SetTriggerRpc(const RoomMessageInfo& info, int setTriggerIndex) {
  // What counts is who was master at the time of sending, so a call stays valid if the master
  // changes while it is on its way.
  if (!PhotonObjectManager::WasMasterWhenSent(info)) return;
  const int sender = info.sender->actorNumber;
  // Despite the method's name, true means that the index is new and the script may start; false is
  // the duplicate that is logged below.
  if (PhotonObjectManager::Instance()->CheckRpcCallIndexDuplication(sender, setTriggerIndex)) return SetTrigger(true);
  ScriptWorld::LogWarning(
      Format("RPC SetTrigger received but it's duplication. ignoring... sender={0}, receiver={1}, setTriggerIndex={2}, "
             "viewId={3}",
             sender, _photonView->Client().LocalPlayer()->actorNumber, setTriggerIndex, _photonView->ViewId()));
}

Routine TriggerContainer::TriggerActionSet_Internal() {
  // By the time this resumes, SetTrigger has stored the routine in _triggerProc, which the loop
  // condition needs.
  co_await EndOfFrame();

  auto frame = Time::FrameCount();
  int actionsInFrame = 0;
  for (_triggerFocused = 0; _triggerFocused < std::ssize(_triggers) && _triggerProc; ++_triggerFocused) {
    // The local pointer keeps the action alive until its routine has ended.
    const Ptr<TriggerAction> action = _triggers.at(_triggerFocused);
    co_await action->Set();

    // The count starts again when the frame number has changed since the previous action ended. If
    // 1000 actions end within one frame, the last of them brings on the wait.
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) actionsInFrame = 0;
    if (++actionsInFrame >= kMostActionsInAFrame) co_await EndOfFrame();
  }
  _triggerFocused = 0;
}

int TriggerContainer::FindFromFocus(eTriggerAction::e kind, int step) const {
  // The search starts at the current action itself, which counts as a match if it has the right
  // kind. The index is signed because MoveFocusTo(0) leaves the focus at -1, from where nothing is
  // found.
  for (int index = _triggerFocused; index >= 0 && index < std::ssize(_triggers); index += step) {
    if (_triggers[index]->GetActionType() == kind) return index;
  }
  return -1;
}

// The run steps forward once the current action has ended.
void TriggerContainer::MoveFocusTo(int index) {
  // To go on with action 3 the focus becomes 2, and the loop's increment then makes it 3. Without
  // a run there is nothing to move.
  if (_triggerProc) _triggerFocused = index - 1;
}

void TriggerContainer::TriggerFocusMoveTo_FindNext(eTriggerAction::e eAction) {
  const int index = FindFromFocus(eAction, 1);
  if (index >= 0) return MoveFocusTo(index);
  ScriptWorld::LogError(Format("[Trigger] Found failed next trigger! (Type : {0}", Enums::Name(eAction)));
}

bool TriggerContainer::TriggerFocusMoveTo_FindPrev(eTriggerAction::e eAction) {
  const int index = FindFromFocus(eAction, -1);
  if (index < 0) {
    ScriptWorld::LogError(Format("[Trigger] Found failed prev trigger! (Type : {0}", Enums::Name(eAction)));
    return false;
  }
  MoveFocusTo(index);
  return true;
}

// Looks back without moving the focus, and returns null without logging an error when nothing
// matches.
Ptr<TriggerAction> TriggerContainer::FindPrevTrigger(eTriggerAction::e eAction) const {
  const int index = FindFromFocus(eAction, -1);
  return index >= 0 ? _triggers[index] : nullptr;
}

bool TriggerContainer::ParseJSON(const Json& pNode, const Ptr<LevelRegion>& pParent) {
  if (pNode.IsNull()) return false;
  // Entries are appended in the order in which they are read, and for actions that is the order of
  // the run. An entry that yields no object is skipped, and a second parse adds to the lists
  // instead of replacing them.
  CountedList::Read(pNode, "CC", "C", [&](const Json& entry) {
    if (auto condition = TriggerCondition::CreateByJSON(entry, pParent)) _conditions.push_back(std::move(condition));
  });
  CountedList::Read(pNode, "TC", "TG", [&](const Json& entry) {
    if (auto action = TriggerAction::CreateByJSON(entry, pParent)) _triggers.push_back(std::move(action));
  });
  return true;
}

Json TriggerContainer::ToJSON() const {
  Json node = Json::Object();
  CountedList::Write(node, "CC", "C", _conditions, &TriggerCondition::ToJSON);
  CountedList::Write(node, "TC", "TG", _triggers, &TriggerAction::ToJSON);
  return node;
}

void TriggerContainer_Prefab::AssignTriggerPrefab(const Ptr<TriggerPrefabInstance>& instance,
                                                  Ptr<TriggerPrefabContainer> container) {
  _prefabInstance = instance;
  _prefabContainer = std::move(container);
}

void TriggerContainer_Prefab::SetGraphicShow(bool show) {
  if (!_prefabInstance) return;
  // Reaches each region that the prefab instance has created, where the base version handles just
  // the owner region.
  for (const Ptr<LevelRegion>& region : _prefabInstance->CreatedRegions()) region->SetShowGraphic(show);
}
