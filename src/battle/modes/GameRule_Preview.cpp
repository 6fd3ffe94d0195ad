/*
 * Sets up a trial battle from environment settings and the actor tid in its parameter, and
 * shortens what follows the battle. The squad and the level are built when asked for, and the
 * routines for victory and defeat answer their callbacks at once, without waiting a frame.
 * ChangeToLobby and DoContinueProcess both leave through CallToLobby, which switches the game
 * mode.
 */
#include "battle/modes/GameRule_Preview.h"

#include "base/Format.h"
#include "battle/world/GameManager.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_Preview)

Ptr<GameRuleParameter_Preview> GameRule_Preview::Param() const { return RuleParam().As<GameRuleParameter_Preview>(); }

std::string GameRule_Preview::ActorTid() const { return Param() ? Param()->actorTid : std::string(); }

uint8_t GameRule_Preview::PreviewLevel() {
  // A setting of 300 would give level 44, as 300 - 256 = 44.
  return static_cast<uint8_t>(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_CHAR_LEVEL) & 0xFF);
}

Ptr<UserSquadState> GameRule_Preview::GetUserSquad() const {
  // The character is made anew at each call, not looked up among the player's own, and only the
  // first slot is filled here.
  const Ptr<ServerData_Actor> made = NetworkManager::CreateNewActor(ActorTid(), PreviewLevel(), -1);
  const Ptr<ServerData_Actor_Client> character = made->CreateClientData(UserDataManager::MyUserData().Get());
  character->RefreshAllData();
  const auto squad = New<UserSquadState>();
  squad->actors[0] = character;
  return squad;
}

std::optional<GameRule_InGame::LevelNode> GameRule_Preview::LoadLevelNode() const {
  const std::string name = GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_STAGE_NAME);
  const std::string address = GameConstants::RESOURCES_SCENARIO_ADDR + name;
  const int sceneLevel = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_ENPC_LEVEL);
  // Stays as the logged reason when the load returns nothing; a DataError replaces it with its own
  // text. Both cases end in nullopt.
  std::string fault = "it is missing";
  try {
    if (auto document = ResourceUtils::LoadJsonFromResource(address)) {
      return LevelNode{std::move(*document), sceneLevel, eActorElementType::Max};
    }
  } catch (const DataError& error) {
    fault = error.what();
  }
  QvDebug::PrintLog(eMessageType::Error, Format("[PreviewRule] Cannot read the level {0}: {1}", address, fault));
  return std::nullopt;
}

void GameRule_Preview::CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) {
  GameManager::Instance()->GameModeChange_Lobby(std::move(pParam));
}

Ptr<GameRuleParameter_Lobby> GameRule_Preview::LobbyCarryingActor() const {
  const auto lobby = New<GameRuleParameter_Lobby>();
  // ReopenScreens in the lobby returns at an empty name, so the tid travels along without opening
  // a popup.
  lobby->showUIPopup.clear();
  lobby->showUIPopupParam = ActorTid();
  return lobby;
}

void GameRule_Preview::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(bShowLinkedUI ? LobbyCarryingActor() : New<GameRuleParameter_Lobby>());
}

Routine GameRule_Preview::ScenarioGame_Victory_Internal(std::vector<bool>, ContinueCallback pCallback) {
  pCallback(eGameContinueState::ToLobbyDefault);
  co_return;
}

Routine GameRule_Preview::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  // RunBattle's callback ignores the false and keeps Max as the continue choice.
  pCallback(false, eGameContinueParam::Max);
  co_return;
}

void GameRule_Preview::DoContinueProcess(eGameContinueState::e, eGameContinueParam::e) {
  CallToLobby(LobbyCarryingActor());
}
