#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

class IMissionTableData;

/// Switches the application between game modes.
class GameManager : public Qv::SingletonBehaviour<GameManager> {
  COMPONENT(GameManager, Qv::SingletonBehaviour<GameManager>)

 public:
  bool isPlayOnceIntroMovie = false;
  void OnWake() override;
  /// Queues the announcement of a mission that has just reached its target.
  void AddMissionNotification(const Ptr<IMissionTableData>& pMission);
};
