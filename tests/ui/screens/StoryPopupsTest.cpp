/*
 * Opens the popups that interrupt a battle (a cut scene, a boss banner, mission banners and a
 * dialogue box) over a running battle, and checks when each stops game time, answers its opener
 * and closes. A test opens a popup through the manager, starts it with the popup's own call, plays
 * some seconds and then reads its state, texts and active parts. The seconds played are picked to
 * land just before or just after an animation or timer ends, so they must change along with those
 * lengths. The time scale and the boss banner's events are static, and the test that changes them
 * puts them back.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"
#include "ui/screens/stage/story/UIPopup_MissionPresent.h"
#include "ui/screens/stage/story/UIPopup_Talk.h"
#include "ui/widgets/Drawing.h"

namespace {

using Qv::QvUIManager;
using State = Qv::UIPopup::ePopupState;

class StoryPopups : public BattleTest {
 protected:
  StoryPopups() {
    // Every test begins one second into a running battle, before any popup opens.
    StartOnOpenGround();
    Play(1);
  }

  static Ref<SceneObject> Part(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    // An EXPECT, since an ASSERT may only stand in a function that returns void. A missing part is
    // reported with its path, and the null reference still goes back to the caller.
    const Ref<SceneObject> part = popup->Object()->FindDescendant(path);
    EXPECT_TRUE(part) << path;
    return part;
  }
  static std::string TextOf(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    return Part(popup, path)->GetComponent<Text>()->GetText();
  }
  /// Without the half second that `Click` waits, since the timing is what is tested.
  static void Press(const Ref<Qv::UIPopup>& popup, std::string_view button) {
    Part(popup, button)->GetComponent<Button>()->Press();
  }

  /// A dialogue box as the script's actions hold it, counting the calls of its next action.
  Ref<UIPopup_Talk> OpenTalk() {
    const auto talk = QvUIManager::OpenPopup<UIPopup_Talk>();
    talk->SetCallback({talk.Get(), [this] { ++_nexts; }}, nullptr);
    return talk;
  }

  // Not reset within a test, so expectations read the running total.
  int _nexts = 0;
};

// A battle waits for the cut scene's callback, so a scene that cannot be shown must still give time back and call.
TEST_F(StoryPopups, ACutSceneThatCannotBeFoundLetsTheBattleGoOn) {
  for (const char* address : {"Missing", "../Missing", ""}) {
    // A fresh log for each address, so the comparison below demands exactly one error and that it
    // names this address.
    const CapturedLog log;
    // A count rather than a flag, so that a second call fails the test as well as a missing one.
    int calls = 0;
    const auto viewer = QvUIManager::OpenPopup<UIPopup_DramaViewer>();
    viewer->Init(address, [&calls] { ++calls; });
    Play(1);
    EXPECT_EQ(calls, 1) << address;
    EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_DramaViewer>()) << address;
    EXPECT_FALSE(Qv::TimeUtils::IsGamePaused()) << address;
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[DramaViewer] Failed to found a file at " + std::string(address) + "!"})
        << address;
  }
}

TEST_F(StoryPopups, ACutSceneTurnsItsPagesEveryThreeSecondsWithTheBattleStoppedUntilItIsSkipped) {
  int calls = 0;
  const auto viewer = QvUIManager::OpenPopup<UIPopup_DramaViewer>();
  viewer->Init("Prologue", [&calls] { ++calls; });
  Play(1);
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
  const Ref<SceneObject> parts = Part(viewer, "Stage/Parts");
  // The page before stays behind the newest as its backdrop.
  const auto shownPages = [parts] {
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& page : parts->Children())
      if (page->IsActiveSelf()) shown.push_back(page->Name());
    return shown;
  };
  EXPECT_EQ(shownPages(), std::vector<std::string>{"Sunset"});
  // The first page came up as the 0.3-second fade-in ended.
  Play(2.1f);
  // The first page has been up since 0.3 seconds, so it is due to turn at 3.3. At 3.1 it still
  // stands alone; at 3.5 the second page has joined it.
  EXPECT_EQ(shownPages(), std::vector<std::string>{"Sunset"});
  Play(0.4f);
  EXPECT_EQ(shownPages(), (std::vector<std::string>{"Sunset", "Eclipse"}));
  // The second page is only about 0.2 seconds old here, so a third page within the next 0.1 can
  // come from the tap alone and not from the timer. Sunset goes, as just one page stays behind the
  // newest.
  Press(viewer, "Stage/Next");
  Play(0.1f);
  EXPECT_EQ(shownPages(), (std::vector<std::string>{"Eclipse", "Murk"}));
  EXPECT_EQ(calls, 0);

  Press(viewer, "Skip");
  Play(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_DramaViewer>());
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
  // The test still holds the closed popup, and no part of the scene may be left on its stage.
  EXPECT_TRUE(Part(viewer, "Stage")->Children().empty());
}

// The boss's own routine holds game time; the banner's clock is real time.
TEST_F(StoryPopups, TheBossBannerAnswersAfterItsLongestAnimationWhileGameTimeStandsStill) {
  const auto boss = GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>("ENPC_101_Harbormaster");
  ASSERT_TRUE(boss);
  Qv::TimeUtils::SetTimeScale(0, GameConstants::TIMELAYER_BOSSPRESENT);
  int opened = 0, ended = 0;
  // The owner under which both listeners are registered, so that RemoveAll can find them at the
  // end.
  const Ref<GameRule_InGame> listener = Rule();
  UIPopup_BossPresent::onBossPresentPopup.Add(listener.Get(), [&opened] { ++opened; });
  UIPopup_BossPresent::onBossPresentEnd.Add(listener.Get(), [&ended] { ++ended; });
  const auto banner = QvUIManager::OpenPopup<UIPopup_BossPresent>();
  bool done = false;
  banner->Init(boss, New<BossENPCPresentInfo>(BossENPCPresentInfo{"Talk_1_3_1"}),
               {banner.Get(), [&done] { done = true; }});
  // No time has been played since the popup was opened, so the event must be sent within the calls
  // above.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TextOf(banner, "Name"), Drawing::Localised(boss->nameLocale));
  EXPECT_EQ(TextOf(banner, "Line"), Drawing::Localised("Talk_1_3_1"));

  // The portrait slides for 2.8 seconds, longer than the plate's 0.2 and 0.4.
  Play(2.7f);
  // At 2.7 seconds the slide has 0.1 left, and at 2.9 it is over. An answer tied to one of the
  // plate's shorter animations would already show here.
  EXPECT_FALSE(done);
  Play(0.2f);
  EXPECT_TRUE(done);
  // Answering does not close the banner. That is left to the caller, and the end event is sent
  // within ClosePopup.
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_BossPresent>());
  EXPECT_EQ(ended, 0);
  banner->ClosePopup();
  EXPECT_EQ(ended, 1);
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_BOSSPRESENT);
  // The listeners refer to local variables of this test, so they must leave the static events
  // before it returns.
  UIPopup_BossPresent::onBossPresentPopup.RemoveAll(listener.Get());
  UIPopup_BossPresent::onBossPresentEnd.RemoveAll(listener.Get());
}

TEST_F(StoryPopups, MissionBannersOpenedOneAfterAnotherEachCloseAtTheEndOfTheirOwnAnimation) {
  const auto first = QvUIManager::OpenPopup<UIPopup_MissionPresent>();
  first->Init("Stage_Goal_Clear");
  Play(1);
  const auto second = QvUIManager::OpenPopup<UIPopup_MissionPresent>();
  second->Init("Stage_Rule_Clear");
  // Were the banner on show handed out again, the checks below would all read the same popup.
  ASSERT_NE(first, second);
  EXPECT_EQ(TextOf(second, "Subject"), Drawing::Localised("Stage_Rule_Clear"));

  // Each slides in for 1.8 seconds and then fades out in 0.3.
  Play(1.3f);
  EXPECT_EQ(first->PopupState(), State::eClosed);
  EXPECT_NE(second->PopupState(), State::eClosed);
  Play(1);
  EXPECT_EQ(second->PopupState(), State::eClosed);
}

// Auto is not switched on here: the test relies on the box opening with it on, and the later press
// of Auto turns it off. The line is 2.5 seconds old at the first check and 3.5 at the second.
TEST_F(StoryPopups, WithAutoOnALineMovesOnOnceAfterThreeSecondsAndANextTapIsIgnored) {
  const auto talk = OpenTalk();
  talk->SetTalk(true, "Talk_1_3_1", "PC_001_Ivan_Name", nullptr);
  Play(0.5f);
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
  Press(talk, "Next");
  Play(2);
  EXPECT_EQ(_nexts, 0);
  Play(1);
  EXPECT_EQ(_nexts, 1);
  // Longer than another three-second wait, so a timer that repeats would show up as a second call.
  Play(5);
  EXPECT_EQ(_nexts, 1);

  // With auto off a narration waits for the tap however long it takes.
  Press(talk, "Auto");
  talk->SetNarrationText("Drama_Prologue_1", false);
  Play(10);
  EXPECT_EQ(_nexts, 1);
  // No time is played after this press, so the tap must call the next action at once.
  Press(talk, "Next");
  EXPECT_EQ(_nexts, 2);
}

TEST_F(StoryPopups, ANarrationThatHidesTheSpeakersEmptiesTheBalloonAndALineWithoutTextOnlyNamesItsSpeaker) {
  const auto talk = OpenTalk();
  talk->SetTalk(true, "Talk_1_3_1", "PC_001_Ivan_Name", nullptr);
  // Follows the first line with no time between, so the later text and speaker must win.
  talk->SetTalk(false, "Talk_1_3_2", "PC_002_Seora_Name", nullptr);
  Play(0.5f);
  EXPECT_TRUE(Part(talk, "Balloon")->IsActiveSelf());
  EXPECT_EQ(TextOf(talk, "Balloon/Line"), Drawing::Localised("Talk_1_3_2"));
  EXPECT_EQ(TextOf(talk, "Balloon/Speaker"), Drawing::Localised("PC_002_Seora_Name"));

  talk->SetNarrationText("Drama_Prologue_1", true);
  Play(0.5f);
  EXPECT_FALSE(Part(talk, "Balloon")->IsActiveSelf());
  // The text can be read although the balloon is inactive: the name must be cleared, not just
  // hidden.
  EXPECT_EQ(TextOf(talk, "Balloon/Speaker"), "");
  EXPECT_TRUE(Part(talk, "Narration")->IsActiveSelf());

  talk->SetTalk(true, "", "PC_001_Ivan_Name", nullptr);
  Play(0.5f);
  EXPECT_FALSE(Part(talk, "Narration")->IsActiveSelf());
  EXPECT_FALSE(Part(talk, "Balloon")->IsActiveSelf());
  EXPECT_EQ(TextOf(talk, "Balloon/Speaker"), Drawing::Localised("PC_001_Ivan_Name"));
}

// The box closes by its fade's end and by a timer; the later of the two must not close the next dialogue.
TEST_F(StoryPopups, AClosedDialogueLeavesTheNextOneThatReusesItsBoxOpen) {
  const auto talk = OpenTalk();
  talk->SetTalk(true, "Talk_1_3_1", "PC_001_Ivan_Name", nullptr);
  Play(0.5f);
  talk->CloseTalkUI();
  // Stops as soon as the box is closed, so the next dialogue opens before the later of the two
  // closings is due. A fixed wait could let both pass and the test would prove nothing.
  ASSERT_TRUE(PlayUntil([talk] { return talk->PopupState() == State::eClosed; }, 2));
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());

  const auto next = OpenTalk();
  next->SetTalk(false, "Talk_1_3_2", "PC_002_Seora_Name", nullptr);
  // Time enough for a closing left over from the first dialogue to strike the second.
  Play(1);
  EXPECT_EQ(next->PopupState(), State::eOpen);
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
  EXPECT_FALSE(Part(next, "Narration")->IsActiveSelf());
}

}  // namespace
