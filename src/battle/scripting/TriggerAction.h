#pragma once

#include "base/Callback.h"
#include "base/Routine.h"
#include "battle/scripting/ITrigger.h"

/// One step of a region's script. The kinds are in actions/, one family to a file.
class TriggerAction : public ITrigger {
 public:
  /// Null for a value that is no kind.
  static Ptr<TriggerAction> CreateByType(eTriggerAction::e eType, const Ptr<LevelRegion>& pParent);
  /// A name that is no kind makes a comment.
  static Ptr<TriggerAction> CreateByJSON(const Json& pNode, const Ptr<LevelRegion>& pParent);
  Json ToJSON() const;

  virtual eTriggerAction::e GetActionType() const = 0;
  /// Performs the action once. The caller keeps the action alive until the routine has ended.
  virtual Routine Set() = 0;

  /// Loads what the action needs, while the level is built.
  virtual void Precache(Callback<> pOnComplete) { pOnComplete(); }
  virtual void KillPrecache() {}
};
