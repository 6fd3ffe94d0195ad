/*
 * Checks the rows that present events: the countdown of a running event, the bonus text of a stage
 * buff and the entry of a past event. The first two are made from templates, bound to data and
 * read back through Texts, counting from the last text; the third is found inside its popup. End
 * times are set relative to the synchronised network time, so the time left is known when a row is
 * read.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/NetworkManager.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/stage/map/UIPopup_PrevEvent.h"
#include "ui/screens/store/UIPopup_GameEvent.h"
#include "ui/widgets/events/EventRows.h"
#include "ui/widgets/events/PastEventEntries.h"

namespace {

class EventRows : public WidgetTest {
 protected:
  /// The row's texts in template order.
  static std::vector<std::string> Texts(Ref<Component> row) {
    std::vector<std::string> texts;
    // Callers count from the back, so a text added at the end of a row template shifts what they
    // read.
    for (const Ref<Text>& text : row->Object()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
  }
};

TEST_F(EventRows, AnEventRowCountsDownAndHidesWithLessThanASecondLeft) {
  const auto table = GameTable_Event::Instance();
  const Ptr<EventListData> list = table->EventList().front();
  // One and a half seconds: enough to show one whole second now and to fall below it after a small
  // advance.
  const int64_t end = NetworkManager::GetSyncronizedTimeMillis() + 1500;
  // The tables outlive the test, so the events get their own end times back afterwards.
  std::vector<std::pair<Ptr<EventData>, int64_t>> ends;
  // All events of the list get the same end, so it does not matter which of them the row counts
  // down to.
  for (const Ptr<EventData>& event : table->AllEventData()) {
    if (!list->CheckEqual(event->szEventListTid)) continue;
    // The exchange writes the new end and hands back the old one, which is stored for the last
    // line of the test.
    ends.emplace_back(event, std::exchange(event->validEndTIme, end));
  }
  const auto row = Make<UIList_GameEvent>("Rows/GameEvent");
  row->SetData(list);
  Step();
  EXPECT_TRUE(row->Object()->IsActiveSelf());
  // The 1500 ms left are shown as 1 second, rounded down.
  EXPECT_EQ(Texts(row).back(), Qv::TimeUtils::FormatRemainTime(1, false, true, true));

  // 501 and not 500, which would leave exactly one second and keep the row visible.
  Clock::Advance(TimeSpan::FromMilliseconds(501));
  Step();
  EXPECT_FALSE(row->Object()->IsActiveSelf()) << "999 ms left";

  // Binding the row again does not bring it back; only the host's row count does.
  row->SetData(list);
  Step();
  EXPECT_FALSE(row->Object()->IsActiveSelf());
  // The checks before this are all EXPECT, which carries on after a failure; a failed ASSERT would
  // leave the test before the tables are restored.
  for (const auto& [event, original] : ends) event->validEndTIme = original;
}

TEST_F(EventRows, AStageBuffRowPutsAllItsBonusesInOneColourTag) {
  const auto character = GameTable_Actor::Instance()->TableData_PC().Values().front();
  // The buff and its stat are local objects, so unlike the table events above they need no
  // restoring.
  StageBuffData buff("Buff_Test");
  buff.nameLocale = "Lantern Heroes";
  buff.validEndTIme = NetworkManager::GetSyncronizedTimeMillis() + 2 * 3600 * 1000;
  StageBuffStat stat("Buff_Test_Stat");
  // The text itself serves as the format here: {0} takes the character's name and {1} the list of
  // bonuses.
  stat.descLocale = "{0}: {1}";
  const std::string name = Qv::QvLocaleTable::GetLocalstring(character->nameLocale);

  struct Case {
    std::vector<EquipmentStat> bonuses;
    std::string description;
  };
  // Two bonuses are joined by a comma inside a single tag; with none, the tag pair remains and is
  // empty.
  const Case cases[] = {
      {{{eActorStatParam::ATK, 60}, {eActorStatParam::HP, 500}},
       name + ": <color=#55FFFF>" + eActorStatParam::GetDescstring(eActorStatParam::ATK, 60, false, true) + ", " +
           eActorStatParam::GetDescstring(eActorStatParam::HP, 500, false, true) + "</color>"},
      {{}, name + ": <color=#55FFFF></color>"},
  };
  for (const Case& c : cases) {
    stat.affectStats = c.bonuses;
    const auto row = Make<UIElement_EventBuffInfo>("Rows/EventBuff");
    row->Init(buff, stat, std::string(character->TId()));
    const std::vector<std::string> texts = Texts(row);
    // The indices below count back from an unsigned size, so with fewer than three texts they
    // would wrap round.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[texts.size() - 3], "Lantern Heroes");
    EXPECT_EQ(texts[texts.size() - 2], c.description);
    // The time is set once, in the template's colour, to the minute.
    const std::string left = Qv::TimeUtils::FormatRemainTime(2 * 3600, false, true, false);
    // Any six hex digits will do for the colour, but the whole text must match, so nothing may
    // follow the closing tag.
    EXPECT_THAT(texts.back(), testing::MatchesRegex(".* <color=#[0-9A-F]{6}>" + left + "</color>"));
  }
}

TEST_F(EventRows, APastEventEntryShowsItsDungeonAndOpensTheEventHub) {
  const auto table = GameTable_Event::Instance();
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_PrevEvent>();
  ASSERT_TRUE(popup);
  popup->Init();
  StepFor(1);

  // The content's one past event, and none of the running ones.
  const auto entries = popup->Object()->GetComponentsInChildren<UIElement_AlwaysEventSlot>();
  ASSERT_EQ(entries.size(), 1u);
  const Ref<SceneObject> entry = entries.front()->Object();
  // The entry is titled with the name of the event's dungeon, looked up here by its id.
  EXPECT_EQ(entry->GetComponentInChildren<Text>()->GetText(),
            Qv::QvLocaleTable::GetLocalstring(table->GetEventDungeonData("Dungeon_FirstSnow")->nameLocale));
  entry->GetComponent<Button>()->Press();
  StepFor(1);
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_GameEvent>());
}

}  // namespace
