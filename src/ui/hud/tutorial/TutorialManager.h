#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/TutorialEnums.h"

/// Runs the tutorial and keeps its progress on the server.
class TutorialManager : public Qv::Singleton<TutorialManager> {
 public:
  bool bProcessingStep = false;
  bool IsProgressingSequence() const {
    NOT_YET_BUILT();
    return false;
  }
  bool IsCompleteSequence(eTutorialSequence::e eSequence) const {
    NOT_YET_BUILT();
    return false;
  }
};
