/*
 * Plays a well-supplied account through the character growth calls: feeding, awakening,
 * transcendence, gene transfer and unlocking by pieces. Call runs a request method of the client's
 * FullUserData and hands back its result, while SendRaw puts a hand-built request before the
 * server without that method. Several tests first send requests that must be refused, then repeat
 * the call with proper material, and compare the account with a snapshot or a fresh login.
 * Characters are kept as ids and looked up again for each check, because a consumed one is
 * recognised by its lookup giving null.
 */
#include "net/calls/GrowthCalls.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

using GrowthCalls = WealthyPlayerTest;
using R = eServerResult;
using Ids = std::vector<int64_t>;
using Items = std::vector<Ptr<ServerData_Item>>;

// RequestCharUpgrade is overloaded, so its bare address could not be passed to the generic Call.
// The cast names the signature and thereby picks the overload that eats other characters, given by
// id.
constexpr auto kFeedCharacters =
    static_cast<void (FullUserData::*)(Ptr<ServerData_Actor>, const Ids&, FullUserData::ResultCallback)>(
        &FullUserData::RequestCharUpgrade);
// The same name again, but the overload that eats stacks of items.
constexpr auto kFeedItems =
    static_cast<void (FullUserData::*)(Ptr<ServerData_Actor>, const Items&, FullUserData::ResultCallback)>(
        &FullUserData::RequestCharUpgrade);

// The item is built from nothing and not taken from the account's bag, so the count may be
// negative or larger than what is owned. The refusal test below depends on that.
Items Stack(const std::string& tid, int64_t count) {
  const auto item = New<ServerData_Item>();
  item->itemTid = tid;
  item->stackCount = count;
  return {item};
}

TEST_F(GrowthCalls, FeedingItemsGivesTheirExperienceUpToTheTopLevel) {
  const int64_t ivan = Me()->HeadCharacter()->uniqueID;
  const int64_t silver = Silver();
  EXPECT_EQ(Call(kFeedItems, Character(ivan), Stack("Mat_Exp_1", 3)), R::OK_Success);
  // Three items for 600 experience make 200 apiece for a character that starts from zero.
  EXPECT_EQ(Character(ivan)->exp, 600u);
  EXPECT_EQ(CountOf("Mat_Exp_1"), kStack - 3);
  EXPECT_LT(Silver(), silver);
  ExpectSameAsFreshLogin();

  // Far more experience than the character can hold: it must stop exactly at the requirement of
  // its top level. After that even a single small item is refused with GameErr_MaxLevel.
  EXPECT_EQ(Call(kFeedItems, Character(ivan), Stack("Mat_Exp_4", 500)), R::OK_Success);
  EXPECT_EQ(Character(ivan)->exp, GameTable_EnvVars::GetReqExpByLevel(Character(ivan)->GetMaxLevel()));
  EXPECT_EQ(Call(kFeedItems, Character(ivan), Stack("Mat_Exp_1", 1)), R::GameErr_MaxLevel);
}

TEST_F(GrowthCalls, ACharacterThatOnlyServesAsExperienceNeverHeadsTheAccount) {
  const int64_t bram = GiveCharacter("PC_003_Bram");
  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid("PC_003_Bram");
  ASSERT_NE(row, nullptr);
  // The definition row is shared with the rest of the process, so the flag is set for one request
  // and put back before the outcome is checked. Left on, it would also spoil the second attempt
  // below, which must succeed with the same character and so shows that the flag alone caused the
  // refusal.
  row->exclusiveOnlyExpProvide = true;
  const auto request = New<ServerRequest_ChangeHeadChar>(Me()->LastUserData());
  request->actorUniqueID = bram;
  const bool refused = !SendRaw(request)->IsSuccess();
  row->exclusiveOnlyExpProvide = false;
  EXPECT_TRUE(refused) << "the server, not only the screen, refuses it";
  EXPECT_EQ(Call(&FullUserData::RequestHeadCharacter, Character(bram)), R::OK_Success);
  LogInAgain();
  EXPECT_EQ(Me()->HeadCharacter()->uniqueID, bram);
}

TEST_F(GrowthCalls, TheServerRefusesMaterialsThatCannotBe) {
  // A negative count, one more than the kStack pieces the account owns, and an item that is no
  // feeding material.
  const std::pair<const char*, int64_t> kCases[] = {{"Mat_Exp_1", -5}, {"Mat_Exp_1", kStack + 1}, {"Mat_RuneInk", 1}};
  const Json before = StateAsJson();
  for (const auto& [tid, count] : kCases) {
    const auto request = New<ServerRequest_ActorUpgradeRenewal>(Me()->LastUserData());
    request->actorUniqueID = Me()->HeadCharacter()->uniqueID;
    std::ranges::copy(Stack(tid, count), std::back_inserter(request->usedItemList));
    EXPECT_FALSE(SendRaw(request)->IsSuccess()) << tid << " x" << count;
  }
  // The raw requests went past the client's own bookkeeping, so the account is loaded anew before
  // it is compared with the snapshot.
  LogInAgain();
  EXPECT_EQ(StateAsJson(), before);
}

TEST_F(GrowthCalls, ACharacterThatIsFedIsGoneAndNeverItsOwnMaterial) {
  const int64_t ivan = Me()->HeadCharacter()->uniqueID;
  const int64_t bram = GiveCharacter("PC_003_Bram");
  // First the character as its own material, then the same material listed twice. Neither refusal
  // may use bram up, since the third call still needs him.
  EXPECT_NE(Call(kFeedCharacters, Character(bram), Ids{bram}), R::OK_Success);
  EXPECT_NE(Call(kFeedCharacters, Character(ivan), Ids{bram, bram}), R::OK_Success);
  EXPECT_EQ(Call(kFeedCharacters, Character(ivan), Ids{bram}), R::OK_Success);
  EXPECT_GT(Character(ivan)->exp, 0u);
  EXPECT_EQ(Character(bram), nullptr);
  ExpectSameAsFreshLogin();
}

TEST_F(GrowthCalls, TheLastAwakeningTakesAWardenOfTheSameGradeAlong) {
  // The last two arguments are level and grade. The fellow is deliberately a different character:
  // awakening asks for an equal grade, whereas transcendence further down insists on a copy.
  const int64_t rising = GiveCharacter("PC_002_Seora", 1, 5), fellow = GiveCharacter("PC_003_Bram", 1, 5);
  EXPECT_NE(Call(&FullUserData::RequestCharAwake, Character(rising), Ids{}), R::OK_Success);
  EXPECT_NE(Call(&FullUserData::RequestCharAwake, Character(rising), Ids{rising}), R::OK_Success);
  EXPECT_EQ(Character(rising)->grade, 5);
  EXPECT_EQ(Call(&FullUserData::RequestCharAwake, Character(rising), Ids{fellow}), R::OK_Success);
  EXPECT_EQ(Character(rising)->grade, 6);
  EXPECT_EQ(Character(fellow), nullptr);
  ExpectSameAsFreshLogin();
}

TEST_F(GrowthCalls, EveryLadderEndsAtItsCapAndEachStepCostsSomething) {
  // Training and genes open at account levels of their own, so the higher of the two opens both.
  ReachAccountLevel(std::max(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING),
                             GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA)));
  const int64_t id = GiveCharacter("PC_002_Seora", GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL));
  // Each entry tries one step and returns its result. The ladders run in this order on one and the
  // same character, so the copies handed to transcendence have the grade that awakening has
  // reached by then.
  const std::pair<const char*, std::function<R::e()>> kLadders[] = {
      {"awakening",
       [&] {
         // Tries without a fellow first. GameErr_NotEnoughMaterial means that this step wants one;
         // any other result, success included, is already the answer for this step.
         const R::e alone = Call(&FullUserData::RequestCharAwake, Character(id), Ids{});
         if (alone != R::GameErr_NotEnoughMaterial) return alone;
         // The last awakening takes a fellow of the rising character's grade along.
         return Call(&FullUserData::RequestCharAwake, Character(id),
                     Ids{GiveCharacter("PC_002_Seora", 1, Character(id)->grade)});
       }},
      {"reinforcing", [&] { return Call(&FullUserData::RequestCharReinforce, Character(id)); }},
      {"training", [&] { return Call(&FullUserData::RequestCharTraining, Character(id), 0); }},
      {"gene", [&] { return Call(&FullUserData::RequestCharDNAUpgrade, Character(id), 0); }},
      {"transcendence",
       [&] {
         // Each transcendence takes a copy of the character, at its grade, along.
         return Call(&FullUserData::RequestCharTrans, Character(id),
                     Ids{GiveCharacter("PC_002_Seora", 1, Character(id)->grade)});
       }},
  };
  // Keeps a ladder without an end from looping for good: it stops after 300 steps and then fails
  // the check that steps stayed below this number.
  constexpr int kLongerThanAny = 300;
  const int power = Character(id)->GetAttackPower(Me().Get());
  for (const auto& [name, climb] : kLadders) {
    SCOPED_TRACE(name);
    // Looks at money and items alone. The whole state differs after each step anyway, because the
    // character itself has changed, and would hide a step that was free.
    const auto wallet = [] {
      const Json state = StateAsJson();
      return Json::Array({state["moneyData"], state["itemData"]});
    };
    int steps = 0;
    R::e result{};
    // The bound is tested before climb runs, so result holds the outcome of the last attempt made.
    // The body runs after successful steps only, which leaves the refusal at the cap out of the
    // cost check, and the snapshot is renewed for each attempt.
    for (Json before = wallet(); steps < kLongerThanAny && (result = climb()) == R::OK_Success; before = wallet()) {
      ++steps;
      EXPECT_NE(wallet(), before);
    }
    EXPECT_GT(steps, 0) << result;
    EXPECT_LT(steps, kLongerThanAny);
    // The climb has to end with a refusal that the server names, not with an unknown network
    // error.
    EXPECT_NE(result, R::NetErr_Unknown);
    ExpectSameAsFreshLogin();
  }
  EXPECT_GT(Character(id)->GetAttackPower(Me().Get()), power);
  EXPECT_EQ(Call(&FullUserData::RequestCharTrainingReset, Character(id), 0), R::OK_Success);
  EXPECT_EQ(Character(id)->GetUsingTrainingPoint(), 0);
}

// The picker offers copies of the rising character at its grade that stand in no squad; the server believes none of
// that without looking.
TEST_F(GrowthCalls, ATranscendenceTakesOneCopyFromOutsideTheSquadsAndWaitsForItsLimitBreak) {
  const int top = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LEVEL);
  const int64_t rising = GiveCharacter("PC_002_Seora", top, 6);
  const int64_t copy = GiveCharacter("PC_002_Seora", 1, 6), lowerCopy = GiveCharacter("PC_002_Seora", 1, 5);
  const int64_t stranger = GiveCharacter("PC_005_Corvin", 1, 6), inSquad = GiveCharacter("PC_002_Seora", 1, 6);
  // Puts one copy into the first squad. It has the same character, level and grade as the valid
  // copy, so its place in the squad is the one thing that can get it refused.
  Arrange([&](Server::Player& player) { player.state.squadData.at(0)->characters.at(1) = inSquad; });
  constexpr int64_t kNobodys = 987'654'321;
  // Each list breaks the rule in its name. The valid copy appears in the last two, so a server
  // that consumed material before checking the whole list would show up in the comparison below.
  const std::pair<const char*, Ids> kRefused[] = {
      {"none", {}},
      {"itself", {rising}},
      {"another character", {stranger}},
      {"a lower grade", {lowerCopy}},
      {"a member of a squad", {inSquad}},
      {"nobody's", {kNobodys}},
      {"one copy twice", {copy, copy}},
      {"a copy and more", {copy, stranger}},
  };
  const Json before = StateAsJson();
  for (const auto& [name, fellows] : kRefused) {
    const auto request = New<ServerRequest_ActorTrans>(Me()->LastUserData());
    request->actorUniqueID = rising;
    request->material = fellows;
    EXPECT_FALSE(SendRaw(request)->IsSuccess()) << name;
  }
  LogInAgain();
  EXPECT_EQ(StateAsJson(), before);

  EXPECT_EQ(Call(&FullUserData::RequestCharTrans, Character(rising), Ids{copy}), R::OK_Success);
  EXPECT_EQ(Character(rising)->trans, 1);
  EXPECT_EQ(Character(copy), nullptr);
  EXPECT_NE(Character(inSquad), nullptr);
  ExpectSameAsFreshLogin();

  // The second needs the first limit break step.
  const int64_t next = GiveCharacter("PC_002_Seora", 1, 6);
  const auto request = New<ServerRequest_ActorTrans>(Me()->LastUserData());
  request->actorUniqueID = rising;
  request->material = Ids{next};
  EXPECT_FALSE(SendRaw(request)->IsSuccess());
  LogInAgain();
  EXPECT_EQ(Character(rising)->trans, 1);
  Arrange([&](Server::Player& player) {
    player.Character(rising)->limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LIMIT1);
  });
  EXPECT_EQ(Call(&FullUserData::RequestCharTrans, Character(rising), Ids{next}), R::OK_Success);
  EXPECT_EQ(Character(rising)->trans, 2);
}

// The transfer screen offers only the receiver's own copies, since a gene belongs to its character's group.
TEST_F(GrowthCalls, AGeneMovesOnlyBetweenCopiesOfOneCharacter) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA));
  const std::string ivan = Me()->HeadCharacter()->charTid;
  const int64_t receiver = GiveCharacter(ivan), copy = GiveCharacter(ivan), stranger = GiveCharacter("PC_003_Bram");
  constexpr uint8_t kGiven = 5;
  // Both donors get a gene from their own character's group at level 5. The gene is drawn at
  // random, so the test later compares ids and expects no particular one.
  Arrange([&](Server::Player& player) {
    for (const int64_t id : {copy, stranger}) {
      ServerData_DNA& gene = *player.Character(id)->dnaState.at(0);
      gene.tId = GameTable_DNA::Instance()->GetDNAGroup(player.Character(id)->charTid)->GetRandomDNA(0)->TId();
      gene.level = kGiven;
    }
  });
  const Json before = StateAsJson();
  EXPECT_EQ(Call(&FullUserData::RequestCharDNATransition, Character(receiver), Character(stranger), 0),
            R::GameErr_CantUseThatChar);
  EXPECT_EQ(StateAsJson(), before);

  EXPECT_EQ(Call(&FullUserData::RequestCharDNATransition, Character(receiver), Character(copy), 0), R::OK_Success);
  EXPECT_EQ(Character(receiver)->dnaState.at(0)->tId, Character(copy)->dnaState.at(0)->tId);
  // The receiver gets the donor's level times the table's factor, turned into a whole number. The
  // donor is not consumed: it keeps its gene, which drops back to level 1.
  EXPECT_EQ(Character(receiver)->dnaState.at(0)->level,
            Math::ToInt(GameTable_EnvVars::GetVarFloat(eGameEnvVar::DNA_METASTASIS_DOWN_LEVEL) * kGiven));
  EXPECT_EQ(Character(copy)->dnaState.at(0)->level, 1);
  ExpectSameAsFreshLogin();
}

TEST_F(GrowthCalls, PiecesUnlockACharacterOnceAndThenBreakItsLimit) {
  const int unlock = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHARPIECE_CHAR_UNLOCK_COST);
  const int firstBreak = GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(1);
  Arrange([&](Server::Player& player) {
    // Enough for two unlocks and one limit break, so the second unlock is not refused for lack of
    // pieces. With an unlock at 30 and a break at 10, say, 70 pieces fall to 40 and then to 30,
    // which is the one unlock still left at the end.
    player.state.GetItemState("Piece_Bram", true)->stackCount = 2 * unlock + firstBreak;
  });
  const auto reply = Call(&FullUserData::RequestCharacterPieceTrade, "PC_003_Bram");
  ASSERT_TRUE(reply->IsSuccess());
  const int64_t bram = reply->rewards->charData.at(0)->uniqueID;
  const auto again = Call(&FullUserData::RequestCharacterPieceTrade, "PC_003_Bram");
  // A refused trade may come back without any reply, so the pointer is tested before it is used.
  EXPECT_FALSE(again && again->IsSuccess());

  EXPECT_EQ(Call(&FullUserData::RequestCharLimitBreak, Character(bram)), R::OK_Success);
  EXPECT_EQ(Character(bram)->limit, 1);
  EXPECT_EQ(CountOf("Piece_Bram"), unlock);
  EXPECT_EQ(Call(&FullUserData::RequestHeadCharacter, Character(bram)), R::OK_Success);
  EXPECT_EQ(Me()->HeadCharacter()->uniqueID, bram);
  ExpectSameAsFreshLogin();
}

}  // namespace
