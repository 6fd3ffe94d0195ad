/*
 * Checks what the time-attack card and the squad views show, on small templates that hold only the
 * parts under test. The fixture gives the player characters and a piece of armour, then feeds a
 * time-attack record of two stages straight into the player's data. The widgets take their squads
 * and used equipment from that data, so each test arranges it before it draws. The time-attack
 * view must be told its stage before Init, whereas the regular view fills its cards as soon as it
 * is spawned.
 */
#include "engine/ui/UI.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ContentRecords.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

namespace {

/// A player with four characters, whose time-attack record holds two stages: the first was played by Corvin and Aurel
/// in Ivan's armour.
class SquadViews : public WealthyPlayerTest {
 public:
  // The members below are initialised before this body runs, so the characters and the armour
  // already exist here. The check is not a fatal one because a fatal assertion cannot be used in a
  // constructor.
  SquadViews() {
    EXPECT_EQ(Call(&FullUserData::RequestActorEquipmentSet, Character(_ivan), eActorEquipSlot::ARMOR, _armour),
              eServerResult::OK_Success);
    const auto record = New<ServerData_TimeAttackInfo>();
    record->timeAttackState = {Stage(kPlayed, {_corvin, _aurel}, {_armour}), Stage(kFresh, {}, {})};
    Me()->ParsingTimeAttackInfo(record);
  }

  // Fighters are given by id and looked up among the player's characters, so they must have been
  // given before; used equipment stays a list of ids.
  static Ptr<ServerData_TimeAttackState> Stage(std::string tid, std::vector<int64_t> fighters,
                                               std::vector<int64_t> usedEquipment) {
    const auto stage = New<ServerData_TimeAttackState>();
    stage->timeAttackTid = std::move(tid);
    for (const int64_t id : fighters) stage->characters.push_back(Character(id));
    for (const int64_t id : usedEquipment) stage->usedEquipUids.push_back(id);
    return stage;
  }

  static constexpr const char* kPlayed = "TimeAttack_Played";
  static constexpr const char* kFresh = "TimeAttack_Fresh";
  const int64_t _ivan = Me()->HeadCharacter()->uniqueID;
  const int64_t _jessica = GiveCharacter("PC_019_Jessica");
  const int64_t _corvin = GiveCharacter("PC_005_Corvin");
  const int64_t _aurel = GiveCharacter("PC_008_Aurel");
  const int64_t _armour = GiveEquipment("Equip_Armor_SSR");
};

TEST_F(SquadViews, ACardMarksTheEquipmentThatAnotherStageUsedForTheStageItWasJustGiven) {
  const Ref<SceneObject> root = Spawn(R"(<Template as='Canvas'>
      <UIList_CharCard_TimeAttack m_exceptionList="M0;M1;M2;M3;M4;M5"/>
      <Repeat count="6"><Object name="M${i}"/></Repeat></Template>)");
  const Ref<UIList_CharCard_TimeAttack> card = root->GetComponent<UIList_CharCard_TimeAttack>();
  // The marks stand in the card's list in the order of the slot numbers, so the number of a slot
  // also names its mark.
  const Ref<SceneObject> armourMark = root->FindDescendant("M" + std::to_string(int{eActorEquipSlot::ARMOR}));

  // Each stage is drawn once, right after the other: the marks have to follow the stage given, not the last one.
  const std::tuple<const char*, bool> cases[] = {{kPlayed, false}, {kFresh, true}, {kPlayed, false}, {"", true}};
  // The armour was used in the played stage. Shown for that very stage it is no conflict and stays
  // unmarked; shown for the fresh stage it is already spent elsewhere and gets the mark.
  for (const auto& [stage, marked] : cases) {
    // Ivan himself fought in neither stage, so a mark can only come from the armour he wears.
    card->Init(Character(_ivan), stage, {}, true);
    EXPECT_EQ(armourMark->IsActiveSelf(), marked) << stage;
    // Slots whose equipment no stage has used must stay unmarked in every case.
    for (const char* other : {"M0", "M2", "M5"}) EXPECT_FALSE(root->FindDescendant(other)->IsActiveSelf()) << stage;
  }
}

TEST_F(SquadViews, TheSynergyShownIsTheOneOfTheStagesSquadNotOfTheRegularSquad) {
  const Ptr<UserSquadState> regular = Me()->CurrentSquardState();
  ASSERT_TRUE(regular);
  // Ivan and Jessica meet a synergy of their own, as the regular view's test shows. A view that
  // wrongly read this squad would therefore show a skill for the fresh stage instead of nothing.
  regular->actors = {Character(_ivan), Character(_jessica), nullptr};
  const Ref<SceneObject> root = Spawn(R"(<Template as='Canvas'>
      <UIElement_SquadView_TimeAttack/>
      <Use template="Slots/Skill" name="Synergy" bind="_leaderSkills">
        <Object name="Active" bind="_leaderSkillActivatedMark"/>
      </Use></Template>)");
  const Ref<UIElement_SquadView_TimeAttack> view = root->GetComponent<UIElement_SquadView_TimeAttack>();
  const auto synergyShown = [&] {
    // A slot without a synergy holds no skill; turning that into a word keeps the comparison
    // readable and avoids reading a null.
    const auto shown = root->FindDescendant("Synergy")->GetComponent<UIList_Slot_Skill>()->RawSkill();
    return shown ? shown->nameLocale : std::string("nothing");
  };

  // Init receives the rule but no stage, so the stage has to be set first. The second half repeats
  // the three calls in the same order on the same view, which shows that the first stage's synergy
  // does not linger.
  view->SetCurrentTimeAttackTid(kPlayed);
  view->Clear();
  view->Init(eGameRuleType::TimeAttack, {});
  EXPECT_EQ(synergyShown(), "Synergy_OldRivals_Name");
  EXPECT_TRUE(root->FindDescendant("Active")->IsActiveSelf());

  // A stage nobody has played yet starts with an empty squad, which meets no synergy, whatever the regular squad is.
  view->SetCurrentTimeAttackTid(kFresh);
  view->Clear();
  view->Init(eGameRuleType::TimeAttack, {});
  EXPECT_EQ(synergyShown(), "nothing");
  EXPECT_FALSE(root->FindDescendant("Active")->IsActiveSelf());
}

TEST_F(SquadViews, TheRegularSquadAddsUpItsMembersAndMarksItsSynergyOnlyOnceItKnowsTheRule) {
  // The gap is in the middle on purpose: cards and tids have to keep their places instead of
  // closing up. The squad must be set before the template is spawned, since the first checks run
  // without any Init.
  Me()->CurrentSquardState()->actors = {Character(_ivan), nullptr, Character(_jessica)};
  const Ref<SceneObject> root = Spawn(R"(<Template as='Canvas'>
      <UIElement_SquadView _teamAttackPower="Power"/>
      <Repeat count="3"><Use template="Squad/Card" name="Card${i}" bind="_charCards"/></Repeat>
      <Text name="Power"/>
      <Use template="Slots/Skill" name="Synergy" bind="_leaderSkills">
        <Object name="Active" bind="_leaderSkillActivatedMark"/>
      </Use></Template>)");
  const Ref<UIElement_SquadView> view = root->GetComponent<UIElement_SquadView>();

  EXPECT_TRUE(root->FindDescendant("Card1/Nobody")->IsActiveSelf());
  EXPECT_FALSE(root->FindDescendant("Card0/Nobody")->IsActiveSelf());
  // The empty place adds nothing, so the total is the sum of two members, shown with grouped
  // digits and no decimals.
  const int power = Character(_ivan)->GetAttackPower(Me().Get()) + Character(_jessica)->GetAttackPower(Me().Get());
  EXPECT_EQ(root->FindDescendant("Power")->GetComponent<Text>()->GetText(), Format("{0:N0}", power));
  const std::vector<std::string> tids = view->GetEquipedCharTids();
  ASSERT_EQ(tids.size(), 3u);
  EXPECT_EQ(tids[0], "PC_001_Ivan");
  EXPECT_EQ(tids[2], "PC_019_Jessica");
  // An empty place still yields an entry, so that indices match places. Its text is not empty, yet
  // it equals no acquired character's tid, so a search among those cannot hit it by mistake.
  EXPECT_NE(tids[1], "");
  EXPECT_EQ(std::ranges::count(UIElement_SquadView::GetAcquiredCharTids(), tids[1]), 0);

  // The synergy is met from the start, but whether it counts depends on the rule.
  EXPECT_TRUE(root->FindDescendant("Synergy")->GetComponent<UIList_Slot_Skill>()->RawSkill());
  EXPECT_FALSE(root->FindDescendant("Active")->IsActiveSelf());
  view->Init(eGameRuleType::Scenario, {});
  EXPECT_TRUE(root->FindDescendant("Active")->IsActiveSelf());
}

}  // namespace
