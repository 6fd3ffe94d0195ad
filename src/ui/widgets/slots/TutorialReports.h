#pragma once

#include <initializer_list>

#include "game/definitions/enums/TutorialEnums.h"
#include "ui/hud/tutorial/TutorialManager.h"

inline bool IsTutorialPending(eTutorialSequence::e sequence) {
  return !TutorialManager::Instance()->IsCompleteSequence(sequence);
}

/// Reports what a tap in the lobby has done.
inline void ReportToTutorial(std::initializer_list<eTutorialCondition::e> conditions) {
  for (const eTutorialCondition::e condition : conditions) {
    TutorialManager::AddCondition(condition, TutorialManager::eTutorialConditionCategory::Lobby);
  }
}

/// The same, for as long as that sequence has not been played through.
inline void ReportToTutorial(eTutorialSequence::e sequence, std::initializer_list<eTutorialCondition::e> conditions) {
  if (IsTutorialPending(sequence)) ReportToTutorial(conditions);
}
