#include <memory>

#include "base/Text.h"
#include "battle/modes/raid/RaidRoom.h"
#include "engine/scene/FrameLoop.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/NetworkManager.h"
#include "services/rooms/EnetRoomTransport.h"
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

/// Another game that comes into the player's room and never tells its squad, so that its place stays on the way in.
std::unique_ptr<RoomClient> latecomer;

const FrameSystem latecomerLine(FramePhase::Begin, [] {
  if (!latecomer) return;
  latecomer->Service();
  const Ptr<Room> room = RoomClient::Current().CurrentRoom();
  if (room && latecomer->GetState() == RoomClient::State::Connected) latecomer->JoinRoom(room->name);
});

/// A room of the player's own, which another game enters without its squad.
void OpenRaidRoomWithLatecomer() {
  const std::string address = NetworkManager::Instance()->GetWebServerURL();
  const std::string hostAndPort = address.substr(address.find("://") + 3);
  const size_t colon = hostAndPort.rfind(':');
  const int port =
      Strings::ParseInt(hostAndPort.substr(colon + 1, hostAndPort.find('/', colon) - colon - 1)).value_or(0);
  latecomer = std::make_unique<RoomClient>(New<EnetRoomTransport>(hostAndPort.substr(0, colon), port));
  latecomer->appVersion = RaidRoom::CustomVersion();
  // It names no player, and so needs no proof of one.
  latecomer->LocalPlayer()->nickname = "Latecomer";
  latecomer->Connect();
  const auto room = Qv::QvUIManager::OpenPopup<UIPopup_RaidWaitingRoom>();
  room->Init("RAID_NORMAL", GameTable_Stage::Instance()->FindRaidSubStage("RAID_STAGE_01"), eRaidRoomType::CreateRoom,
             eGameRuleType::Raid);
}

const ScreenSampleTable kSamples{
    {"RaidRoomUnreachable", OpenRaidRoomUnreachable},
    {"RaidRoomWithLatecomer", OpenRaidRoomWithLatecomer},
};

}  // namespace
