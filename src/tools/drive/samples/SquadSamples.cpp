/*
 * Registers openers for the team, squad and friend request screens, each handing its screen the
 * data that it cannot find by itself. Stages and dungeons are read from the game's tables and
 * friends from the player's data, so both must be loaded before a sample is opened.
 */
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_Stage.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/social/UIPopup_FriendRequest.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/widgets/stages/ScenarioEntry.h"

namespace {

using Qv::QvUIManager;

/// As the stage map opens it, for a round of the first episode.
template <eDifficulty::e Difficulty>
void OpenTeamReady() {
  constexpr int kRound = 4;
  // Does nothing when the screen reports that no battle starts. It needs no capture, as the round
  // is a constant and the difficulty a template argument.
  const auto start = [](bool starts, std::vector<std::string> concentrates, Ptr<UserData> striker) {
    if (starts) GameManager::Instance()->GameModeChange_Scenario(0, kRound, Difficulty, false, concentrates, striker);
  };
  UserDataManager::MyUserData()->UpdateSuggestedFriends();
  // Episode, round, difficulty and the last flag match those passed to GameModeChange_Scenario
  // above; change them together, or the battle that starts is not the stage shown.
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, kRound, Difficulty, false);
  QvUIManager::OpenPopup<UIPopup_CharacterSelect>()->SetStageData(stage, eGameRuleType::Scenario, start, {});
}

/// The last round of the second episode in its nuclear form, as its button on the map opens it.
void OpenNuclearReady() {
  UserDataManager::MyUserData()->UpdateSuggestedFriends();
  OpenScenarioEntry(1, 7, eDifficulty::Normal, true, eGameRuleType::Scenario);
}

void OpenEventReady() {
  // Takes the first dungeon and its first stage, so the event table must hold at least one dungeon
  // that has a stage.
  const Ptr<EventDungeonData> dungeon = GameTable_Event::Instance()->DungeonList().Values().at(0);
  QvUIManager::OpenPopup<UIPopup_CharacterSelect>()->SetStageData(dungeon->TId(), dungeon->stages.at(0), {}, {});
}

void OpenDailyReady() {
  const auto stage = GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(0, 1);
  // The name picks the daily form of the screen, while the type stays the same as for the other
  // stages.
  QvUIManager::OpenPopup<UIPopup_CharacterSelect>("UIPopup_CharacterSelect_Daily")
      ->SetStageData(stage, eGameRuleType::Weekly, {}, {});
}

void OpenTimeAttackSquad() { QvUIManager::OpenPopup<UIPopup_SquadSelect_TimeAttack>()->Init({}, "", true); }

void OpenFriendRequest() {
  QvUIManager::OpenPopup<UIPopup_FriendRequest>()->Init(FullUserData::GetAutoSelectedStrikerFriend(), true, true, true,
                                                        "UI_Friends", "Friend_Text_Get_Friendly_Point_Add_Friend",
                                                        "Friend_Text_Add_Friend", {});
}

// Find returns the first match, so a name must be unique over the tables of all files.
const ScreenSampleTable kSamples{
    {"TeamReady", OpenTeamReady<eDifficulty::Normal>},
    {"TeamReadyHard", OpenTeamReady<eDifficulty::Hard>},
    {"TeamReadyNuclear", OpenNuclearReady},
    {"TeamReadyEvent", OpenEventReady},
    {"TeamReadyDaily", OpenDailyReady},
    {"TimeAttackSquad", OpenTimeAttackSquad},
    {"FriendRequest", OpenFriendRequest},
};

}  // namespace
