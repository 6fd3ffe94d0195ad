#include "battle/world/GameManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(GameManager)

void GameManager::OnWake() { NOT_YET_BUILT(); }

void GameManager::AddMissionNotification(const Ptr<IMissionTableData>& pMission) { NOT_YET_BUILT(); }
