/*
 * Plays through the character growth screens: feeding, limit break, transcending, reinforcing,
 * gene transfer, the detail card and the rarity effects. A test gives the server's player what it
 * needs, fills the screen from the client's character and then reads or presses the screen's
 * parts. A change made on the server shows on an open screen only after it is filled again, and a
 * request needs a settle before its result is read. Tests that press a button twice check that the
 * second press costs nothing more.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/records/ServerData_Actor_Client.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/game/WealthyScreenTest.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/screens/character/UIPopup_Character.h"
#include "ui/screens/character/UIPopup_CharacterAwake.h"
#include "ui/screens/character/UIPopup_CharacterInfo.h"
#include "ui/screens/character/UIPopup_CharacterLevelupRenewal.h"
#include "ui/screens/character/UIPopup_CharacterReinforce.h"
#include "ui/screens/character/UIPopup_DNATransition.h"
#include "ui/screens/character/UIPopup_DNATransitionView.h"
#include "ui/screens/character/UIPopup_Effect_CharLvUp.h"
#include "ui/screens/character/UIPopup_Limit.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/widgets/character/UIList_LimitStep.h"

namespace {

using Env = GameTable_EnvVars;
using Qv::QvUIManager;

/// The collection, detail and growth screens from their templates, against the real server and tables.
class CharacterGrowth : public WealthyScreenTest {
 protected:
  // Reads what the four material cards hold at this moment. The result is a copy, so a test can
  // compare it with the cards after a later selection.
  static std::vector<CharLevelupItemInfo> Picks(Ref<UIPopup_CharacterLevelupRenewal> screen) {
    std::vector<CharLevelupItemInfo> picks;
    for (int i = 0; i < 4; ++i) {
      picks.push_back(Part(screen, Format("Material{0}", i))->GetComponent<UIList_Slot_Item_CharLevelup>()->ItemInfo());
    }
    return picks;
  }
};

TEST_F(CharacterGrowth, AutomaticSelectionStopsOnTheUnitThatReachesTheCapAndTheFeedIsStored) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 50, 4);
  const auto screen = Open<UIPopup_CharacterLevelupRenewal>();
  screen->Init(Character(id), {});
  // Frames have to pass before the button is read, as its state is kept up to date over time.
  Step(30);
  // Nothing picked costs nothing, and the button stays shut whatever the server would say.
  EXPECT_EQ(screen->SelectedCost(), 0);
  EXPECT_FALSE(Usable(screen, "LevelUp"));

  screen->OnClick_AutoSelect();
  const std::vector<CharLevelupItemInfo> picked = Picks(screen);
  const int max = Character(id)->GetMaxLevel();
  const uint32_t exp = Character(id)->exp;
  // The experience owned and the experience picked must together be enough for the highest level.
  EXPECT_EQ(Env::GetLevelByExp(exp + screen->SelectedExp(), max), max);
  EXPECT_TRUE(screen->CheckAutoSelect());
  // The cheapest first, and nothing of a card past the one whose last unit reached the cap.
  const auto last =
      std::ranges::find_if(picked.rbegin(), picked.rend(), [](const auto& card) { return card.nowSelectedCount > 0; });
  // The search runs from the back, so it finds the last card with anything picked. Reaching the
  // end would mean that nothing was picked at all, and the lines below would have no card to look
  // at.
  ASSERT_NE(last, picked.rend());
  const auto list = screen->GetSeletedMaterialList();
  ASSERT_FALSE(list.empty());
  // Cards without a pick must not reach the request as stacks of zero.
  for (const auto& stack : list) EXPECT_GT(stack->stackCount, 0) << stack->itemTid;
  // Turns the reverse iterator back into a card's number: for the card at index 1 the distance to
  // rend() is 2, and less one that is 1.
  const auto lastCard =
      Part(screen, Format("Material{0}", picked.rend() - last - 1))->GetComponent<UIList_Slot_Item_CharLevelup>();
  const auto value = lastCard->CurItemData().As<GameItemData_Material>()->value;
  // With one unit of the last card taken away the level falls short of the cap, so no unit was
  // picked in excess.
  EXPECT_LT(Env::GetLevelByExp(exp + screen->SelectedExp() - value, max), max);

  // Asked again without a change, it keeps what it picked.
  screen->OnClick_AutoSelect();
  EXPECT_EQ(Picks(screen)[0].nowSelectedCount, picked[0].nowSelectedCount);
  EXPECT_TRUE(Usable(screen, "LevelUp"));

  // Both are read before the request, since afterwards neither the old balance nor the picked cost
  // can be read any more.
  const int64_t silver = Silver();
  const int64_t cost = screen->SelectedCost();
  screen->OnClickRequestLevelUp();
  // The second press comes before the first has been answered. The balance below must fall by one
  // cost and not by two.
  screen->OnClickRequestLevelUp();
  Settle();
  EXPECT_EQ(Character(id)->GetCurLevel(), max);
  EXPECT_EQ(Silver(), silver - cost);
  // At the cap the screen has nothing left to do.
  Step(30);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_CharacterLevelupRenewal>());
  ExpectSameAsFreshLogin();
}

TEST_F(CharacterGrowth, AutomaticSelectionWithoutTheSilverForOneUnitPicksNothing) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 10);
  // One silver is less than any single unit costs, so even the first pick must be refused.
  Arrange([](Server::Player& player) { player.state.moneyData->SetState(eMoneyType::DEFAULT, 1); });
  const auto screen = Open<UIPopup_CharacterLevelupRenewal>();
  screen->Init(Character(id), {});
  screen->OnClick_AutoSelect();
  for (const auto& card : Picks(screen)) EXPECT_EQ(card.nowSelectedCount, 0);
  EXPECT_EQ(screen->SelectedExp(), 0u);
  EXPECT_FALSE(Usable(screen, "LevelUp"));
}

TEST_F(CharacterGrowth, TheFeedPreviewSaysWhatTheResultThenShows) {
  // Worn gear and a symbol add shares of the stats, which the growth of a level alone does not give.
  const int64_t id = GiveCharacter("PC_001_Ivan", 20, 4);
  const int64_t blade = GiveEquipment("Equip_Weapon_SR");
  const int64_t symbol = GiveRune("Rune_Might_1");
  // Wearing is written down on both sides: the character's slot holds the item's id and the item
  // holds its owner's id. Both are set, for the weapon as for the symbol.
  Arrange([&](Server::Player& player) {
    player.state.FindActorState(id)->equipment.at(eActorEquipSlot::WEAPON) = blade;
    player.state.FindEquipmentItemState(blade)->ownerUniqueID = id;
    player.state.FindActorState(id)->rune.at(0) = symbol;
    player.state.FindRuneItemState(symbol)->ownerUniqueID = id;
  });
  const auto screen = Open<UIPopup_CharacterLevelupRenewal>();
  screen->Init(Character(id), {});
  Step(2);

  // Units one by one until the feed crosses a level and lands past the middle of a percent, where rounding and
  // cutting part.
  const int max = Character(id)->GetMaxLevel();
  // The experience before the feed; the lambda below adds the picked amount to it, as the
  // character itself does not change until the request.
  const uint32_t before = Character(id)->exp;
  const auto card = Part(screen, "Material0")->GetComponent<UIList_Slot_Item_CharLevelup>();
  // True once the level has risen and the share of the new level has a fraction of at least one
  // half. With bounds of 1000 and 1200, an experience of 1111 is 55.5 percent: rounding says 56
  // and cutting says 55, so a preview and a result that treat it differently would show it.
  const auto past = [&] {
    const uint32_t exp = before + screen->SelectedExp();
    const int level = Env::GetLevelByExp(exp, max);
    const uint32_t low = Env::GetReqExpByLevel(level - 1), high = Env::GetReqExpByLevel(level);
    const double percent = 100.0 * (exp - low) / (high - low);
    return level > Env::GetLevelByExp(before, max) && percent - std::floor(percent) >= 0.5;
  };
  // Two hundred units at most, so a table in which no such point is reached fails the next line
  // and does not loop forever.
  for (int i = 0; i < 200 && !past(); ++i) card->MatSelect();
  ASSERT_TRUE(past());
  Step(60);
  const auto textIn = [](Ref<SceneObject> row, std::string_view name) {
    return row->FindDescendant(name)->GetComponent<Text>()->GetText();
  };
  // The character's card has an "Exp" of its own; the prediction sits beside the maximum-level mark.
  const std::string share = textIn(Part(screen, "ExpMax")->Parent(), "Exp");
  // The predictions are stored as text now, because the request changes the character they were
  // made from.
  std::vector<std::string> previewed;
  for (int i = 0; i < 3; ++i) previewed.push_back(textIn(Part(screen, Format("Stat{0}", i)), "Next"));

  screen->OnClickRequestLevelUp();
  Settle();
  const auto result = QvUIManager::GetUIPopup<UIPopup_Effect_CharLvUp>();
  ASSERT_TRUE(result);
  Step(300);
  const std::string shown = TextOf(result, "ExpCount");
  // Only the part from the opening bracket on is compared, as the text before it may differ
  // between the two screens. A text without a bracket makes substr throw, which fails the test
  // too.
  EXPECT_EQ(share.substr(share.find('(')), shown.substr(shown.find('(')));
  // The preview lists the stats that grow with the level, in the order in which the result lists them.
  const char* rows[] = {"StatHP", "StatATK", "StatDEF"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(previewed[i], textIn(Part(result, rows[i]), "Value")) << rows[i];
}

TEST_F(CharacterGrowth, TheArrowsWrapAtBothEndsAndPassExperienceOnlyCharacters) {
  for (const char* tid : {"PC_001_Ivan", "PC_002_Seora", "PC_003_Bram"}) GiveCharacter(tid, 5);
  // The player's list is sorted with the option's own sorting, which is the order the arrows are
  // expected to follow.
  std::vector<Ptr<ServerData_Actor_Client>> ordered = Me()->CharacterList();
  OptionManager::State()->SortItemByOption(ordered);
  ASSERT_GE(ordered.size(), 3u);
  const auto screen = Open<UIPopup_CharacterInfo>();
  // The screen is filled with the last character, so a step forward has to come round to the
  // first.
  screen->Init(ordered.back(), false);
  EXPECT_TRUE(screen->StepTarget(+1)->Equals(ordered.front()));
  screen->Init(ordered.front(), false);
  EXPECT_TRUE(screen->StepTarget(-1)->Equals(ordered.back()));

  // One that only gives experience is passed by whichever way the player steps.
  const auto single = [&](size_t i) {
    // The flag sits on the row of a character id and so hides every copy of that character. Only
    // one owned a single time can be hidden without hiding a neighbour as well.
    return std::ranges::count(ordered, ordered[i]->charTid, &ServerData_Actor::charTid) == 1;
  };
  // Starts at 1 and stops before the last, so the chosen character has a neighbour on both sides.
  size_t middle = 1;
  while (middle + 1 < ordered.size() && !single(middle)) ++middle;
  // Fails if the search ran to the end without finding one. With five characters it tries 1, 2 and
  // 3, and stopping at 4 means none was fit.
  ASSERT_LT(middle + 1, ordered.size());
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(ordered[middle]->charTid);
  row->exclusiveOnlyExpProvide = true;
  screen->Init(ordered[middle - 1], false);
  EXPECT_TRUE(screen->StepTarget(+1)->Equals(ordered[middle + 1]));
  screen->Init(ordered[middle + 1], false);
  EXPECT_TRUE(screen->StepTarget(-1)->Equals(ordered[middle - 1]));
  // The row is part of the shared table, so the flag is taken off again for the tests that follow.
  row->exclusiveOnlyExpProvide = false;
}

TEST_F(CharacterGrowth, TheLimitScreenMarksReachedStepsAndOpensOnlyWithThePiecesOfTheNext) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 30, 4);
  const auto pieceTid = GameTable_Item::Instance()->FindCharacterPiece("PC_001_Ivan")->TId();
  // The pieces asked for by step 4, the one after the step the character is given below. The stack
  // starts one short of it.
  const int needed = GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(4);
  Arrange([&](Server::Player& player) {
    player.state.FindActorState(id)->limit = 3;
    player.state.GetItemState(pieceTid, true)->stackCount = needed - 1;
  });
  const auto screen = Open<UIPopup_Limit>();
  screen->Init(Character(id));
  // Step 3 is reached, so markers 0 to 3 are shown and 4 and 5 are not.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shows(screen, Format("Marker{0}", i)), i <= 3) << i;
  const Color done = Part(screen, "Marker0")->GetComponent<Image>()->GetColor();
  EXPECT_NE(done, Color::White());
  EXPECT_EQ(Part(screen, "Marker2")->GetComponent<Image>()->GetColor(), done);
  // The marker of the step reached last stays white, while those before it share another colour.
  EXPECT_EQ(Part(screen, "Marker3")->GetComponent<Image>()->GetColor(), Color::White());
  EXPECT_EQ(TextOf(screen, "Requirement/Count"), Format("{0} / {1}", needed - 1, needed));
  EXPECT_FALSE(Usable(screen, "LimitBreak"));

  // The one missing piece is added on the server, and filling the screen again lets the button
  // open.
  Arrange([&](Server::Player& player) { player.state.GetItemState(pieceTid, true)->stackCount = needed; });
  screen->Init(Character(id));
  ASSERT_TRUE(Usable(screen, "LimitBreak"));
  screen->OnClick_LimitBreak();
  screen->OnClick_LimitBreak();
  Settle();
  EXPECT_EQ(Character(id)->limit, 4);
  // All pieces of the step are gone and the limit rose by one, although the button was pressed
  // twice.
  EXPECT_EQ(CountOf(pieceTid), 0);
  EXPECT_TRUE(Shows(screen, "Marker4"));
}

TEST_F(CharacterGrowth, TheStepRowsUncoverTheNextStepAndBlinkOnIt) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 30, 4);
  Arrange([&](Server::Player& player) { player.state.FindActorState(id)->limit = 2; });
  const auto screen = Open<UIPopup_Limit>();
  screen->Init(Character(id));
  Step(2);
  const auto rows = Part(screen, "Steps")->GetComponentsInChildren<UIList_LimitStep>();
  ASSERT_GE(rows.size(), 4u);
  for (const Ref<UIList_LimitStep> row : rows) {
    // The character stands at step 2. Row 3 is therefore uncovered, marked as not applied and
    // selected; row 4 and those above are covered, and rows 1 and 2 count as applied.
    const int step = row->Step();
    EXPECT_EQ(row->Object()->FindDescendant("NotApplied")->IsActiveSelf(), step > 2) << step;
    EXPECT_EQ(row->Object()->FindDescendant("Cover")->IsActiveSelf(), step > 3) << step;
    EXPECT_EQ(row->Object()->FindDescendant("Selected")->IsActiveSelf(), step == 3) << step;
  }

  // The selection of the next step fades one way until it passes a bound, then the other.
  const auto selection = rows.at(2)->Object()->FindDescendant("Selected")->GetComponent<Image>();
  // One value a frame, taken over enough frames for the fade to go down and come back.
  std::vector<float> alphas;
  for (int frame = 0; frame < 80; ++frame) {
    Step();
    alphas.push_back(selection->GetColor().a);
  }
  const auto lowest = std::ranges::min_element(alphas);
  EXPECT_LT(*lowest, 0.1f);
  // The highest value is looked for only after the lowest one. A fade that went down and stayed
  // there would otherwise pass by its bright start.
  EXPECT_GT(*std::max_element(lowest, alphas.end()), 0.9f);
  for (const float alpha : alphas) EXPECT_TRUE(alpha > 0.05f && alpha <= 1) << alpha;
}

TEST_F(CharacterGrowth, TranscendingNeedsTheLimitStepOfItsLevelAndATopGradeCannotAwaken) {
  const int level = Env::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LEVEL);
  const int64_t id = GiveCharacter("PC_002_Seora", level, 0);
  const int top = Character(id)->GetMaxGrade();
  Arrange([&](Server::Player& player) {
    auto& actor = *player.state.FindActorState(id);
    actor.grade = top;
    actor.trans = 2;
    // One step below what the transcendence needs, so the limit is what the requirement text has
    // to name.
    actor.limit = Env::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LIMIT2) - 1;
  });
  const auto screen = Open<UIPopup_CharacterAwake>();
  screen->Init(Character(id), false, {});
  EXPECT_FALSE(Usable(screen, "Request"));
  EXPECT_EQ(TextOf(screen, "Requirement"),
            Format("Needs limit break step {0}", Env::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LIMIT2)));
  // The limit is met now, but the request still lacks the second copy of the character.
  Arrange([&](Server::Player& player) { ++player.state.FindActorState(id)->limit; });
  screen->Init(Character(id), false, {});
  EXPECT_FALSE(Usable(screen, "Request")) << "a copy goes along";
  // The copy is of the same character and at the top grade; it is picked in the selection popup
  // and accepted before the button may open.
  const int64_t copy = GiveCharacter("PC_002_Seora", 1, top);
  screen->Init(Character(id), false, {});
  screen->OnClickSelectCharacters();
  Step(30);
  const auto picker = QvUIManager::GetUIPopup<UIPopup_CharacterAwakeSelect>();
  ASSERT_TRUE(picker);
  picker->OnClickCard(Character(copy));
  picker->OnClickAccept();
  Step(30);
  EXPECT_TRUE(Usable(screen, "Request"));

  // Awakening a character already at its top grade closes the screen at once.
  screen->Init(Character(id), true, {});
  // The second argument switches from transcending to awakening, which has nothing left to offer
  // at the top grade.
  Step(30);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_CharacterAwake>());
}

TEST_F(CharacterGrowth, ReinforcingTwiceInARowSpendsForOneStepAndTheScreenShowsTheNext) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 30, 4);
  const auto screen = Open<UIPopup_CharacterReinforce>();
  screen->Init(Character(id));
  // Zero is written without a sign and every step above it with a plus.
  EXPECT_EQ(TextOf(screen, "Now"), "0");
  EXPECT_EQ(TextOf(screen, "Next"), "+1");
  ASSERT_TRUE(Usable(screen, "reinforceButton"));
  screen->OnClickReinforce();
  // Pressed again before the answer, the screen must still end at +1 and not at +2.
  screen->OnClickReinforce();
  Settle();
  EXPECT_EQ(Character(id)->reinforce, 1);
  EXPECT_EQ(TextOf(screen, "Now"), "+1");
  EXPECT_EQ(TextOf(screen, "Next"), "+2");
  ExpectSameAsFreshLogin();
}

TEST_F(CharacterGrowth, OnlyAnotherCopyWithTheGeneInThatSlotAtTheTransferLevelCanGiveIt) {
  // Makes a character on the server with one gene in the given slot and returns the id that the
  // server gave it, carried out of the lambda through the captured variable.
  const auto withGene = [&](const std::string& tid, int slot, int level) {
    int64_t id = kNoID;
    Arrange([&](Server::Player& player) {
      const auto actor = ServerData_Actor::Create(tid, 30, 4);
      actor->dnaState.at(slot)->tId = "Gene_Attack";
      actor->dnaState.at(slot)->level = static_cast<uint8_t>(level);
      id = player.AddCharacter(actor)->uniqueID;
    });
    return id;
  };
  const int least = Env::GetVarInt(eGameEnvVar::DNA_METASTASIS_AVAILABLE_LEVEL);
  // One of the characters below gets a level one less than this. From 0 that would be -1, which
  // the cast to eight bits turns into 255, a high level instead of one too low.
  ASSERT_GE(least, 1);
  const int64_t receiver = GiveCharacter("PC_001_Ivan", 30, 4);
  const int64_t giver = withGene("PC_001_Ivan", 0, least);
  // Each of these three breaks one condition alone: the first is a level short, the second has the
  // gene in another slot, and the third is another character.
  withGene("PC_001_Ivan", 0, least - 1);
  withGene("PC_001_Ivan", 1, least + 3);
  withGene("PC_002_Seora", 0, least + 3);

  const auto sources = UIPopup_DNATransition::Candidates(*Character(receiver), 0);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0]->uniqueID, giver);
  // Asked for the giver, the list is empty: it must not offer itself, and the receiver has no gene
  // to give.
  EXPECT_TRUE(UIPopup_DNATransition::Candidates(*Character(giver), 0).empty());

  // The receiver keeps four fifths of the giver's level, rounded down.
  const std::pair<int, int> kept[] = {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {10, 8}};
  // A gene of level 1 comes out at 0, since 4 / 5 is cut to nothing.
  for (const auto& [given, received] : kept) EXPECT_EQ(UIPopup_DNATransitionView::TransitionedLevel(given), received);
}

TEST_F(CharacterGrowth, TheDetailCardTellsTheTranscendenceSkillByItsValue) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 5);
  const auto screen = Open<UIPopup_CharacterInfo>();
  screen->Init(Character(id), false);
  Step(2);
  Part(screen, "TransSkill")->GetComponent<Button>()->Press();
  Step(2);
  // The topmost popup is taken and cast to the skill sheet, so the check below also fails if some
  // other popup lies on top.
  const Ref<UIPopup_SimpleInfo_Skill> sheet = QvUIManager::GetLastUIPopup(false).As<UIPopup_SimpleInfo_Skill>();
  ASSERT_TRUE(sheet);
  const std::string description = TextOf(sheet, "Description");
  // The placeholder has to be gone and a percentage must stand in the text, whatever its number.
  EXPECT_EQ(description.find("{0}"), std::string::npos) << description;
  EXPECT_NE(description.find('%'), std::string::npos) << description;
}

TEST_F(CharacterGrowth, TheDetailCardCoversEachEquipmentSlotUntilItsAccountLevel) {
  const int64_t id = GiveCharacter("PC_001_Ivan", 5);
  const std::pair<const char*, eGameEnvVar::e> slots[] = {
      {"EquipCell3", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON},
      {"EquipCell4", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES},
      {"EquipCell5", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC},
  };
  for (const auto& [cell, level] : slots) {
    const int opens = Env::GetVarInt(level);
    // Each slot is tried one level below its opening and exactly at it, the two levels between
    // which the cover has to vanish.
    for (const int reached : {opens - 1, opens}) {
      ReachAccountLevel(reached);
      const auto screen = Open<UIPopup_CharacterInfo>();
      screen->Init(Character(id), false);
      Step(2);
      // Looked up inside the cell, because the other cells can have a cover of the same name.
      const Ref<SceneObject> cover = Part(screen, cell)->FindDescendant("Locked");
      ASSERT_TRUE(cover) << cell;
      EXPECT_EQ(cover->IsActiveInHierarchy(), reached < opens) << cell << " at account level " << reached;
    }
  }
}

TEST_F(CharacterGrowth, DecomposingOpensAtItsAccountLevelAndNotOneBefore) {
  const int opens = Env::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);
  ReachAccountLevel(opens - 1);
  auto screen = Open<UIPopup_Character>();
  Step(2);
  EXPECT_FALSE(Usable(screen, "Decompose"));
  EXPECT_TRUE(Shows(screen, "DecomposeLocked"));
  // Selling is not bound to this level, so it must stay usable while decomposing is shut.
  EXPECT_TRUE(Usable(screen, "Sell"));

  ReachAccountLevel(opens);
  // The screen is opened anew after the level has changed, so it is built with the new level.
  screen = Open<UIPopup_Character>();
  Step(2);
  EXPECT_TRUE(Usable(screen, "Decompose"));
  EXPECT_FALSE(Shows(screen, "DecomposeLocked"));
}

TEST_F(CharacterGrowth, SparklesKeepOnlyTheStrongestFlag) {
  const auto holder = Qv::Utils::Instantiate("Widgets/RarityBackdrop", false);
  const auto sparkles = holder->AddComponent<IconParticlePlayer>();
  // With all three flags set, stopping wins over playing all, and playing all wins over playing in
  // turn. The weaker flags are cleared and not kept for later.
  sparkles->SetFlags(true, true, true);
  // Called directly, so the flags take effect here without a frame being stepped.
  sparkles->CheckPlayState();
  EXPECT_EQ(sparkles->CurPlayState(), IconParticlePlayer::eIconParticleState::ALL_STOP);
  EXPECT_FALSE(sparkles->AllPlayFlag());
  EXPECT_FALSE(sparkles->InOrderPlayFlag());
  sparkles->SetFlags(false, true, true);
  sparkles->CheckPlayState();
  EXPECT_EQ(sparkles->CurPlayState(), IconParticlePlayer::eIconParticleState::ALL_PLAY);
  EXPECT_FALSE(sparkles->InOrderPlayFlag());

  // A backdrop shows exactly the one of its rarity, and none once switched off.
  const auto backdrop = holder->GetComponent<BackgroundRarity>();
  backdrop->SetBG(2);
  // Value 2 stands for the SR backdrop. Asking for 7 finds no backdrop, and that has to be a plain
  // null result.
  EXPECT_TRUE(holder->FindDescendant("BackdropSR")->IsActiveSelf());
  EXPECT_FALSE(holder->FindDescendant("BackdropN")->IsActiveSelf());
  EXPECT_TRUE(backdrop->GetBG(3));
  EXPECT_FALSE(backdrop->GetBG(7));
  backdrop->BackgroundOFF();
  EXPECT_FALSE(holder->FindDescendant("BackdropSR")->IsActiveSelf());
}

TEST_F(CharacterGrowth, SparklesInTurnPlayEachForThreeSecondsUntilAnotherModeTakesOver) {
  // Two looping sparkles that do not start by themselves, so any emission seen below was started
  // by the player component.
  const Ref<SceneObject> holder = Spawn(R"(<Template><IconParticlePlayer/>
      <Repeat count="2"><Panel name="Sparkle${i}" bind="m_iconParticle">
        <ParticleSystem loop="true" duration="1" playOnEnable="false"/>
      </Panel></Repeat></Template>)");
  const auto sparkles = holder->GetComponent<IconParticlePlayer>();
  // Reads both sparkles at once, so a check also shows that the other one is silent.
  const auto emitting = [&] {
    std::vector<bool> on;
    for (int i = 0; i < 2; ++i) {
      on.push_back(holder->FindDescendant(Format("Sparkle{0}", i))->GetComponent<ParticleSystem>()->IsEmitting());
    }
    return on;
  };
  sparkles->SetFlags(false, false, true);
  Step(3);
  EXPECT_EQ(emitting(), (std::vector<bool>{true, false}));
  StepFor(3);
  EXPECT_EQ(emitting(), (std::vector<bool>{false, true}));
  // After the second sparkle the turn wraps round to the first.
  StepFor(3);
  EXPECT_EQ(emitting(), (std::vector<bool>{true, false}));

  // Playing all ends the turns at once: none of the sparkles is stopped by them later.
  sparkles->SetFlags(false, true, false);
  Step();
  EXPECT_EQ(emitting(), (std::vector<bool>{true, true}));
  // Seven seconds are longer than two turns, so a turn still running from before would have
  // stopped a sparkle by now.
  StepFor(7);
  EXPECT_EQ(emitting(), (std::vector<bool>{true, true}));
  sparkles->SetFlags(true, false, false);
  Step();
  EXPECT_EQ(emitting(), (std::vector<bool>{false, false}));
}

}  // namespace
