#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "services/rooms/RoomClient.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"

namespace {

/// A port of the loopback address on which nothing listens.
constexpr const char* kNobodyThere = "http://127.0.0.1:9/";

/// A quick join whose room server does not answer, so that its retries are spent. The
/// game's room line goes to nobody from then on.
void OpenRaidRoomUnreachable() {
  if (RoomClient::IsCurrentConnected()) throw std::runtime_error("the game is in a room already");
  RoomClient::UseServer(kNobodyThere);
  // Each try holds a frame for as long as a connection may take, so the room comes without its show effect.
  const auto room = Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_RaidWaitingRoom").As<UIPopup_RaidWaitingRoom>();
  room->Init("RAID_NORMAL", GameTable_Stage::Instance()->FindRaidSubStage("RAID_STAGE_01"),
             eRaidRoomType::RandomMatching, eGameRuleType::Raid);
}

const ScreenSampleTable kSamples{
    {"RaidRoomUnreachable", OpenRaidRoomUnreachable},
};

}  // namespace
