/*
 * Makes script actions through a table of factories indexed by kind, then gives each its owner
 * and, when it comes from JSON, its parameters.
 */
#include "battle/scripting/TriggerAction.h"

#include <array>

#include "battle/scripting/CountedList.h"
#include "battle/scripting/actions/Action.h"

namespace {

// Constant initialisation puts the empty table in place before any dynamic initialiser runs, so
// Add may be called from one in another file.
constinit std::array<ActionCatalogue::Factory, eTriggerAction::Max> factories{};

}  // namespace

void ActionCatalogue::Add(eTriggerAction::e kind, Factory factory) { factories.at(kind) = factory; }

Ptr<TriggerAction> TriggerAction::CreateByType(eTriggerAction::e eType, const Ptr<LevelRegion>& pParent) {
  if (eType < 0 || eType >= eTriggerAction::Max) return nullptr;
  Ptr<TriggerAction> action = factories[eType]();
  action->SetOwner(pParent);
  return action;
}

Ptr<TriggerAction> TriggerAction::CreateByJSON(const Json& pNode, const Ptr<LevelRegion>& pParent) {
  if (pNode.IsNull()) return nullptr;
  Ptr<TriggerAction> action = CreateByType(ValueAt<eTriggerAction::e>(pNode, "TP"), pParent);
  if (action) action->ReadNode(pNode);
  return action;
}

Json TriggerAction::ToJSON() const { return WriteNode(Enums::Name(GetActionType())); }

// The condition is tested before the first wait, so one that already holds costs no frame.
Routine PollUntil(std::function<bool()> condition) {
  while (!condition()) co_await EndOfFrame();
}
