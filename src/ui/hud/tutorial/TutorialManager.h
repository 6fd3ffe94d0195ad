#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/TutorialEnums.h"

/// Runs the tutorial and keeps its progress on the server.
class TutorialManager : public Qv::Singleton<TutorialManager> {
 public:
  bool IsCompleteInGame() const {
    NOT_YET_BUILT();
    return true;
  }
  ENUM(eTutorialConditionCategory, All, Lobby, InGame);

  static void AddCondition(eTutorialCondition::e eCondition, eTutorialConditionCategory eCategory) { NOT_YET_BUILT(); }
  static void ChangePopupState(const std::string& popupName, bool bOpen, eTutorialConditionCategory eCategory) {
    NOT_YET_BUILT();
  }
  void ForceResetSequence(eTutorialSequence::e sequence) { NOT_YET_BUILT(); }
  static bool CheckAndPlayStartingTutorialForLobby() {
    NOT_YET_BUILT();
    return false;
  }
  static bool CheckAndStartLobbyTutorialExistanceByLevelUp() {
    NOT_YET_BUILT();
    return false;
  }
  bool CheckCharacterTutorialExistanceByLevelUp() {
    NOT_YET_BUILT();
    return false;
  }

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
