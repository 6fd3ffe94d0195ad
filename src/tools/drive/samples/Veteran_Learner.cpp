/*
 * Brings a new account to the point where the basic lessons are over, by setting its experience,
 * one property for each of those lessons, and the ranks of the first Normal stages. Unlike
 * FinishTutorial it leaves the two overall completion properties alone and marks only the listed
 * lessons.
 */
#include <algorithm>

#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/TutorialEnums.h"
#include "player/records/ServerData_UserFull.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// The account level at which the last of the modes opens.
constexpr int kLearnerLevel = 11;
constexpr int kFirstChapterStages = 8;

/// The road that every new player takes before the lobby is theirs.
constexpr eTutorialSequence::e kBasicLessons[] = {
    eTutorialSequence::NicknameChange,
    eTutorialSequence::Main,
    eTutorialSequence::Main2,
    eTutorialSequence::Main3,
    eTutorialSequence::InGame_Control,
    eTutorialSequence::InGame_Tag,
    eTutorialSequence::InGame_Auto,
    eTutorialSequence::Character_Equipment,
    eTutorialSequence::Character_EquipmentReinforce,
    eTutorialSequence::Character_LevelUp,
    eTutorialSequence::Basic_Tutorial_End,
    eTutorialSequence::QuestGuide,
    eTutorialSequence::Team_TriggerAction,
};

}  // namespace

void MakeLearner(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  GiveVeteranLessons(player);
  player.AddAccountExp(GameTable_EnvVars::GetUserExpByUserLv(kLearnerLevel - 1));
  ServerData_Property& properties = Ensure(state.property);
  for (const eTutorialSequence::e lesson : kBasicLessons) {
    // The key must be spelt as in FinishTutorial, since both mark the same properties.
    properties.SetValue("tutorial_progress_" + Enums::ToString(lesson), "true");
  }
  auto& normal = state.stageState.at(eDifficulty::Normal);
  // The smaller of the two counts keeps the fill inside the list: with five stages it writes five,
  // with twenty it writes eight.
  std::fill_n(normal.begin(), std::min<size_t>(normal.size(), kFirstChapterStages),
              eGameClearRank::ToByte(eGameClearRank::S));
}
