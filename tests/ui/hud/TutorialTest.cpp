#include "base/Clock.h"
#include "base/Format.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "server/player/Player.h"
#include "support/game/BattleTest.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

namespace {

using Category = TutorialManager::eTutorialConditionCategory;
using Condition = eTutorialCondition;
using Sequence = eTutorialSequence;

class Tutorial : public BattleTest {
 protected:
  /// Gives the manager these steps, and a player who has had no lesson.
  void Teach(const std::string& steps) {
    Arrange([](Server::Player& player) { player.state.property->properties.clear(); });
    TutorialManager::DestroyInstance();
    Resources::Provide(std::string(TutorialManager::TUTORIAL_DATA_ASSET_PATH) + ".xml",
                       "<Template><TutorialDataAsset>" + steps + "</TutorialDataAsset></Template>");
    Templates::Forget();
  }

  void Report(Condition::e condition, Category category = Category::All) {
    TutorialManager::AddCondition(condition, category);
    Play(0.2f);
    Settle();
    Play(0.2f);
    Settle();
  }

  static Sequence::e Running() { return TutorialManager::Instance()->CurSequence(); }

  /// The lobby's home screen, where its lessons begin.
  static Ref<SceneObject> ShowLobby() {
    return Spawn("<Template as='Canvas'><GameUI_Lobby/><Text name='Progress' bind='m_stageText'/></Template>");
  }

  static void TouchAt(Vector2 point) {
    Input::Feed::TouchDown(point);
    Step(2);
    Input::Feed::TouchUp(point);
    Step(2);
  }
};

TEST_F(Tutorial, OneTouchEndsAStepAndStartsTheNextAndTheLessonIsStoredForGood) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" startPause="true" endPause="true"/>
           <_datas sequence="Rune" endCondition="Exit_Rune" complete="true"/>)");
  Report(Condition::Exit_Rune);
  Report(Condition::Enter_Rune);
  EXPECT_FALSE(Qv::QvUIManager::EnableHardwareButton);
  Report(Condition::Touch_For_NextStep);
  EXPECT_TRUE(TutorialManager::Instance()->BprocessingStep()) << "the early end was dropped";
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());

  Report(Condition::Exit_Rune);
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
  EXPECT_TRUE(Qv::QvUIManager::EnableHardwareButton);
  LogInAgain();
  EXPECT_TRUE(TutorialManager::IsCompleteSequence(Sequence::Rune));
  Report(Condition::Enter_Rune);
  EXPECT_EQ(Running(), Sequence::None);
}

TEST_F(Tutorial, LessonsWithOneStartTakeTurnsAndTheLastOfTheBattleClosesItsSet) {
  Teach(R"(<_datas sequence="InGame_Tag" startCondition="InGame_Tag" complete="true"/>
           <_datas sequence="InGame_Control" startCondition="InGame_Tag" complete="true"/>
           <_datas sequence="Nuclear" startCondition="InGame_Tag"/>)");
  for (const Sequence::e expected : {Sequence::InGame_Control, Sequence::InGame_Tag}) {
    EXPECT_FALSE(TutorialManager::IsCompleteInGame());
    Report(Condition::InGame_Tag, Category::InGame);
    EXPECT_EQ(Running(), expected);
    Report(Condition::Touch_For_NextStep);
  }
  EXPECT_TRUE(TutorialManager::IsCompleteInGame());
  Report(Condition::InGame_Tag, Category::InGame);
  EXPECT_EQ(Running(), Sequence::None);
  Report(Condition::InGame_Tag, Category::Lobby);
  EXPECT_EQ(Running(), Sequence::Nuclear);
}

// The tap that ends a lesson's last step also sends the call that the lesson teaches, such as a reinforcement. The
// lesson's record goes ahead of it, so that a game that dies between the two answers never has the player make that
// call, and pay for it, a second time.
TEST_F(Tutorial, TheRecordOfALessonGoesAheadOfTheCallThatItsLastTapSends) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune"/>
           <_datas sequence="Rune" endCondition="Exit_Rune" complete="true"/>)");
  Report(Condition::Enter_Rune);
  Report(Condition::Touch_For_NextStep);
  ASSERT_EQ(Running(), Sequence::Rune);

  std::optional<bool> recordedFirst;
  TutorialManager::AddCondition(Condition::Exit_Rune, Category::Lobby);
  Me()->RequestChangeProperty("taught", "true", [&recordedFirst](Ptr<ServerResponse_ChangeProperty>) {
    recordedFirst = TutorialManager::IsCompleteSequence(Sequence::Rune);
  });
  Settle();
  EXPECT_EQ(recordedFirst, true);
  Play(0.2f);
  Settle();
  EXPECT_EQ(Running(), Sequence::None);
  LogInAgain();
  EXPECT_TRUE(TutorialManager::IsCompleteSequence(Sequence::Rune));
}

// A lesson that stops the clock to ask for a tag would wait for good on a character that may not leave the field.
TEST_F(Tutorial, ALessonThatStopsTheClockForATagWaitsUntilTheTagWouldBeTaken) {
  ArrangeSquad({"PC_001_Ivan", "PC_002_Seora", "PC_003_Bram"});
  StartOnOpenGround();
  Play(3);
  Teach(R"(<_datas sequence="InGame_Tag" startCondition="InGame_Tag" endCondition="InGame_Tag_Done" startPause="true"
             complete="true"/>)");
  GameControllerSets& sets = GameController::Sets();
  Player()->GetUltimateSkill()->leastTime = 0;
  TouchAt(
      Scene::FindObject("Hud", true)->FindDescendant("Ultimate")->GetComponent<RectTransform>()->ScreenRect().Center());
  Play(0.3f);
  ASSERT_FALSE(sets.CanTag()) << "an ultimate is never left halfway";

  Report(Condition::InGame_Tag, Category::InGame);
  EXPECT_EQ(Running(), Sequence::InGame_Tag);
  ASSERT_TRUE(PlayUntil([&sets] { return sets.CanTag(); }, 10)) << "the ultimate plays to its end";
  Play(0.2f);
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
  EXPECT_TRUE(sets.SwapSquadActor(1, false)) << "the tag that the lesson asks for is taken";
}

TEST_F(Tutorial, ATouchDuringTheDelayCountsForNothing) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" startDelay="2"/>)");
  Report(Condition::Enter_Rune);
  Click("TutorialCanvas/Next");
  Play(3);
  EXPECT_EQ(Running(), Sequence::Rune);
  Click("TutorialCanvas/Next");
  Play(0.2f);
  EXPECT_EQ(Running(), Sequence::None);
}

TEST_F(Tutorial, ARestartDropsAPausedLesson) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" startPause="true"/>)");
  Report(Condition::Enter_Rune);
  TutorialManager::AddCondition(Condition::Enter_Rune, Category::All);
  GameManager::Instance()->AbandonMode();
  Play(0.2f);
  EXPECT_EQ(Running(), Sequence::None);
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
  EXPECT_TRUE(Qv::QvUIManager::EnableHardwareButton);
}

TEST_F(Tutorial, CompletingEverythingSilencesAllReports) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune"/>)");
  TutorialManager::Instance()->ForceCompleteSequenceAll();
  Settle();
  EXPECT_TRUE(TutorialManager::IsCompleteSequence(Sequence::Equip_Detail_LevelUp));
  TutorialManager::ResetSequenceOnlyOnMemory(Sequence::Rune);
  Report(Condition::Enter_Rune);
  EXPECT_EQ(Running(), Sequence::None);
  TutorialManager::Instance()->AddCondition(Condition::Enter_Rune);
  Play(0.2f);
  EXPECT_EQ(Running(), Sequence::Rune);
}

TEST_F(Tutorial, TheStoreAndTheQuestGuideJoinTheirLessonAtItsSecondStep) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_StoreActor"/>
           <_datas sequence="Rune" startCondition="Enter_StoreActor_Done"/>
           <_datas sequence="Rune_Set" startCondition="QuestGuide_Touch_Icon"/>
           <_datas sequence="QuestGuide" startCondition="Enter_Rune"/>
           <_datas sequence="QuestGuide" startCondition="QuestGuide_Touch_Icon"/>)");
  ShowLobby();
  // A lesson of one step has no second one to join.
  Report(Condition::QuestGuide_Touch_Icon);
  EXPECT_EQ(Running(), Sequence::QuestGuide);
  Report(Condition::Touch_For_NextStep);
  EXPECT_EQ(Running(), Sequence::None) << "the second step was the last";

  Report(Condition::Enter_StoreActor);
  EXPECT_EQ(Running(), Sequence::Rune);
  Report(Condition::Touch_For_NextStep);
  EXPECT_EQ(Running(), Sequence::Rune) << "the lesson waits for its second start";
  Report(Condition::Enter_StoreActor_Done);
  Report(Condition::Touch_For_NextStep);
  EXPECT_EQ(Running(), Sequence::None);
}

TEST_F(Tutorial, AStepThatShowsOneHoleLetsTouchesThroughThatHoleAlone) {
  Spawn("<Template as='Canvas' order='10'><Button name='Game'/></Template>");
  int reached = 0;
  Scene::FindObject("Game")->GetComponent<Button>()->onClick.Add([&reached] { ++reached; });
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" endCondition="Exit_Rune" inputArea="Mask_2">
             <_highlight_1 bShowUnmask="true" unmask_anchorType="BottomLeft" unmask_posX="270" unmask_posY="480" unmask_width="200" unmask_height="200"/>
             <_highlight_2 bShowUnmask="true" unmask_anchorType="BottomLeft" unmask_posX="810" unmask_posY="1440" unmask_width="200" unmask_height="200"/>
           </_datas>)");
  Report(Condition::Enter_Rune);
  ASSERT_EQ(Running(), Sequence::Rune);
  EXPECT_FALSE(Scene::FindObject("TutorialCanvas/Next")) << "a step that asks for a touch in a hole has no way on";

  const auto centreOf = [](const char* hole) {
    return Scene::FindObject(hole)->GetComponent<RectTransform>()->ScreenRect().Center();
  };
  for (const auto& [point, reaches] : {std::pair{centreOf("TutorialCanvas/Root/Hole2"), 1},
                                       {centreOf("TutorialCanvas/Root/Hole1"), 0},
                                       {Screen::Size() * 0.5f, 0}}) {
    reached = 0;
    TouchAt(point);
    EXPECT_EQ(reached, reaches) << point.x << ", " << point.y;
  }
}

// A second tap right behind the one that ends a step would land on what the step has just done, undoing it, while the
// next step is yet to show; a next step that waits on the player must find the screen free.
TEST_F(Tutorial, BetweenTwoStepsTouchesAreHeldOnlyWhileTheNextIsDue) {
  Spawn("<Template as='Canvas' order='10'><Button name='Game'/></Template>");
  int reached = 0;
  Scene::FindObject("Game")->GetComponent<Button>()->onClick.Add([&reached] {
    // The first tap is a pick, which reports the next step's start as well.
    if (++reached == 1) TutorialManager::AddCondition(Condition::Enter_Rune_Done, Category::All);
    TutorialManager::AddCondition(Condition::Exit_Rune, Category::All);
  });
  const std::string hole =
      R"(<_highlight_1 bShowUnmask="true" unmask_anchorType="Center" unmask_posX="540" unmask_posY="960" unmask_width="200" unmask_height="200"/>)";
  Teach(
      R"(<_datas sequence="Rune" startCondition="Enter_Rune" endCondition="Exit_Rune" inputArea="Mask_1">)" + hole +
      R"(</_datas><_datas sequence="Rune" startCondition="Enter_Rune_Done" endCondition="Exit_Rune" inputArea="Mask_1">)" +
      hole + R"(</_datas><_datas sequence="Rune" startCondition="Enter_Rune_Set"/>)");
  Report(Condition::Enter_Rune);
  const Vector2 centre = Screen::Size() * 0.5f;
  // Both taps before the next frame, as a slow frame gets them.
  for (int tap = 0; tap < 2; ++tap) {
    Input::Feed::TouchDown(centre);
    Input::Feed::TouchUp(centre);
  }
  Step(4);
  Play(0.2f);
  EXPECT_EQ(reached, 1) << "the second tap undid the pick";
  EXPECT_EQ(Running(), Sequence::Rune);
  EXPECT_TRUE(TutorialManager::Instance()->BprocessingStep()) << "the next step did not show";

  TouchAt(centre);
  ASSERT_EQ(reached, 2);
  Step(3);
  TouchAt(centre);
  EXPECT_EQ(reached, 3) << "the screen stayed held while the lesson waited on the player";
}

// A hole placed while a dialog still grows in would point beside the button that it is for, and show the shade's gap
// over whatever the dialog has yet to cover.
TEST_F(Tutorial, AStepShowsItsHoleOnlyOnceThePopupsHaveStoppedMoving) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" endCondition="Exit_Rune" inputArea="Mask_1">
             <_highlight_1 bShowUnmask="true" unmask_anchorType="Center" unmask_posX="540" unmask_posY="960" unmask_width="200" unmask_height="200"/>
           </_datas>)");
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  dialog->Set("Cmn_Unknown_Error");
  TutorialManager::AddCondition(Condition::Enter_Rune, Category::All);
  const auto holeShown = [] {
    const Ref<SceneObject> hole = Scene::FindObject("TutorialCanvas/Root/Hole1");
    return hole && hole->IsActiveInHierarchy();
  };
  int framesOpening = 0;
  while (dialog->PopupState() == Qv::UIPopup::ePopupState::eOpening) {
    EXPECT_FALSE(holeShown()) << "frame " << framesOpening;
    Step(1);
    ++framesOpening;
  }
  EXPECT_GT(framesOpening, 2);
  Step(1);
  EXPECT_EQ(Running(), Sequence::Rune);
  EXPECT_TRUE(holeShown());
}

// The lobby reports its lessons as it comes back from a battle, while the scene's fade still covers it: a step laid out
// then would show dimmed behind the fade, with its hole's button out of reach.
TEST_F(Tutorial, AStepShowsItsHoleOnlyOnceTheScenesFadeHasLifted) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" endCondition="Exit_Rune" inputArea="Mask_1">
             <_highlight_1 bShowUnmask="true" unmask_anchorType="Center" unmask_posX="540" unmask_posY="960" unmask_width="200" unmask_height="200"/>
           </_datas>)");
  const Ref<Qv::QvGlobalUI> overlay = Qv::QvGlobalUI::Instance();
  overlay->MaskFade(false, 0, true);
  Step(2);
  ASSERT_TRUE(Qv::QvGlobalUI::IsMaskShown());
  overlay->MaskFade(true, 0.5f, true);
  TutorialManager::AddCondition(Condition::Enter_Rune, Category::All);
  const auto holeShown = [] {
    const Ref<SceneObject> hole = Scene::FindObject("TutorialCanvas/Root/Hole1");
    return hole && hole->IsActiveInHierarchy();
  };
  int framesCovered = 0;
  while (Qv::QvGlobalUI::IsMaskShown()) {
    EXPECT_FALSE(holeShown()) << "frame " << framesCovered;
    Step(1);
    ++framesCovered;
  }
  EXPECT_GT(framesCovered, 10);
  Step(1);
  EXPECT_EQ(Running(), Sequence::Rune);
  EXPECT_TRUE(holeShown());
}

// The lobby and the detail screen begin lessons as they come back into view, when the player may already have opened
// another screen over them: a hole laid out there would point through that screen and hold every touch.
TEST_F(Tutorial, ALessonWhoseScreenIsCoveredShowsNothingAndBeginsOnceItIsInFrontAgain) {
  Teach(R"(<_datas sequence="LevelUp_Open_Pvp" startCondition="Stage_Select_After_LevelUp_Open_Pvp" startDelay="0.5"/>
           <_datas sequence="LevelUp_Open_Rune" startCondition="Stage_Select_After_LevelUp_Open_Rune" startDelay="0.5"/>)");
  Resources::Provide("UI/UIPopup_CharacterInfo.xml", "<Template><UIPopup/><Panel bind='_root'/></Template>");
  const Ref<SceneObject> lobby = ShowLobby();
  const auto overlayShown = [] {
    const Ref<SceneObject> overlay = Scene::FindObject("TutorialCanvas");
    return overlay && overlay->IsActiveInHierarchy();
  };
  struct Case {
    Condition::e start;
    Sequence::e lesson;
    const char* screen;
  };
  for (const auto& [start, lesson, screen] :
       {Case{Condition::Stage_Select_After_LevelUp_Open_Pvp, Sequence::LevelUp_Open_Pvp, ""},
        Case{Condition::Stage_Select_After_LevelUp_Open_Rune, Sequence::LevelUp_Open_Rune, "UIPopup_CharacterInfo"}}) {
    SCOPED_TRACE(Enums::ToString(lesson));
    if (*screen) Qv::QvUIManager::OpenPopupWithoutEffect(screen);
    // Reported as the other screen comes, and with it already there.
    for (const bool alreadyThere : {false, true}) {
      if (alreadyThere) Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_Notice");
      TutorialManager::AddCondition(start, Category::Lobby);
      if (!alreadyThere) Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_Notice");
      Play(1);
      EXPECT_EQ(Running(), Sequence::None);
      EXPECT_FALSE(overlayShown());
      EXPECT_TRUE(Qv::QvUIManager::EnableHardwareButton) << "the back key closes the other screen";
      Qv::QvUIManager::GetLastUIPopup(true)->ClosePopup();
      Play(1);
      EXPECT_EQ(Running(), lesson);
      EXPECT_TRUE(overlayShown());
      Report(Condition::Touch_For_NextStep);
      EXPECT_EQ(Running(), Sequence::None);
    }
    Qv::QvUIManager::CloseAllPopup();
    Play(1);
  }
  // Without the lobby's home screen, as in a battle, a lesson of the lobby waits however few popups are open.
  lobby->SetActive(false);
  TutorialManager::AddCondition(Condition::Stage_Select_After_LevelUp_Open_Pvp, Category::Lobby);
  Play(1);
  EXPECT_EQ(Running(), Sequence::None);
  lobby->SetActive(true);
  Play(1);
  EXPECT_EQ(Running(), Sequence::LevelUp_Open_Pvp);
}

// Each waits for its own screen, however many wait, and they begin one at a time.
TEST_F(Tutorial, LessonsPutOffTogetherEachBeginOnceTheirScreenIsInFront) {
  Teach(R"(<_datas sequence="LevelUp_Open_Pvp" startCondition="Stage_Select_After_LevelUp_Open_Pvp" complete="true"/>
           <_datas sequence="LevelUp_Open_Daily" startCondition="Stage_Select_After_LevelUp_Open_Daily" complete="true"/>
           <_datas sequence="LevelUp_Open_Rune" startCondition="Stage_Select_After_LevelUp_Open_Rune" complete="true"/>)");
  Resources::Provide("UI/UIPopup_CharacterInfo.xml", "<Template><UIPopup/><Panel bind='_root'/></Template>");
  ShowLobby();
  Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_CharacterInfo");
  Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_Notice");
  for (const Condition::e start :
       {Condition::Stage_Select_After_LevelUp_Open_Pvp, Condition::Stage_Select_After_LevelUp_Open_Rune,
        Condition::Stage_Select_After_LevelUp_Open_Daily}) {
    TutorialManager::AddCondition(start, Category::Lobby);
    Play(1);
  }
  EXPECT_EQ(Running(), Sequence::None);

  // The detail screen comes in front first, then the lobby.
  std::vector<Sequence::e> begun;
  for (int popupsOpen : {1, 0}) {
    Qv::QvUIManager::GetLastUIPopup(true)->ClosePopup();
    Play(1);
    for (int turn = 0; turn < 3 && Running() != Sequence::None; ++turn) {
      begun.push_back(Running());
      Report(Condition::Touch_For_NextStep);
      Play(1);
    }
    EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), popupsOpen);
  }
  EXPECT_THAT(begun, testing::ElementsAre(Sequence::LevelUp_Open_Rune, Sequence::LevelUp_Open_Pvp,
                                          Sequence::LevelUp_Open_Daily));
  for (const Sequence::e lesson : begun) EXPECT_TRUE(TutorialManager::IsCompleteSequence(lesson));
}

TEST_F(Tutorial, ALevelUpOffersTheLessonOfWhatOpenedLastAmongThoseStillDue) {
  std::string steps;
  for (const char* feature : {"Pvp", "Challenge", "Daily", "TimeAttack", "InfinityMode", "Rune", "Train"}) {
    steps += Format(R"(<_datas sequence="LevelUp_Open_{0}" startCondition="Stage_Select_After_LevelUp_Open_{0}"
                               complete="true"/>)",
                    feature);
  }
  Teach(steps);
  using Var = eGameEnvVar;
  const std::pair<Var::e, EnvVarTableData::Value> openings[] = {
      {Var::OPEN_ACCOUNT_LEVEL_AIPVP, 3},      {Var::OPEN_ACCOUNT_LEVEL_CHALLENGE, 3},
      {Var::OPEN_ACCOUNT_LEVEL_WEEKLY, 3},     {Var::OPEN_ACCOUNT_LEVEL_INFINITY, 4},
      {Var::OPEN_ACCOUNT_LEVEL_TIMEATTACK, 5}, {Var::TIMEATTACK_UNLOCK, false},
      {Var::OPEN_ACCOUNT_LEVEL_TRAINING, 2},   {Var::OPEN_ACCOUNT_LEVEL_RUNE, 2},
  };
  for (const auto& [variable, value] : openings) GameTable_EnvVars::FindEnvVar(variable)->varValue = value;
  Arrange([](Server::Player& player) { player.AddAccountExp(GameTable_EnvVars::GetUserExpByUserLv(5 - 1)); });
  ASSERT_EQ(Me()->UserLevel(), 5);

  ShowLobby();
  const auto offers = [this](bool (*check)()) {
    std::vector<Sequence::e> offered;
    while (check() && offered.size() < 10) {
      Play(0.2f);
      offered.push_back(Running());
      Report(Condition::Touch_For_NextStep);
    }
    return offered;
  };
  // The time attack waits for its switch, and among equals the last listed comes first.
  EXPECT_THAT(offers(TutorialManager::CheckAndStartLobbyTutorialExistanceByLevelUp),
              testing::ElementsAre(Sequence::LevelUp_Open_InfinityMode, Sequence::LevelUp_Open_Daily,
                                   Sequence::LevelUp_Open_Challenge, Sequence::LevelUp_Open_Pvp));
  GameTable_EnvVars::FindEnvVar(Var::TIMEATTACK_UNLOCK)->varValue = true;
  EXPECT_THAT(offers(TutorialManager::CheckAndStartLobbyTutorialExistanceByLevelUp),
              testing::ElementsAre(Sequence::LevelUp_Open_TimeAttack));
  Resources::Provide("UI/UIPopup_CharacterInfo.xml", "<Template><UIPopup/><Panel bind='_root'/></Template>");
  Qv::QvUIManager::OpenPopupWithoutEffect("UIPopup_CharacterInfo");
  EXPECT_THAT(offers(TutorialManager::CheckCharacterTutorialExistanceByLevelUp),
              testing::ElementsAre(Sequence::LevelUp_Open_Train, Sequence::LevelUp_Open_Rune));
}

// A lesson holds every touch but its own, so a settlement that opened with it could not be closed. A new player's
// lobby begins with the lesson of the nickname.
TEST_F(Tutorial, TheLobbyShowsASettlementOnlyOnceTheLessonUnderWayHasEnded) {
  // Taught without forgetting the templates, among which the lobby's rule finds its screens.
  Arrange([](Server::Player& player) { player.state.property->properties.clear(); });
  TutorialManager::DestroyInstance();
  Resources::Provide(std::string(TutorialManager::TUTORIAL_DATA_ASSET_PATH) + ".xml",
                     R"(<Template><TutorialDataAsset>
                          <_datas sequence="NicknameChange" startCondition="NicknameChange_Start"/>
                        </TutorialDataAsset></Template>)");
  Me()->Challange_Arena()->playRewardedRank = 9;
  Me()->Challange_Arena()->playRewardVisibled = false;
  const auto settlementShown = [] { return Scene::FindObject("UIPopup_SettlementArenaReward") != nullptr; };
  GameManager::Instance()->GameModeChange_Lobby(New<GameRuleParameter_Lobby>());
  ASSERT_TRUE(PlayUntil(TutorialManager::IsProgressingSequence, 5));
  EXPECT_FALSE(PlayUntil(settlementShown, 3));
  EXPECT_TRUE(TutorialManager::IsProgressingSequence());
  TutorialManager::Instance()->Abandon();
  EXPECT_TRUE(PlayUntil(settlementShown, 3));
}

// The server hands a finished season over once, and the lobby holds its settlement back while a lesson runs: a lobby
// left meanwhile leaves the settlement to the next one, which shows it once.
TEST_F(Tutorial, ASettlementHeldBackForALessonOutlivesTheLobbyThatTookIt) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP));
  ASSERT_EQ(Call(&FullUserData::RequestAIPvpSuggestOpponents, false), eServerResult::OK_Success);
  const std::vector<int64_t> squad = {Me()->HeadCharacter()->uniqueID, kNoID, kNoID};
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_AIPvP, squad, Me()->Challange_AIArena()->suggestedOpponents.at(0)),
            eServerResult::OK_Success);
  Call(&FullUserData::RequestGameResult_AIPvP, nullptr, eInGameResult::win, true);
  Clock::Advance(TimeSpan::FromDays(7));
  // Back to a level at which no mode opens, whose lesson the lobby would give first.
  Arrange([](Server::Player& player) {
    player.state.property->properties.clear();
    player.state.userExp = 0;
  });
  TutorialManager::DestroyInstance();
  Resources::Provide(std::string(TutorialManager::TUTORIAL_DATA_ASSET_PATH) + ".xml",
                     R"(<Template><TutorialDataAsset>
                          <_datas sequence="NicknameChange" startCondition="NicknameChange_Start"/>
                        </TutorialDataAsset></Template>)");
  const auto enterLobby = [this] {
    Me()->SetAttendanceState(false);
    const Ref<GameRule> before = RuleManager::RunningRule();
    GameManager::Instance()->GameModeChange_Lobby(New<GameRuleParameter_Lobby>());
    ASSERT_TRUE(PlayUntil(
        [&] { return RuleManager::IsRunning(eGameRuleType::Lobby) && RuleManager::RunningRule() != before; }));
  };
  const auto settlementShown = [] { return Scene::FindObject("UIPopup_SettlementLeagueReward") != nullptr; };

  enterLobby();
  ASSERT_TRUE(PlayUntil(TutorialManager::IsProgressingSequence, 5));
  Play(1);
  EXPECT_FALSE(settlementShown());
  EXPECT_TRUE(Call(&FullUserData::UpdateRankSeasonFinished)->ranks.empty()) << "the lobby has not taken the season";

  EnterStage();
  enterLobby();
  TutorialManager::Instance()->Abandon();
  ASSERT_TRUE(PlayUntil(settlementShown, 5));
  Qv::QvUIManager::CloseAllPopup();
  ASSERT_TRUE(PlayUntil([&] { return !settlementShown(); }, 3));
  EXPECT_FALSE(PlayUntil(settlementShown, 3));
  enterLobby();
  EXPECT_FALSE(PlayUntil(settlementShown, 3));
}

TEST_F(Tutorial, ALessonThatTheServerWillNotStoreEndsWithANoticeAndIsOfferedAgain) {
  Teach(R"(<_datas sequence="Rune" startCondition="Enter_Rune" complete="true"/>)");
  // The server keeps no more than 500 properties.
  Arrange([](Server::Player& player) {
    for (int filler = 0; filler < 500; ++filler) player.state.property->SetValue(Format("filler_{0}", filler), "x");
  });
  Report(Condition::Enter_Rune);
  Report(Condition::Touch_For_NextStep);
  EXPECT_EQ(Running(), Sequence::None);
  EXPECT_FALSE(TutorialManager::IsCompleteSequence(Sequence::Rune));
  EXPECT_TRUE(Scene::FindObject("UIPopup_Notice"));
  EXPECT_TRUE(Qv::QvUIManager::EnableHardwareButton);

  Qv::QvUIManager::CloseAllPopup();
  LogInAgain();
  EXPECT_FALSE(TutorialManager::IsCompleteSequence(Sequence::Rune));
  Report(Condition::Enter_Rune);
  EXPECT_EQ(Running(), Sequence::Rune);
}

}  // namespace
