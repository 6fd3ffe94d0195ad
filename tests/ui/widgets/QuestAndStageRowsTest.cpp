/*
 * Builds quest, reward, check-in, history and stage widgets under the helper canvas, binds data to
 * them and reads back what they show. The tests on the first fixture bind hand-made records or
 * table rows directly. The quest panel and stage map tests change the player on the server through
 * Arrange, after which the widget has to be told to read the state again. StageMapTest builds on
 * QuestPanelTest and so inherits its player, language and panel. Many tests bind the same widget
 * several times, because a row must not keep anything from its earlier content.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/MainStageTableData.h"
#include "game/definitions/GameDefine.h"
#include "player/records/EventRecords.h"
#include "server/battle/StageClear.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/screens/character/archive/UIPopup_RecordItemInfo.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/quests/UIFeature_MyQusetState.h"
#include "ui/widgets/quests/UIList_Quest.h"
#include "ui/widgets/rewards/RecordRows.h"
#include "ui/widgets/rewards/UIElement_SRankClearReward.h"
#include "ui/widgets/rewards/UIElement_SweepRewards.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/stages/ChallengeRows.h"
#include "ui/widgets/stages/UIElement_StageInfo.h"
#include "ui/widgets/stages/UIElement_StageList.h"

namespace {

using Qv::QvUIManager;

class QuestAndStageRowsTest : public ServerTest {
 protected:
  QuestAndStageRowsTest() { ReadyScreens(); }

  template <class T>
  static Ref<T> Make(std::string_view address) {
    const Ref<SceneObject> object = Qv::Utils::Instantiate(address, false);
    object->SetParent(QvUIManager::UiHelperCanvas()->Object());
    return object->GetComponent<T>();
  }

  // Makes a box element whose smallest and largest counts are equal, so the box pays a fixed
  // number that a test can compare exactly. The callback sets the fields that only the concrete
  // type has, before the element is returned as the common interface.
  template <class Element>
  static Ptr<IRandomBoxElement> Element_(int maxCount, auto&& fill) {
    const auto element = New<Element>();
    element->minCount = maxCount;
    element->maxCount = maxCount;
    fill(*element);
    return element;
  }
  static Ptr<IRandomBoxElement> Money(eMoneyType::e type, int count) {
    return Element_<RandomBoxElement_Money>(count, [&](auto& e) { e.moneyType = type; });
  }
  static Ptr<IRandomBoxElement> Cash(eCashType::e type, int count) {
    return Element_<RandomBoxElement_Cash>(count, [&](auto& e) { e.cashType = type; });
  }
  static Ptr<IRandomBoxElement> Food(int count) {
    return Element_<RandomBoxElement_Food>(count, [](auto&) {});
  }
};

TEST_F(QuestAndStageRowsTest, AMissionRewardShowsWhatItsBoxPaysInItsOwnCurrency) {
  struct Case {
    const char* name;
    bool inner;
    std::vector<Ptr<IRandomBoxElement>> elements;
    eMoneyType::e money;
    eCashType::e cash;
    int64_t value;
  };
  // Max in a currency column means that the slot shows no reward of that sort. Equal kinds are
  // summed: 30 and 20 rune dust give 50. Paid 40 and event 2 give 42, shown as free cash. Where
  // cash and money meet, the money is left out, so 5 and 3 give 3 and not 8.
  const Case cases[] = {
      {"rune dust stays rune dust",
       true,
       {Money(eMoneyType::RUNEDUST, 30), Money(eMoneyType::RUNEDUST, 20)},
       eMoneyType::RUNEDUST,
       eCashType::Max,
       50},
      {"raid points", true, {Money(eMoneyType::RAIDPOINT, 7)}, eMoneyType::RAIDPOINT, eCashType::Max, 7},
      {"gold", true, {Money(eMoneyType::DEFAULT, 1'000)}, eMoneyType::DEFAULT, eCashType::Max, 1'000},
      {"cash of any kind adds up as free cash",
       true,
       {Cash(eCashType::PAID, 40), Cash(eCashType::EVENT, 2)},
       eMoneyType::Max,
       eCashType::FREE,
       42},
      {"cash goes before money",
       true,
       {Money(eMoneyType::SPECIAL, 5), Cash(eCashType::FREE, 3)},
       eMoneyType::Max,
       eCashType::FREE,
       3},
  };
  const auto row = Make<UIList_Quest>("Rows/Quest");
  const auto mission = GameTable_Mission::Instance()->GetDailyData().front();
  // This is the table's own box, which the row finds again through the mission's box id. Changing
  // it here therefore changes what SetData draws.
  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(mission->randomboxID);
  ASSERT_TRUE(box);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both fields are written in each round, because the box and the row are shared with the
    // rounds before.
    box->showIconInnerBox = c.inner;
    box->elements = c.elements;
    row->SetData(mission, nullptr);
    const Ref<UIList_EntitySlot> slot = row->GetEntitySlot();
    EXPECT_EQ(slot->MoneyType(), c.money);
    EXPECT_EQ(slot->CashType(), c.cash);
    EXPECT_EQ(slot->MoneyValue(), c.value);
  }
}

TEST_F(QuestAndStageRowsTest, AMissionRewardOfFoodOrNothingKnownShowsTheFoodOrTheBox) {
  const auto row = Make<UIList_Quest>("Rows/Quest");
  const auto mission = GameTable_Mission::Instance()->GetDailyData().front();
  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(mission->randomboxID);
  box->showIconInnerBox = true;
  // Food belongs to neither currency: the slot shows its count of 12 and holds no box.
  box->elements = {Food(12)};
  row->SetData(mission, nullptr);
  EXPECT_EQ(row->GetEntitySlot()->MoneyValue(), 12);
  EXPECT_FALSE(row->GetEntitySlot()->RandomBoxTableData());

  // With no element to show, the row falls back to the box itself, counted once. The same row
  // showed food just before, so the box has to take its place.
  box->elements = {};
  row->SetData(mission, nullptr);
  EXPECT_EQ(row->GetEntitySlot()->RandomBoxTableData(), box);
  EXPECT_EQ(row->GetEntitySlot()->RandomBoxCount(), 1);
}

// Gathers what a mission row shows into one value, so a single comparison covers the whole row.
// The tests fill it by position, so the order of the members matters. The bar is compared exactly,
// which works because the expected values are just 0 and 1.
struct RowLook {
  std::string progress;
  float bar;
  bool button;
  bool complete;
  UIList_Quest::eButtonState state;
  bool operator==(const RowLook&) const = default;
};

// GoogleTest finds this function through the namespace of RowLook and uses it when a comparison
// fails. Without it the failure would show the raw bytes of the struct.
void PrintTo(const RowLook& look, std::ostream* out) {
  *out << "\"" << look.progress << "\" bar " << look.bar << (look.button ? " button " : " no button ")
       << Enums::Name(look.state) << (look.complete ? " complete" : "");
}

// Reads the look back from the row's objects. The progress label is found by its content and not
// by its name: the text holding " / " is taken, the last one if several do, and the string stays
// empty if none does. Hidden texts are searched as well.
RowLook LookOf(const UIList_Quest& row) {
  RowLook look{.bar = row.Object()->GetComponentInChildren<Slider>()->Value(),
               .button = row.GetButton()->Object()->IsActiveSelf(),
               .complete = row.Object()->FindDescendant("Done")->IsActiveSelf(),
               .state = row.ButtonState()};
  for (const Ref<Text>& text : row.Object()->GetComponentsInChildren<Text>(true)) {
    if (text->GetText().find(" / ") != std::string::npos) look.progress = text->GetText();
  }
  return look;
}

TEST_F(QuestAndStageRowsTest, AMissionRowShowsItsProgressAndWhatItsButtonDoes) {
  using State = UIList_Quest::eButtonState;
  const auto missions = GameTable_Mission::Instance();
  // Whether a mission leads to some place is decided by the table. An unfinished row offers Move
  // if it does and RewardOff if not, so the expected state is worked out from the data.
  const auto shortcut = [&](const IMissionTableData& mission) {
    return missions->FindMissionData(mission.missionID)->locationType != eMissionLocationType::EMPTY;
  };
  const auto row = Make<UIList_Quest>("Rows/Quest");
  // Makes a progress entry as the server would send it: how far the count has gone, and how many
  // rewards were taken.
  const auto step = [](int64_t progress, int rewarded) {
    const auto entry = New<ServerData_MissionData_RewardTypeINT>();
    entry->progress = progress;
    entry->rewarded = rewarded;
    return entry;
  };

  const auto quest = missions->FindQuestData(0).front();
  const int target = quest->GetTarget();
  const std::string full = Format("{0} / {0}", target);
  const State questMove = shortcut(*quest) ? State::Move : State::RewardOff;
  row->SetData(quest, step(target, 0), QuestClearState::SCHEDULE);
  // A quest not yet begun shows no progress and no button, however far its count has gone.
  EXPECT_EQ(LookOf(*row), (RowLook{Format("0 / {0}", target), 0, false, false, questMove}));
  // There is no entry here, so the full count and the full bar come from the clear state alone.
  row->SetData(quest, nullptr, QuestClearState::ALREADYCLEAR);
  EXPECT_EQ(LookOf(*row), (RowLook{full, 1, false, true, State::RewardOff}));
  // A finished quest is marked as done but offers no button. Quest rewards are claimed for a whole
  // episode, as the panel tests further down do.
  row->SetData(quest, step(target, 0), QuestClearState::RUN);
  EXPECT_EQ(LookOf(*row), (RowLook{full, 1, false, true, State::RewardOff}));
  // A running quest without an entry counts as 0, and its button appears only if there is a place
  // to go.
  row->SetData(quest, nullptr, QuestClearState::RUN);
  EXPECT_EQ(LookOf(*row), (RowLook{Format("0 / {0}", target), 0, questMove == State::Move, false, questMove}));

  // Progress past the goal shows the goal, and a pass mission not yet received can be claimed.
  const auto pass = missions->GetBattlePassDailyData().front();
  const std::string passFull = Format("{0} / {0}", pass->targetValue);
  // The third argument says whether the reward was received. It alone turns RewardOn into Complete
  // in the second call below, and the button stays visible in both.
  row->SetData(pass, pass->targetValue + 2, false, 1);
  EXPECT_EQ(LookOf(*row), (RowLook{passFull, 1, true, false, State::RewardOn}));
  EXPECT_TRUE(row->Object()->FindDescendant("Glow")->IsActiveSelf());
  row->SetData(pass, pass->targetValue + 2, true, 1);
  EXPECT_EQ(LookOf(*row), (RowLook{passFull, 1, true, true, State::Complete}));

  // An achievement whose every level was taken is complete, whatever its progress.
  const auto& achievements = missions->TableAchievementData().Values();
  // The result of the search is dereferenced at once, so the table has to hold at least one
  // achievement that is not a field buff.
  const auto achievement =
      *std::find_if(achievements.begin(), achievements.end(), [](const auto& a) { return !a->isFieldBuff; });
  int levels = 0;
  // The levels of an achievement are separate table rows with the same mission id, so counting
  // those rows gives the number of levels. The comparison adds 1 or 0 for each row.
  for (const auto& other : achievements) levels += !other->isFieldBuff && other->missionID == achievement->missionID;
  row->SetData(achievement, step(0, levels));
  EXPECT_EQ(LookOf(*row).state, State::Complete);
  // One reward fewer than there are levels leaves a level open, and with the goal reached it can
  // be claimed.
  row->SetData(achievement, step(achievement->GetTarget(), levels - 1));
  EXPECT_EQ(LookOf(*row).state, State::RewardOn);

  // A daily mission without an entry has not been begun.
  const auto daily = missions->GetDailyData().front();
  row->SetData(daily, nullptr);
  EXPECT_EQ(LookOf(*row).progress, Format("0 / {0}", daily->GetTarget()));
  EXPECT_EQ(LookOf(*row).state, shortcut(*daily) ? State::Move : State::RewardOff);
}

TEST_F(QuestAndStageRowsTest, SRankStepsAreTakenInOrderOnceTheirClearsAreReached) {
  const auto episode = GameTable_Stage::Instance()->FindMainStageTableData(0);
  std::vector<int> needs;
  // The reward is null after the last step, which ends the loop. The list then holds the clears
  // needed for each step, in order.
  for (int i = 0; const auto reward = episode->GetSRankReward(i, eDifficulty::Normal); ++i) {
    needs.push_back(reward->requireValue);
  }
  ASSERT_EQ(needs.size(), 3u);
  // What each step shows: r received, c claimable, - neither.
  const auto looks = [&](int clears, int taken) {
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      const auto step = Make<UIElement_SRankClearReward>("Rows/SRankStep");
      // The value taken is narrowed to eight bits, so a requirement above 255 would not arrive
      // whole.
      step->Init(0, eDifficulty::Normal, i, static_cast<uint8_t>(taken), clears, [] {});
      const bool received = step->Object()->FindDescendant("Received")->IsActiveSelf();
      const bool claimable = step->Object()->FindDescendant("Claim")->GetComponent<Button>()->IsInteractable();
      // The glow has to agree with the button: it is lit exactly when the step can be claimed.
      EXPECT_EQ(claimable, step->Object()->FindDescendant("Glow")->IsActiveSelf());
      // The check of a received step stands alone, with no button's label under it.
      EXPECT_NE(received, step->Object()->FindDescendant("Claim")->IsActiveSelf());
      shown += received ? 'r' : claimable ? 'c' : '-';
    }
    return shown;
  };
  // One clear more than the second step needs, so two steps are reached and the third is not.
  const int between = needs[1] + 1;
  EXPECT_EQ(looks(0, 0), "---");
  EXPECT_EQ(looks(between, needs[0]), "rc-");
  // The second step is reached here too, but it cannot be claimed before the first one is taken.
  EXPECT_EQ(looks(between, 0), "c--");
  EXPECT_EQ(looks(needs[2], needs[1]), "rrc");
  EXPECT_EQ(looks(needs[2], needs[2]), "rrr");
}

TEST_F(QuestAndStageRowsTest, TodaysCheckInStampsTheDayAndFocusesItOnceTheStampHasLanded) {
  const auto day = Make<UIList_AttendanceSlot>("Slots/AttendanceDay");
  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(
      GameTable_Mission::Instance()->GetDailyData().front()->randomboxID);
  day->Set(3, box, nullptr);
  const auto shown = [&](std::string_view part) { return day->Object()->FindDescendant(part)->IsActiveSelf(); };
  // The focus is told by whether the image component is enabled, not by whether its object is
  // active, so it needs a check of its own.
  const auto focused = [&] { return day->Object()->FindDescendant("Attended")->GetComponent<Image>()->IsEnabled(); };

  // The second flag chooses between a stamp and a plain check. With the stamp the focus is missing
  // at first and comes only after some steps, so the test waits for it. Without the stamp, in the
  // next call, check and focus are there at once.
  day->SetFocus(true, true, true);
  EXPECT_TRUE(shown("Stamp"));
  EXPECT_FALSE(shown("Check"));
  EXPECT_TRUE(shown("Today"));
  EXPECT_FALSE(focused());
  EXPECT_TRUE(StepUntil(focused, 3));

  day->SetFocus(true, false, true);
  EXPECT_FALSE(shown("Stamp"));
  EXPECT_TRUE(shown("Check"));
  EXPECT_TRUE(focused());

  day->SetFocus(false, false, false);
  EXPECT_FALSE(shown("Stamp") || shown("Check") || focused());
}

TEST_F(QuestAndStageRowsTest, AHistoryRowSaysWhichWayItsThingWentAndATapOpensItsRecord) {
  const auto row = Make<UIElement_History>("Rows/History");
  const auto text = [&](std::string_view part) {
    return row->Object()->FindDescendant(part)->GetComponent<Text>()->GetText();
  };
  const auto shown = [&](std::string_view part) { return row->Object()->FindDescendant(part)->IsActiveSelf(); };
  // One of the two pictures is hidden by each binding, so the search includes inactive objects.
  // Otherwise the hidden picture would not be found, and asking whether it is active would fail.
  const auto equipPicture = [&] { return row->Object()->GetComponentInChildren<UIList_Slot_ItemEquip>(true); };
  const auto actorPicture = [&] { return row->Object()->GetComponentInChildren<UIList_Slot_Actor>(true); };
  const auto piece = New<ServerData_Item_Equip>();
  piece->tId = "Equip_Accessory_N";
  const auto character = ServerData_Actor::Create("PC_001_Ivan", 1, 1);
  constexpr int64_t kMoment = 1'767'225'600'000;

  // The third argument gives the direction: true reads as recorded and sent to the address, false
  // as taken back and received from it.
  row->Init(piece, nullptr, true, kMoment, "0xabc");
  EXPECT_EQ(text("State"), "Recorded");
  EXPECT_EQ(text("AddressLabel"), "Sent to: ");
  EXPECT_EQ(text("Address"), "0xabc");
  // The expected time comes from the row's own conversion, so this checks which moment is shown
  // and not how it is written.
  EXPECT_EQ(text("Time"), UIElement_History::ConvertToUTC(kMoment));
  EXPECT_TRUE(shown("Sent"));
  EXPECT_FALSE(shown("TakenBack"));
  EXPECT_TRUE(equipPicture()->Object()->IsActiveSelf());
  EXPECT_FALSE(actorPicture()->Object()->IsActiveSelf());
  EXPECT_EQ(equipPicture()->CurItem(), piece);

  // Bound again, the row answers one tap with one record.
  row->Init(nullptr, character, false, kMoment, "0xdef");
  EXPECT_EQ(text("State"), "Taken back");
  EXPECT_EQ(text("AddressLabel"), "Received from: ");
  EXPECT_FALSE(shown("Sent"));
  EXPECT_TRUE(shown("TakenBack"));
  EXPECT_FALSE(equipPicture()->Object()->IsActiveSelf());
  EXPECT_TRUE(actorPicture()->Object()->IsActiveSelf());
  // The count is taken before the tap. If the second Init had added another click handler to the
  // first, one tap would open two popups and the check for one more would fail.
  const int opened = QvUIManager::OpenedPopupCount();
  row->GetComponent<Button>()->InvokeClick();
  Step(2);
  const auto record = QvUIManager::GetUIPopup<UIPopup_RecordItemInfo>();
  ASSERT_TRUE(record);
  // The popup gets as its token id the same text that the row shows as its time.
  EXPECT_EQ(record->TokenID(), text("Time"));
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), opened + 1);

  // With neither a piece nor a character, both pictures stay as they were.
  row->Init(nullptr, nullptr, true, kMoment, "");
  // The equipment picture, hidden by the binding before, is active again after this call.
  EXPECT_TRUE(equipPicture()->Object()->IsActiveSelf());
  EXPECT_TRUE(actorPicture()->Object()->IsActiveSelf());
}

TEST_F(QuestAndStageRowsTest, ASweepRoundIsAsTallAsItsRowsOfFiveRewards) {
  const std::string token = GameTable_Event::Instance()->RoulleteData().Values().front()->eventTokenName;
  const auto sweep = Make<UIElement_SweepRewards>("Rows/SweepRewards");
  // The same widget is used for each case and may hold slots from an earlier one, so only active
  // and enabled slots are counted.
  const auto shownSlots = [&] {
    int shown = 0;
    for (const auto& slot : sweep->Object()->GetComponentsInChildren<UIList_EntitySlot>())
      shown += slot->IsActiveAndEnabled();
    return shown;
  };
  // Money first, then tokens: only these fill the grid here.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 4}, {2, 8}, {6, 4}, {6, 5}};
  // The sums are 0, 2, 7, 10, 10 and 11 rewards. Ten fills two rows exactly, once mostly with
  // tokens and once mostly with money, and eleven starts a third.
  for (const auto& [moneyKinds, tokens] : cases) {
    SCOPED_TRACE(Format("{0} kinds of money, {1} tokens", moneyKinds, tokens));
    ServerData_CoreData rewards;
    // Takes the first values of the money enum in turn and gives each an amount above zero.
    for (int kind = 0; kind < moneyKinds; ++kind) rewards.moneyData->SetState(eMoneyType::e(kind), 10 + kind);
    // The list has to exist before tokens are pushed into it. Cases without tokens keep what
    // ServerData_CoreData starts with.
    if (tokens > 0) rewards.eventGoods = New<ServerData_EventGoods>();
    for (int i = 0; i < tokens; ++i) {
      const auto goods = New<ServerData_EventGoodsData>();
      // The entries share one key, and each still fills a slot of its own: equal tokens are not
      // merged.
      goods->key = token;
      goods->value = i + 1;
      rewards.eventGoods->goods.push_back(goods);
    }
    sweep->Set(1, rewards);
    const int slots = moneyKinds + tokens;
    EXPECT_EQ(shownSlots(), slots);
    // Adding 4 before the whole-number division rounds up to full rows of five. For 7 rewards, 11
    // / 5 gives 2 rows and a height of 400; for 11, 15 / 5 gives 3 rows and 600; no rewards give a
    // height of 0.
    EXPECT_EQ(sweep->Object()->GetComponent<RectTransform>()->Height(), 200.0f * ((slots + 4) / 5));
  }
}

TEST_F(QuestAndStageRowsTest, ADailyGroupIsTallEnoughForAPartFilledLastRow) {
  const auto& groups = GameTable_Stage::Instance()->DailyDungeonStages();
  ASSERT_FALSE(groups.empty());
  // The template lays out 3 stages a row, each row 345 high; it starts one row high.
  const std::pair<int, float> cases[] = {{7, 1035}, {6, 690}, {4, 690}, {3, 345}, {1, 345}};
  // The heights follow from rounding up to full rows: 7 stages need three rows, 3 x 345 = 1035,
  // while 6 and 4 both need two, which is 690.
  for (const auto& [count, height] : cases) {
    SCOPED_TRACE(count);
    // Each count gets a new group, so the height is worked out from the template's single row and
    // not from an earlier result.
    const auto group = Make<UIList_SubStage_Daily>("Rows/Stages/Daily");
    group->StagePoolSet(count);
    EXPECT_EQ(group->Object()->GetComponent<RectTransform>()->Height(), height);
  }
}

// Sets up the quest panel for a player whose progress is changed on the server. The panel does not
// follow such a change by itself in these tests: InitMyQuest is called after each one.
class QuestPanelTest : public WealthyPlayerTest {
 protected:
  QuestPanelTest() {
    // Korean is chosen because a test below compares the panel's closing words in that language.
    ReadyScreens(SystemLanguage::Korean);
    const Ref<SceneObject> object = Qv::Utils::Instantiate("Widgets/QuestState", false);
    object->SetParent(QvUIManager::UiHelperCanvas()->Object());
    panel = object->GetComponent<UIFeature_MyQusetState>();
  }
  // Counts each quest of the episode up to its goal on the server. It neither claims the reward
  // nor redraws the panel.
  void FulfilEpisode(int episode) {
    Arrange([&](Server::Player& player) {
      for (const auto& quest : table->FindQuestData(episode)) player.CountMission(quest->missionID, quest->GetTarget());
    });
  }
  // The panel has two goal lines, and each active one adds 1 to the count.
  int ShownGoals() const {
    int shown = 0;
    for (int i = 0; i < 2; ++i) shown += panel->Object()->FindDescendant("Goal" + std::to_string(i))->IsActiveSelf();
    return shown;
  }
  Ref<SceneObject> Part(std::string_view path) const { return panel->Object()->FindDescendant(path); }

  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  Ref<UIFeature_MyQusetState> panel;
};

TEST_F(QuestPanelTest, AFinishedEpisodeOffersItsRewardAndThenShowsTheNextOne) {
  // A second episode is needed, or there would be nothing to move on to after the first is paid.
  ASSERT_GE(table->QuestDataCount(), 2);
  panel->InitMyQuest();
  // An episode with more than two quests still shows two lines, and one with a single quest shows
  // one.
  EXPECT_EQ(ShownGoals(), std::min<int>(2, std::ssize(table->FindQuestData(0))));
  EXPECT_FALSE(Part("Complete")->IsActiveSelf());

  FulfilEpisode(0);
  panel->InitMyQuest();
  EXPECT_EQ(ShownGoals(), 0);
  ASSERT_TRUE(Part("Complete")->IsActiveSelf());
  const std::string episode = Drawing::Localised(table->FindQuestEpisodeData(0)->scriptid);
  EXPECT_EQ(Part("Complete")->GetComponentInChildren<Text>()->GetText(), episode + " 모두 클리어");

  Part("Receive")->GetComponent<Button>()->Press();
  Settle();
  // The number counts episodes from one while the table counts from zero, so paying episode 0
  // makes the second one current.
  EXPECT_EQ(Me()->GetMissionAndQuest_MainQuest()->questNum, 2);
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_RandomBoxResult>());
  // InitMyQuest is not called after the payment, so the panel has to turn to the next episode by
  // itself.
  EXPECT_FALSE(Part("Complete")->IsActiveSelf());
  EXPECT_GT(ShownGoals(), 0);
  EXPECT_TRUE(panel->Object()->IsActiveSelf());
}

TEST_F(QuestPanelTest, ThePanelGoesAwayOnceTheLastEpisodeIsPaid) {
  const int episodes = table->QuestDataCount();
  for (int episode = 0; episode < episodes; ++episode) {
    SCOPED_TRACE(episode);
    FulfilEpisode(episode);
    panel->InitMyQuest();
    // Checked before each payment: even with the last episode fulfilled, the panel stays until its
    // reward is received.
    ASSERT_TRUE(panel->Object()->IsActiveSelf());
    ASSERT_TRUE(Part("Complete")->IsActiveSelf());
    Part("Receive")->GetComponent<Button>()->Press();
    Settle();
    // Stops the test if a payment did not go through, since the later episodes can be offered only
    // after the earlier ones are paid.
    ASSERT_EQ(Me()->GetMissionAndQuest_MainQuest()->questNum, episode + 2);
  }
  EXPECT_FALSE(panel->Object()->IsActiveSelf());
}

// Adds a page of the stage map to the quest panel's setup and reads the page as a string of
// letters, one for each round. The tables count rounds from zero while the page names its stages
// from one, so clearing round 0 changes the node "Stage1".
class StageMapTest : public QuestPanelTest {
 protected:
  StageMapTest() {
    const Ref<SceneObject> object = Qv::Utils::Instantiate("Map/Docks", false);
    object->SetParent(QvUIManager::UiHelperCanvas()->Object());
    page = object->GetComponent<UIElement_StageList>();
  }
  // Records a clear on the server for a normal stage of the first episode. The stage found is
  // dereferenced without a check, so the round must exist there. The page shows the clear only
  // after RefreshList.
  void Clear(int round, eGameClearRank::e rank) {
    const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, round, eDifficulty::Normal, false);
    Arrange([&](Server::Player& player) { Server::StageClear(player, *stage, rank).RecordScenario(); });
  }
  /// For each round from the first: L locked, C current, o open, x cleared; N when its nuclear form can be entered.
  std::string Rounds() const {
    std::string shown;
    // The stages are numbered without gaps, so the first name that is not found ends the loop.
    for (int round = 1; const auto found = page->Object()->FindDescendant("Stage" + std::to_string(round)); ++round) {
      // The object found is the stage's button. Its markers hang below the enclosing stage node,
      // so the search goes up to that node first and then down from it.
      const auto node = found->GetComponentInParent<UIElement_StageInfo>();
      const bool unlocked = found->GetComponent<Button>()->IsInteractable();
      const bool current = node->Object()->FindDescendant("Here")->IsActiveSelf();
      const bool cleared = node->Object()->FindDescendant("Rank")->IsActiveSelf();
      // The order of the choices matters: a locked round reads L whatever else it shows, and a
      // round that is both current and cleared reads C.
      shown += !unlocked ? 'L' : current ? 'C' : cleared ? 'x' : 'o';
      const auto nuclear = node->Object()->FindDescendant("Nuclear");
      // The nuclear form counts only if its button is visible and can also be pressed; a visible
      // but blocked one adds no letter.
      if (nuclear->IsActiveSelf() && nuclear->GetComponent<Button>()->IsInteractable()) shown += 'N';
    }
    return shown;
  }

  Ref<UIElement_StageList> page;
};

TEST_F(StageMapTest, TheCurrentStageMovesOnWithEachClearAndAnSOpensTheNuclearForm) {
  page->Init(eDifficulty::Normal, 0, nullptr);
  const std::string fresh = Rounds();
  // The checks below compare the first three letters, so the episode needs at least that many.
  ASSERT_GE(fresh.size(), 3u);
  EXPECT_EQ(fresh.substr(0, 3), "CLL");
  const auto first = page->Object()->FindDescendant("Stage1")->GetComponentInParent<UIElement_StageInfo>();
  EXPECT_EQ(first->Object()->FindDescendant("Index")->GetComponent<Text>()->GetText(),
            Drawing::Localised(eDifficulty::GetLocalstring(eDifficulty::Normal)) + " 1-1");

  // The rank F still counts as a clear: the next round becomes current, but the nuclear form does
  // not open.
  Clear(0, eGameClearRank::F);
  page->RefreshList();
  EXPECT_EQ(Rounds().substr(0, 3), "xCL");
  Clear(1, eGameClearRank::S);
  page->RefreshList();
  // Five letters cover four rounds, because the N belongs to the second one: x, then xN, then C
  // and L.
  EXPECT_EQ(Rounds().substr(0, 5), "xxNCL");
}

TEST_F(StageMapTest, AnEpisodeMissingFromTheTablesLeavesThePageAsItWas) {
  page->Init(eDifficulty::Normal, 0, nullptr);
  const std::string rounds = Rounds();
  const std::string episode = page->Object()->FindDescendant("Episode")->GetComponent<Text>()->GetText();
  // The index lies past the end of the table, so no episode is found. The page must then keep both
  // its stages and its title, not end up half redrawn.
  page->Init(eDifficulty::Normal, static_cast<int>(GameTable_Stage::Instance()->TableData().size()) + 5, nullptr);
  EXPECT_EQ(Rounds(), rounds);
  EXPECT_EQ(page->Object()->FindDescendant("Episode")->GetComponent<Text>()->GetText(), episode);
}

}  // namespace
