#pragma once

#include "base/Ref.h"

namespace Qv {

/// An object that the shell updates every frame from its construction until it is released. Its maker owns it.
class IQvAutoUpdater : public Tracked {
 public:
  IQvAutoUpdater();
  IQvAutoUpdater(const IQvAutoUpdater&) = delete;
  IQvAutoUpdater& operator=(const IQvAutoUpdater&) = delete;
  ~IQvAutoUpdater() override;

  /// Updates every registered object, then forgets the released ones. The shell calls it once a frame.
  static void UpdateAll(float fDelta);

  virtual void Update(float /*fDelta*/) {}
  bool ReadyToDestroy() const { return _readyToDestroy; }
  void Release();

 protected:
  virtual void OnDestroy() {}

 private:
  bool _readyToDestroy = false;
};

}  // namespace Qv
