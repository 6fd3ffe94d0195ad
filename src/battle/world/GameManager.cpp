#include "battle/world/GameManager.h"

DEFINE_COMPONENT(GameManager)
void GameManager::OnWake() {}
void GameManager::OnStart() {}
void GameManager::OnFrame() {}
void GameManager::OnPause(bool) {}
void GameManager::OnQuit() {}
void GameManager::AddMissionNotification(const Ptr<IMissionTableData>&) {}
