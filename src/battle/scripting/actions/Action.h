#pragma once

#include <functional>

#include "base/Format.h"
#include "battle/scripting/TriggerAction.h"

/// The base of an action of one kind, which may wait.
template <eTriggerAction::e Kind, class BaseAction = TriggerAction>
class Action : public BaseAction {
 public:
  static constexpr eTriggerAction::e kKind = Kind;

  eTriggerAction::e GetActionType() const final { return Kind; }
};

/// An action that is over within its frame.
class InstantTriggerAction : public TriggerAction {
 public:
  Routine Set() final {
    Run();
    co_return;
  }

 private:
  virtual void Run() = 0;
};

template <eTriggerAction::e Kind>
using InstantAction = Action<Kind, InstantTriggerAction>;

/// Tests the condition now and then at the end of every frame, also while the game is paused, until it holds.
Routine PollUntil(std::function<bool()> condition);

namespace ActionCatalogue {

using Factory = Ptr<TriggerAction> (*)();
void Add(eTriggerAction::e kind, Factory factory);

/// Makes the classes known to `TriggerAction::CreateByType`. Each family's file ends with one of these.
template <class... Actions>
struct Family {
  Family() {
    (Add(Actions::kKind, []() -> Ptr<TriggerAction> { return New<Actions>(); }), ...);
  }
};

}  // namespace ActionCatalogue
