/*
 * Checks the mission banner in two ways: by calling Set directly and reading whether it accepted
 * the notice, and by queueing missions on GameManager and stepping until the banner appears.
 * Direct calls show how repeats are held back by the day and week lists in OptionManager::State().
 * Queued missions show the waiting badge, the pace and the texts of the banner. The fixture builds
 * a new widget under the helper canvas for each test, after the screens are ready.
 */
#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/missions/MissionTableData.h"
#include "game/definitions/GameDefine.h"
#include "startup/OptionManager.h"
#include "support/game/ServerTest.h"
#include "ui/widgets/quests/UIFeature_Notification.h"

namespace {

using Qv::QvUIManager;
using Category = eMissionCategory;

class MissionToastTest : public ServerTest {
 protected:
  MissionToastTest() {
    ReadyScreens();
    const Ref<SceneObject> object = Qv::Utils::Instantiate("Widgets/MissionToast", false);
    object->SetParent(QvUIManager::UiHelperCanvas()->Object());
    toast = object->GetComponent<UIFeature_Notification>();
  }
  Ref<SceneObject> Part(std::string_view path) const { return toast->Object()->FindDescendant(path); }
  // Looks at the banner part, not at the widget's root object, which stays in place between
  // notices.
  bool Showing() const { return Part("Toast")->IsActiveSelf(); }

  Ref<UIFeature_Notification> toast;
};

TEST_F(MissionToastTest, PeriodicNoticesShowOncePerPeriodAndCategory) {
  const std::string pass = GameTable_BattlePass::Instance()->FirstBattlePassData().front()->TId();
  struct Notice {
    const char* tid;
    Category::e category;
    bool shown;
  };
  // The rows run in order against the same saved lists, so a result depends on the rows above it.
  // The second DAILY is refused because the first was accepted, while BATTLEPASSDAY passes with
  // the same mission id because the category counts too. QUEST and ACHIEVEMENT pass twice in a
  // row.
  const Notice notices[] = {
      {"Mission_A", Category::DAILY, true},
      {"Mission_A", Category::DAILY, false},
      {"Mission_A", Category::BATTLEPASSDAY, true},
      {"Mission_A", Category::WEEKLY, true},
      {"Mission_A", Category::BATTLEPASSWEEK, true},
      {"Mission_A", Category::WEEKLY, false},
      {"Mission_A", Category::BATTLEPASSSEOSON, true},
      {"Mission_A", Category::BATTLEPASSSEOSON, false},
      {"Mission_A", Category::QUEST, true},
      {"Mission_A", Category::QUEST, true},
      {"Mission_A", Category::ACHIEVEMENT, true},
      {"Mission_A", Category::ACHIEVEMENT, true},
  };
  for (const Notice& notice : notices) {
    SCOPED_TRACE(std::string(Enums::Name(notice.category)) + " " + notice.tid);
    // Relies on the order of the enum: categories from BATTLEPASSDAY upward are sent with a pass
    // id, the ones below it with an empty one.
    const std::string passTid = notice.category >= Category::BATTLEPASSDAY ? pass : "";
    EXPECT_EQ(toast->Set(notice.tid, "Done", notice.category, passTid), notice.shown);
  }
  // Two day notices and two week notices were accepted, which gives two entries in each list; the
  // refused repeats add none.
  EXPECT_EQ(OptionManager::State()->missionDayClear.size(), 2u);
  EXPECT_EQ(OptionManager::State()->missionWeekClear.size(), 2u);

  // The player state empties the day's list when the server reports a new day; the week's stays.
  OptionManager::State()->missionDayClear.clear();
  EXPECT_TRUE(toast->Set("Mission_A", "Done", Category::DAILY, ""));
  EXPECT_FALSE(toast->Set("Mission_A", "Done", Category::WEEKLY, ""));
}

TEST_F(MissionToastTest, QueuedNoticesCountDownAndKeepTheirPaceWhenTheGameStops) {
  const auto& missions = GameTable_Mission::Instance()->GetDailyData();
  // Three missions let the badge go through two waiting, one waiting and none.
  ASSERT_GE(missions.size(), 3u);
  for (const int index : {0, 1, 2}) GameManager::Instance()->AddMissionNotification(missions.at(index));
  // With the time scale at zero, a banner that ran on game time would never leave, and the
  // StepUntil calls below would run out.
  Qv::TimeUtils::SetTimeScale(0, 0);

  std::vector<std::string> badges;
  for (int shown = 0; shown < 3; ++shown) {
    ASSERT_TRUE(StepUntil([&] { return Showing(); }, 2)) << shown;
    // An inactive badge is noted as an empty string. The banner on show is not counted, so three
    // missions give 2, 1 and then nothing.
    badges.push_back(Part("Waiting")->IsActiveSelf() ? Part("Waiting")->GetComponentInChildren<Text>()->GetText() : "");
    // A tap ends the showing time; the banner still goes away with its hide effect.
    if (shown == 1) Part("Toast")->GetComponent<Button>()->Press();
    // The tapped banner gets a limit of 1.5 instead of 6, which is what shows that the tap
    // shortened its time.
    ASSERT_TRUE(StepUntil([&] { return !Showing(); }, shown == 1 ? 1.5f : 6)) << shown;
  }
  EXPECT_EQ(badges, (std::vector<std::string>{"2", "1", ""}));
  EXPECT_TRUE(GameManager::Instance()->Notification().empty());
}

TEST_F(MissionToastTest, AShownBannerFollowsAChangeOfLanguage) {
  const auto& missions = GameTable_Mission::Instance()->GetDailyData();
  ASSERT_FALSE(missions.empty());
  const Ptr<IMissionTableData> mission = missions.front();
  const auto row = GameTable_Mission::Instance()->FindMissionData(mission->GetMissionType());
  ASSERT_TRUE(row);
  GameManager::Instance()->AddMissionNotification(mission);
  ASSERT_TRUE(StepUntil([&] { return Showing(); }, 2));

  const auto label = [&](std::string_view part) { return Part(part)->GetComponent<Text>()->GetText(); };
  const std::string daily = eMissionCategory::GetLocalizeString(Category::DAILY);
  const std::string english = mission->GetDescription(*row);
  EXPECT_EQ(label("Toast/Category"), Qv::QvLocaleTable::GetLocalstring(daily));
  EXPECT_EQ(label("Toast/Mission"), english);

  // Nothing is set again after the switch, so the banner on show has to redraw its own labels.
  Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::Korean, true);
  EXPECT_EQ(label("Toast/Category"), Qv::QvLocaleTable::GetLocalstring(daily));
  EXPECT_EQ(label("Toast/Mission"), mission->GetDescription(*row));
  // The comparisons above would also hold if both languages gave the same text; these two prove
  // that the words really changed.
  EXPECT_NE(label("Toast/Mission"), english);
  EXPECT_NE(label("Toast/Category"), Qv::QvLocaleTable::GetLocalstring(SystemLanguage::English, daily));
  // The language is changed through a static call and is not tied to the fixture, so it is put
  // back here. The checks above are EXPECT, so a failed one still reaches this line.
  Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
}

}  // namespace
