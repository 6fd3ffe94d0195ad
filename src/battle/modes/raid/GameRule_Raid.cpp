/*
 * Sets up a raid party from the room's published records and takes the player through the end of
 * the raid. Asking for the squad reads the party again through SetOtherPlayerSquad, which fills
 * the member list and the parameter's other squads, and GetUserSquad lays the members' characters
 * out slot by slot. Both endings leave the room first and then run their result screen. The ways
 * back to the lobby meet in CallToLobby, which also disconnects.
 */
#include "battle/modes/raid/GameRule_Raid.h"

#include "base/Format.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/StageResultSteps.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "services/rooms/RoomClient.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_Raid)

namespace {

constexpr const char* kRaidScreen = "UIPopup_Challenge_Raid";
constexpr size_t kPartySize = PhotonObjectManager::MAX_PLAYER_NUM;

void Warn(std::string_view message) { QvDebug::PrintLog(eMessageType::Warning, "[RaidRule] " + std::string(message)); }

bool IsKnownCharacter(const ServerData_Actor& character) {
  // An empty id is turned away before the table is asked. Only ids found as ActorTableData_PC
  // count as known.
  const std::string tid(character.charTid);
  return !tid.empty() && GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid, false);
}

/// A peer may publish anything, so no more than the characters that a player may bring are taken, and places that
/// hold no character of this game are passed over.
std::vector<Ptr<ServerData_Actor_Client>> CharactersOf(const Ptr<ServerData_PvPSquad>& squad, size_t limit) {
  std::vector<Ptr<ServerData_Actor_Client>> characters;
  for (const Ptr<ServerData_Actor>& character : squad->characters) {
    // The limit counts the characters taken, not the places looked at. With a limit of 1, a list
    // of null, A, B gives A.
    if (characters.size() >= limit) break;
    if (character && IsKnownCharacter(*character)) characters.push_back(character->CreateClientData(squad.Get()));
  }
  return characters;
}

}  // namespace

Ptr<SubStageTableData> GameRule_Raid::GetSubStageData() const {
  // Null without a raid parameter, so callers have to test the result.
  return Param() ? GameTable_Stage::Instance()->FindRaidSubStage(Param()->stageTid) : nullptr;
}

// The party

void GameRule_Raid::SetOtherPlayerSquad() const {
  // Ascending actor number is the same order on each client, and the slots of the squad follow
  // from it.
  const std::vector<Ptr<RoomPlayer>> players = NetworkPlayerManager::GetAllPlayersInActorNumOrder();
  // Every player who has entered holds a place, so stand-ins never push one of them out.
  size_t emptyPlaces = kPartySize - std::min(players.size(), kPartySize);
  m_otherPlayerInfoList.clear();
  _partySquads.clear();
  std::vector<Ptr<ServerData_PvPSquad>> otherSquads;

  for (const Ptr<RoomPlayer>& player : players) {
    if (m_otherPlayerInfoList.size() >= kPartySize) break;
    const auto data = NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, player);
    if (!data || !data->squad) {
      Warn(Format("Player[{0}:{1}] has not told its squad yet.", player->actorNumber, player->nickname));
      continue;
    }
    // Kept before CharactersOf runs, because the client records made there are given a bare
    // pointer to this squad.
    _partySquads.push_back(data->squad);
    if (!player->isLocal) otherSquads.push_back(data->squad);
    m_otherPlayerInfoList.push_back({data->uid, data->nickname, CharactersOf(data->squad, RAID_CHARACTER_NUM)});
    // Stand-ins fill empty places only; a player who has come since takes theirs.
    if (emptyPlaces == 0 || !data->dummySquad) continue;

    _partySquads.push_back(data->dummySquad);
    const std::string dummyName = QvLocaleTable::GetLocalstring("Raid_Dummy_Nickname");
    const std::vector<Ptr<ServerData_Actor_Client>> dummies = CharactersOf(data->dummySquad, emptyPlaces);
    for (size_t i = 0; i < dummies.size(); ++i)
      m_otherPlayerInfoList.push_back({OtherPlayerInfo::kDummyUid, dummyName + std::to_string(i + 1), {dummies[i]}});
    emptyPlaces -= dummies.size();
  }
  // Replaces the list as a whole, so reading the party twice does not double it.
  if (const Ptr<GameRuleParameter_Raid> param = Param()) param->otherSquad = std::move(otherSquads);
}

Ptr<UserSquadState> GameRule_Raid::GetUserSquad() const {
  // Reads the room afresh on each call, which also rebuilds `m_otherPlayerInfoList`. A reference
  // taken from OtherPlayerInfoList before this call shows the new contents afterwards.
  SetOtherPlayerSquad();
  const auto squad = New<UserSquadState>();
  size_t slot = 0;
  for (const OtherPlayerInfo& member : m_otherPlayerInfoList) {
    for (const Ptr<ServerData_Actor_Client>& character : member.m_otherPlayerChar) {
      // Slots are filled without gaps in member order. Characters beyond the last slot are
      // dropped, and slots that are not reached keep their initial value.
      if (slot < squad->actors.size()) squad->actors.at(slot++) = character;
    }
  }
  return squad;
}

// Starting and leaving

bool GameRule_Raid::CheckValid() const {
  // The checks go from the raid to the stage to the squad, and the first that fails ends the test
  // with false.
  const Ptr<GameRuleParameter_Raid> param = Param();
  if (!param || param->raidTid.empty()) {
    Warn("raidTid can't be null or empty.");
    return false;
  }
  if (!GameTable_Raid::Instance()->IsRaidTidValid(param->raidTid)) {
    Warn("raidTid is invalid.");
    return false;
  }
  if (!CheckStageTid("[RaidRule]", param->stageTid)) return false;
  if (!param->mySquad || param->mySquad->characters.empty()) {
    Warn("mySquad or its character is null");
    return false;
  }
  // A gap in the squad only warns and does not stop the raid, since the code that walks these
  // characters passes over nulls.
  if (std::ranges::any_of(param->mySquad->characters, [](const auto& character) { return !character; }))
    Warn("There exists abnormal state on party.");
  return true;
}

bool GameRule_Raid::ContinueEnabled() const {
  // A continue does not wind back the party's clock (the time played runs on through it), so one bought when the
  // clock has run out would buy a raid without a time limit.
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (world && world->CreatedLevel() && world->CreatedLevel()->LevelStopWatchRanOut()) return false;
  // With a limit of 1 the first continue is offered at count 0, and none at count 1. A limit of 0
  // offers none.
  return m_limitContinueCount != 0 && m_nowContinueCount < m_limitContinueCount;
}

Ptr<GameRuleParameter_Lobby> GameRule_Raid::RaidScreenLobby() const {
  const auto lobby = New<GameRuleParameter_Lobby>();
  lobby->showUIPopup = kRaidScreen;
  // Without a parameter the raid screen is still asked for, just with no raid named.
  if (Param()) lobby->showUIPopupParam = Param()->raidTid;
  return lobby;
}

void GameRule_Raid::CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) {
  // The room is left before the mode changes. ChangeToLobby and DoContinueProcess both come
  // through here, so neither disconnects by itself.
  PhotonObjectManager::Instance()->Disconnect();
  GameManager::Instance()->GameModeChange_Lobby(std::move(pParam));
}

void GameRule_Raid::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(bShowLinkedUI ? RaidScreenLobby() : New<GameRuleParameter_Lobby>());
}

// Both arguments are ignored: a raid continues by going back to its screen with the stage list in
// front, whatever was chosen.
void GameRule_Raid::DoContinueProcess(eGameContinueState::e, eGameContinueParam::e) {
  const Ptr<GameRuleParameter_Lobby> lobby = RaidScreenLobby();
  lobby->showStagesFirst = true;
  const Ptr<SubStageTableData> stage = GetSubStageData();
  // The main stage is -1 when the raid's stage cannot be found.
  lobby->mainStage = stage ? stage->parentMainStage : -1;
  CallToLobby(lobby);
}

// The end

std::vector<Ptr<ServerData_Actor_Client>> GameRule_Raid::MyRaidCharacters() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<GameRuleParameter_Raid> param = Param();
  // A raid that has no entry in the player's raid state gives an empty list, so the victory screen
  // then opens with no characters.
  const bool hasPlayedRaid = std::ranges::any_of(
      me->RaidState(), [&](const auto& state) { return state && state->raidTid == param->raidTid; });
  std::vector<Ptr<ServerData_Actor_Client>> characters;
  if (!hasPlayedRaid || !param->mySquad) return characters;
  for (const Ptr<ServerData_Actor>& character : param->mySquad->characters) {
    if (!character) continue;
    // The parameter's squad serves only for the ids. The records shown are the player's own, and a
    // character the player does not have is left out.
    if (const Ptr<ServerData_Actor_Client> mine = me->GetActorData(character->uniqueID)) characters.push_back(mine);
  }
  return characters;
}

Routine GameRule_Raid::ScenarioGame_Victory_Internal(std::vector<bool>, ContinueCallback pCallback) {
  // The result request goes through the user's data, not through the room, so the room can be left
  // before it is sent.
  PhotonObjectManager::Instance()->Disconnect();
  const Ptr<GameRuleParameter_Raid> param = Param();
  co_await StageResultSteps::Victory(
      "UIPopup_GameResult_Victory_Raid", MyRaidCharacters(), eStageType::Raid, GetSubStageData(),
      {this,
       [this, param](StageResultSteps::ReplyHandler onReply) {
         // Runs when Victory calls `send`, one frame after the screen has opened. `param` was
         // fetched before and is held by the closure. `onReply` must reach the request, because
         // Victory waits until it has been called.
         UserDataManager::MyUserData()->RequestGameResult_Raid(
             this, param->raidTid, param->stageTid, statistics_RuleRunningTime, ItemDropManager()->GoldAdd(),
             OptionManager::Instance()->GetUseBuffItems(eGameRuleType::Raid), param->useTicket, onReply);
       }},
      nullptr, pCallback, param->useTicket);
}

Routine GameRule_Raid::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  PhotonObjectManager::Instance()->Disconnect();
  // The failure is reported before the screen opens, whereas StageResultSteps::Defeat reports it
  // after the choice. A player who lingers on the screen does not delay the report.
  UserDataManager::MyUserData()->RequestGameFailed(this, false, nullptr);
  SetGameContinued(true);

  const auto choice = New<std::optional<eGameContinueParam::e>>();
  // Continuing is switched off on this screen, and it is given no stage to show.
  QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>()->Init(
      false, [choice](eGameContinueState::e, eGameContinueParam::e chosen) { *choice = chosen; }, eStageType::Max,
      nullptr);
  while (!*choice) co_await NextFrame();
  // The loop above ends only when a choice is there, so the optional has a value.
  pCallback(false, **choice);
}
