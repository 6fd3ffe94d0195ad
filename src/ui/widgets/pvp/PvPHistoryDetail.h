#pragma once

#include <string>
#include <vector>

#include "base/Ptr.h"

struct ServerData_Actor;
struct ServerData_PVPGetHistory;

/// What the detail of one past arena fight shows: both squads, their power, who attacked and who won.
struct PvPHistoryDetail {
  PvPHistoryDetail(int userCP, int userRank, int opponentCp, Ptr<ServerData_PVPGetHistory> pvpHistoryData);

  int m_userCP = 0;
  int m_userRank = 0;
  int m_opponentCP = 0;
  std::string m_userNickname;
  std::string m_opponentNickname;
  std::string m_didWin;
  std::string m_challenged;
  Ptr<ServerData_PVPGetHistory> m_pvpHistoryData;
  std::vector<Ptr<ServerData_Actor>> m_userSquard;
  std::vector<Ptr<ServerData_Actor>> m_opponentSquard;
};
