// The commands for raids that several games play together, each in a driver of its own against one server.

#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/GameRule_Raid.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/modes/raid/RaidRoom.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "game/content/stages/GameTable_Raid.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "services/rooms/RoomClient.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayCommand.h"

namespace {

using Line = const PlayLine&;

constexpr float kMeetingPatience = 120;
constexpr float kJoinRetrySeconds = 0.5f;
constexpr float kStandInExpShare = 0.7f;
constexpr const char* kFirstStandIn = "PC_001_Ivan";
constexpr const char* kOtherStandIns = "PC_019_Jessica";

std::string RaidOfStage(const std::string& stageTid) {
  for (const std::string& raidTid : GameTable_Raid::Instance()->RaidTidList()) {
    if (GameTable_Raid::Instance()->GetRaidLevel(raidTid, stageTid)) return raidTid;
  }
  throw std::runtime_error("no raid has the level " + stageTid);
}

Ptr<ServerData_PvPSquad> HeadCharacterSquad() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me->HeadCharacter()) throw std::runtime_error("the player has no head character");
  return ServerData_PvPSquad::FromMyUserData({me->HeadCharacter()->uniqueID}, me->UserExp(), *me,
                                             me->GetFieldGuideBuff());
}

/// Stand-ins for the empty places, made from the player's own character without its equipment.
Ptr<ServerData_PvPSquad> StandIns(const ServerData_PvPSquad& mine, int count) {
  const auto squad = New<ServerData_PvPSquad>();
  squad->userExp = mine.userExp;
  for (int i = 0; i < count; ++i) {
    const auto standIn = New<ServerData_Actor>();
    standIn->CopyFrom(*mine.characters.at(0));
    standIn->uniqueID = -1;
    standIn->charTid = i == 0 ? kFirstStandIn : kOtherStandIns;
    standIn->exp = static_cast<uint32_t>(static_cast<float>(standIn->exp) * kStandInExpShare);
    standIn->grade = 6;
    standIn->trans = standIn->reinforce = standIn->limit = 0;
    std::ranges::fill(standIn->equipment, kNoID);
    std::ranges::fill(standIn->rune, kNoID);
    squad->characters.push_back(standIn);
  }
  return squad;
}

/// Publishes the player as the waiting room does, before the room is entered, so that the others see them whole.
void Publish(const std::string& raidTid, const std::string& stageTid, int players, bool hosting) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto data = New<NetworkPlayerData>();
  data->uid = me->UniqueID();
  data->nickname = me->UserNickName();
  data->squad = HeadCharacterSquad();
  const int missing = PhotonObjectManager::MAX_PLAYER_NUM - players;
  if (hosting && missing > 0) data->dummySquad = StandIns(*data->squad, missing);
  NetworkPlayerManager::SetProperties({{CustomProp::IS_READY, true},
                                       {CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(data)},
                                       {CustomProp::RAIDROOM_INFO, RoomValues{raidTid, stageTid}}});
}

/// The room's players, in the registry that the battle reads.
void Register(const RoomClient& room) {
  NetworkPlayerManager::Init();
  for (const auto& [number, player] : room.CurrentRoom()->players) NetworkPlayerManager::SetPlayer(player);
}

bool HasEveryone(const RoomClient& room, int players) {
  if (!room.InRoom() || std::ssize(room.CurrentRoom()->players) < players) return false;
  return std::ranges::all_of(room.CurrentRoom()->players, [](const auto& entry) {
    return NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, entry.second) != nullptr;
  });
}

/// Meets the others in the created room of that code, as the waiting room would, and starts the raid with the play
/// request once all of them are there and have published their squads. The host creates the room and makes the
/// stand-ins; a guest tries to join until the host has made it.
void MeetAndStart(Driver& driver, Line line, bool hosting) {
  const std::string stageTid = line.arguments[0];
  const std::string name = RaidRoom::NameOfCode(line.arguments[1]);
  const int players = Math::ToInt(line.Number(2));
  if (players < 1 || players > PhotonObjectManager::MAX_PLAYER_NUM)
    throw std::runtime_error("a raid is for one to three players");
  const std::string raidTid = RaidOfStage(stageTid);

  RoomClient& room = RoomClient::Current();
  room.appVersion = RaidRoom::CustomVersion();
  room.LocalPlayer()->nickname = UserDataManager::MyUserData()->UserNickName();
  room.LocalPlayer()->userId = UserDataManager::MyUserData()->UniqueID();
  NetworkPlayerManager::Init();
  Publish(raidTid, stageTid, players, hosting);
  if (!room.Connect()) throw std::runtime_error("the game has no room server");

  float sinceTry = kJoinRetrySeconds;
  driver.WaitOut(kMeetingPatience, [&] {
    if (room.GetState() == RoomClient::State::Connected && (sinceTry += Driver::kFrameSeconds) >= kJoinRetrySeconds) {
      sinceTry = 0;
      hosting ? room.CreateRoom(name, RaidRoom::Options(false)) : room.JoinRoom(name);
    }
    if (room.InRoom()) Register(room);
    return std::string(HasEveryone(room, players) ? "" : Format("{0} players never met in {1}", players, name));
  });
  GameManager::Instance()->GameModeChange_Raid(raidTid, stageTid, true, HeadCharacterSquad(), nullptr);
}

/// The character of the player of that nickname in the raid's party.
Ref<GameActor_PC> CharacterOf(const std::string& nickname) {
  const auto raid = RuleManager::RunningRule().As<GameRule_Raid>();
  if (!raid) throw std::runtime_error("no raid is being played");
  const auto& party = raid->OtherPlayerInfoList();
  const auto member = std::ranges::find(party, nickname, &OtherPlayerInfo::m_otherPlayerNickName);
  if (member == party.end() || member->m_otherPlayerChar.empty())
    throw std::runtime_error(nickname + " is not in the party");
  const int64_t uniqueID = member->m_otherPlayerChar.at(0)->uniqueID;
  for (const auto& place : GameController::Sets().SquadList()) {
    const auto data = place->pcActor ? place->pcActor->ActorDatas().As<PCActorData>() : nullptr;
    if (data && data->ServerData() && data->ServerData()->uniqueID == uniqueID) return place->pcActor;
  }
  throw std::runtime_error(nickname + "'s character is not in the battle");
}

/// Waits until the player is in the room, or has gone from it and left their character to the game.
void WaitPartner(Driver& driver, Line line) {
  const std::string& state = line.arguments[1];
  if (state != "attached" && state != "detached") throw std::runtime_error("a partner is attached or detached");
  const bool detached = state == "detached";
  driver.WaitOut(line.Number(2, 30), [&] {
    return std::string(
        CharacterOf(line.arguments[0])->IsOwnerDisconnected() == detached ? "" : "the partner is not " + state);
  });
}

const PlayCommandTable kCommands{
    {"host-raid LEVEL CODE PLAYERS", [](Driver& driver, Line line) { MeetAndStart(driver, line, true); }},
    {"join-raid LEVEL CODE PLAYERS", [](Driver& driver, Line line) { MeetAndStart(driver, line, false); }},
    {"wait-partner NICKNAME attached|detached [SECONDS]", WaitPartner},
};

}  // namespace
