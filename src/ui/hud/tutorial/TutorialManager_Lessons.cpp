// What particular lessons need from the manager: when those of the lobby are due, and the buttons of the first battle.

#include <algorithm>
#include <span>

#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/GameRule.h"
#include "battle/world/control/GameController.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialData.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/home/GameUI_Lobby.h"
#include "ui/screens/social/UIPopup_Find.h"

namespace {

using Condition = eTutorialCondition;
using Sequence = eTutorialSequence;

void ReportFromLobby(Condition::e condition) {
  TutorialManager::AddCondition(condition, TutorialManager::eTutorialConditionCategory::Lobby);
}

/// The lesson on a feature that opens at an account level.
struct UnlockLesson {
  Sequence::e sequence;
  eGameEnvVar::e openingLevel;
  Condition::e start;
  std::optional<eGameEnvVar::e> enabledBy = std::nullopt;
};

constexpr UnlockLesson kModeLessons[] = {
    {Sequence::LevelUp_Open_Pvp, eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP, Condition::Stage_Select_After_LevelUp_Open_Pvp},
    {Sequence::LevelUp_Open_Challenge, eGameEnvVar::OPEN_ACCOUNT_LEVEL_CHALLENGE,
     Condition::Stage_Select_After_LevelUp_Open_Challenge},
    {Sequence::LevelUp_Open_Daily, eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY,
     Condition::Stage_Select_After_LevelUp_Open_Daily},
    {Sequence::LevelUp_Open_TimeAttack, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK,
     Condition::Stage_Select_After_LevelUp_Open_TimeAttack, eGameEnvVar::TIMEATTACK_UNLOCK},
    {Sequence::LevelUp_Open_InfinityMode, eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY,
     Condition::Stage_Select_After_LevelUp_Open_InfinityMode},
};

constexpr UnlockLesson kCharacterLessons[] = {
    {Sequence::LevelUp_Open_Rune, eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE,
     Condition::Stage_Select_After_LevelUp_Open_Rune},
    {Sequence::LevelUp_Open_Train, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING,
     Condition::Stage_Select_After_LevelUp_Open_Train},
};

/// Of the lessons that are due, reports the one that opened last.
bool ReportNewestUnlock(std::span<const UnlockLesson> lessons) {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  if (!player) return false;
  std::optional<Condition::e> newest;
  int newestLevel = 0;
  for (const UnlockLesson& lesson : lessons) {
    const int level = GameTable_EnvVars::GetVarInt(lesson.openingLevel);
    if (level > player->UserLevel() || level < newestLevel) continue;
    if (lesson.enabledBy && !GameTable_EnvVars::GetVarBool(*lesson.enabledBy)) continue;
    if (TutorialManager::IsCompleteSequence(lesson.sequence)) continue;
    newest = lesson.start;
    newestLevel = level;
  }
  if (newest) ReportFromLobby(*newest);
  return newest.has_value();
}

/// The stage to which the map's lesson leads, which counts its rounds from 1.
bool IsGuidedStageWon(const FullUserData& me) {
  const int index = GameTable_EnvVars::GetVarInt(eGameEnvVar::TUTORIAL_FORCE_PLAY_STAGE) - 1;
  return index < 0 || eGameClearRank::IsCleared(me.GetScenarioStageClearRank(eDifficulty::Normal, index));
}

bool AskForNickname() {
  GameRule::ReportMilestone("tutorial_2");
  if (!UIPopup_Find::OpenForNickname()) return false;
  ReportFromLobby(Condition::NicknameChange_Start);
  return true;
}

/// The lessons that the lobby or the character's detail screen begins as it comes back into view, which the player may
/// already have covered with another screen. Those that a screen begins as it opens find it in front.
enum class Front { Lobby, CharacterDetail };
constexpr std::pair<Condition::e, Front> kFrontScreens[] = {
    {Condition::Start_Main_Tutorial, Front::Lobby},
    {Condition::Start_Main_Tutorial2, Front::Lobby},
    {Condition::Exit_Team_Done, Front::Lobby},
    {Condition::Stage_Select_After_Clear_1_1, Front::Lobby},
    {Condition::Exit_Stage_1_2, Front::Lobby},
    {Condition::QuestGuide_Touch_Icon, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_Pvp, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_Challenge, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_Daily, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_TimeAttack, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_InfinityMode, Front::Lobby},
    {Condition::Stage_Select_After_LevelUp_Open_Rune, Front::CharacterDetail},
    {Condition::Stage_Select_After_LevelUp_Open_Train, Front::CharacterDetail},
    {Condition::Exit_Character_Equipment_Done, Front::CharacterDetail},
    {Condition::Exit_Character_EquipReinForce_Done, Front::CharacterDetail},
    {Condition::Select_Character_LevelUp_Button_Done, Front::CharacterDetail},
};
constexpr const char* kCharacterDetailScreen = "UIPopup_CharacterInfo";

/// The popups that stay, leaving out those on their way out.
std::vector<Ref<Qv::UIPopup>> StayingPopups() {
  std::vector<Ref<Qv::UIPopup>> staying;
  for (const Ref<Qv::UIPopup>& popup : Qv::QvUIManager::OpenedPopupList()) {
    if (popup && popup->PopupState() != Qv::UIPopup::ePopupState::eClosing) staying.push_back(popup);
  }
  return staying;
}

/// A button stays barred for this long after its step appears, so that a hasty tap does not skip the explanation.
constexpr float kUnbarSeconds = 0.5f;

void EndCooldown(const Ptr<GameActorSkillInfo>& skill) {
  if (skill) skill->SetNewCoolTime(0);
}

// These run on the controller, and so end with it.

Routine WaitRealTime_Dash(Ref<GameController> controller) {
  co_await RealSeconds(kUnbarSeconds);
  controller->SetNoDash(false);
}

Routine WaitRealTime_Counter(Ref<GameController> controller) {
  co_await RealSeconds(kUnbarSeconds);
  controller->SetNoCounter(false);
  if (const Ref<GameActor_PC> player = GameController::Sets().ControlTarget()) EndCooldown(player->GetCounterSkill());
}

Routine WaitRealTime_Ultimate(Ref<GameController> controller) {
  co_await RealSeconds(kUnbarSeconds);
  controller->SetNoUltimate(false);
}

}  // namespace

bool TutorialManager::IsItsScreenInFront(eTutorialCondition::e start) {
  const auto front = std::ranges::find(kFrontScreens, start, &std::pair<Condition::e, Front>::first);
  if (front == std::end(kFrontScreens)) return true;
  const std::vector<Ref<Qv::UIPopup>> staying = StayingPopups();
  // The lobby hides its home screen behind a popup that fills the screen, and lies under every other one; a battle
  // has no home screen, whatever popups it shows.
  if (front->second == Front::Lobby) {
    const Ref<GameUI_Lobby> home = GameUI_Lobby::Instanced();
    return home && home->Object()->IsActiveInHierarchy() && staying.empty();
  }
  return !staying.empty() && staying.back()->ObjectName() == kCharacterDetailScreen;
}

void TutorialManager::RepeatLessonsWhoseCallWasLost() {
  const auto repeat = [](Sequence::e lesson) {
    ResetSequenceOnlyOnMemory(lesson);
    Instance()->ForceResetSequence(lesson);
  };
  // The lesson of the first summon is recorded ahead of the summon, and the next lesson places the summoned Warden: a
  // game that stopped between the two left nobody to place, and the lesson of the summon is given again.
  if (IsCompleteSequence(Sequence::Main) && !IsCompleteSequence(Sequence::Main2) &&
      !UserDataManager::Instance()->CheckTutorialSummon_Done()) {
    repeat(Sequence::Main);
  }
  // Likewise the squad's lesson ahead of the squad's save, which the second stage's lesson of the tag needs.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (me && IsCompleteSequence(Sequence::Main2) && !IsCompleteSequence(Sequence::Main3)) {
    const std::vector<Ptr<ServerData_Actor>> squad = me->GetSquad();
    if (std::ranges::count_if(squad, [](const Ptr<ServerData_Actor>& member) { return member != nullptr; }) < 2)
      repeat(Sequence::Main2);
  }
  // The map's lesson is recorded with the set of the battle lessons, ahead of the second stage's victory, and the lobby
  // after that stage goes on to arming: a game that stopped in between left the stage unwon, and the map's lesson
  // leads there again, its battle lessons behind it. Only here, since its key is the set's too; the map's lesson
  // stores it again as it ends.
  if (me && IsCompleteSequence(Sequence::Main3) && !IsCompleteSequence(Sequence::Character_Equipment) &&
      !IsGuidedStageWon(*me)) {
    ResetSequenceOnlyOnMemory(Sequence::Main3);
  }
}

bool TutorialManager::CheckAndPlayStartingTutorialForLobby() {
  if (!IsCompleteSequence(Sequence::NicknameChange)) return AskForNickname();
  RepeatLessonsWhoseCallWasLost();
  if (!IsCompleteSequence(Sequence::Main)) {
    ReportFromLobby(Condition::Start_Main_Tutorial);
    return true;
  }
  if (IsCompleteSequence(Sequence::Main2)) return false;
  ReportFromLobby(Condition::Start_Main_Tutorial2);
  GameRule::ReportMilestone("tutorial_3");
  return true;
}

bool TutorialManager::CheckAndStartLobbyTutorialExistanceByLevelUp() {
  return !IsCompleteLobby() && ReportNewestUnlock(kModeLessons);
}

bool TutorialManager::CheckCharacterTutorialExistanceByLevelUp() { return ReportNewestUnlock(kCharacterLessons); }

void TutorialManager::DriveControlLesson(eTutorialCondition::e condition) const {
  const Ref<GameController> controller = GameController::Instanced();
  if (!controller) return;
  switch (condition) {
    case Condition::Touch_For_NextStep:
      if (const TutorialData* const next = GetTutorialDataByStep(_curSequence, _curStepIndex + 1);
          next && next->_endCondition == Condition::InGame_Ultimate_Done)
        controller->StartRoutine(WaitRealTime_Ultimate(controller));
      break;
    case Condition::InGame_Attack: controller->SetNoDash(true); break;
    case Condition::InGame_Dash:
      if (const Ref<GameActor_PC> player = GameController::Sets().ControlTarget()) EndCooldown(player->Skill_Drag());
      controller->StartRoutine(WaitRealTime_Dash(controller));
      break;
    case Condition::InGame_Skill_1_Done: controller->SetNoCounter(true); break;
    case Condition::InGame_Counter: controller->StartRoutine(WaitRealTime_Counter(controller)); break;
    case Condition::InGame_Ultimate_Done: controller->SetNoCounter(false); break;
    default: break;
  }
}
