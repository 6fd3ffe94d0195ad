#pragma once

#include "base/Event.h"
#include "battle/scripting/ITrigger.h"

/// One of the tests that a region's script waits for. It listens to what it is about, so nothing is polled.
class TriggerCondition : public ITrigger {
 public:
  /// Null for a value that is no kind.
  static Ptr<TriggerCondition> CreateByType(eTriggerCondition::e eType, const Ptr<LevelRegion>& pParent);
  /// A name that is no kind makes a condition that never holds.
  static Ptr<TriggerCondition> CreateByJSON(const Json& pNode, const Ptr<LevelRegion>& pParent);
  Json ToJSON() const;

  /// Asks the container to check all of its conditions.
  Event<> onUpdateCondition;

  int TriggerID() const { return _triggerID; }
  void SetTriggerID(int id) { _triggerID = id; }

  virtual eTriggerCondition::e GetConditionType() const = 0;
  virtual bool CheckCondition() const = 0;

 protected:
  /// Tells the container if the condition holds, and then may arm it again for the next time.
  void OnConditionUpdated(bool rearm = false);

 private:
  int _triggerID = -1;
};
