/*
 * Checks the parts that battles of different modes share, such as combos, multiple kills, dodges
 * and the gold box, along with lobby music and raid rooms. The battle tests open a level on open
 * ground, raise combat events or kill enemies, and read the statistics that the running rule
 * gathers. The other tests drive a manager directly and ask it for its state. Thresholds and time
 * limits are mostly read from the table of variables, so the tests follow when those values
 * change.
 */
#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/LobbyBGMManager.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/modes/raid/RaidRoom.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "services/rooms/RoomClient.h"
#include "startup/OptionManager.h"
#include "support/game/BattleTest.h"

using Vars = GameTable_EnvVars;

namespace {

using GameRuleTest = BattleTest;

// Missions are stored under the name of the enum value. A mission that was not reported gives 0,
// the same as one reported with a count of 0.
int Reported(const CombatMissionData& data, eMissionIngameData::e type) {
  for (const auto& progress : data.questProgress) {
    if (progress->id == Enums::ToString(type)) return progress->count;
  }
  return 0;
}

TEST_F(GameRuleTest, ACombosBuffComesOnceAndTheLastComboIsReported) {
  StartOnOpenGround();
  const Ref<GameActor> enemy = SpawnEnemy({15, 0, 15});
  const auto hit = [&](float damage) { EventManager::CombatTrigger.onActorDamaged(enemy, Player(), damage, false); };
  const auto buffCount = [] { return Player()->ActorDatas()->GetAllAppliedAbilParams().size(); };
  const int hitsForBuff = Vars::GetVarInt(eGameEnvVar::GAME_COMBO_BUFF_REQCOUNT);

  const size_t buffsBefore = buffCount();
  // The loop stops one hit short. If the buff needs 10 hits, nine must change nothing and the
  // tenth brings it.
  for (int count = 1; count < hitsForBuff; ++count) hit(1);
  EXPECT_EQ(buffCount(), buffsBefore);
  hit(1);
  EXPECT_GT(buffCount(), buffsBefore);

  // Waiting just past the chain time ends the first combo, so the next two hits begin a new one.
  Play(Vars::GetVarFloat(eGameEnvVar::GAME_COMBO_CHAINTIME) + 0.1f);
  EXPECT_EQ(Rule()->statistics_MaxCombo, hitsForBuff);
  hit(400);
  hit(100);
  const CombatMissionData data = Rule()->IncludeCombatMissionData(false);
  // Only the second combo counts, 400 + 100. Had the first been added, its hits of 1 damage would
  // show up on top of the 500.
  EXPECT_EQ(Reported(data, eMissionIngameData::MISSION_COMBO_DAMAGE_COUNT), 500);
  EXPECT_EQ(data.questProgress.size(), 1u);
  EXPECT_EQ(data.comboReward, 1);
  EXPECT_THAT(data.log, testing::HasSubstr(R"(, "PC_001_Ivan":{"MaxDmgRecieved":"0", "SkillUseCount":"0"}})"));
}

TEST_F(GameRuleTest, OnlyQuickKillsMakeAMultiKillWhichTheFirstStageKeepsQuiet) {
  StartOnOpenGround();
  int announced = 0;
  EventManager::CombatTrigger.onMultiKillEvent.Add(World().Get(), [&] { ++announced; });
  const int kills = Vars::GetVarInt(eGameEnvVar::GAME_MULTIHIT_HITCOUNT);
  std::vector<Ref<GameActor>> enemies;
  // If a multiple kill needs 3, there are five enemies: two die, a pause breaks the chain, and the
  // other three die in quick succession.
  for (int i = 0; i < 2 * kills - 1; ++i) enemies.push_back(SpawnEnemy({15, 0, 2.0f * i}));

  for (int i = 0; i < 2 * kills - 1; ++i) {
    if (i == kills - 1) Play(Vars::GetVarFloat(eGameEnvVar::GAME_MULTIHIT_MAXTIME) + 0.1f);
    // Checked before each kill, so the count has to stay 0 until the very last one completes the
    // chain.
    EXPECT_EQ(Rule()->statistics_MultiCount, 0);
    Kill(enemies[i], Player());
  }
  EXPECT_EQ(Rule()->statistics_MultiCount, 1);
  // The first kill of a chain is not counted as a hit, so a chain of 3 gives 2.
  EXPECT_EQ(Rule()->statistics_MaxMultiHit, kills - 1);
  EXPECT_EQ(Rule()->statistics_KillCount, 2 * kills - 1);
  EXPECT_EQ(announced, 0);
}

TEST_F(GameRuleTest, DashingOutOfAMarkedBlowIsADodge) {
  StartOnOpenGround();
  Player()->SetAIEnabled(false);
  Player()->SetIsEssential(true);
  int dodges = 0;
  EventManager::CombatTrigger.onDodgeSuccessed.Add(World().Get(), [&] { ++dodges; });
  const Ref<GameActor> enemy = SpawnEnemy({0, 0, 2}, "ENPC_007_Scrapper", true);

  Ref<GameActor> caster;
  // A time left above 0 means that a blow is marked where the player stands; the call also fills
  // in who casts it. Once the player has moved away it gives -1.
  ASSERT_TRUE(PlayUntil([&] { return Rule()->GetSkillCastShortestTimeLeft(Player(), caster) > 0; }, 60));
  EXPECT_EQ(caster, enemy);
  Player()->SetPosition({-18, 0, -18});
  EXPECT_EQ(Rule()->GetSkillCastShortestTimeLeft(Player(), caster), -1);
  const auto keepDashing = [&] {
    Player()->ActorDatas()->ClearAllAbilParam();
    Player()->ActorDatas()->ApplyAbilParam(Player(), "Dash", eBuffType::Max, true, nullptr,
                                           {.param = eAbilParameter::INVINCIBLE}, 2, -1, false);
    // Returning false keeps PlayUntil going for its full 3 seconds, with the dash renewed at each
    // check. The blow must still count as one dodge and not as one per renewal.
    return false;
  };
  PlayUntil(keepDashing, 3);
  EXPECT_EQ(dodges, 1);
}

TEST_F(GameRuleTest, TheServersRollPicksTheGoldBoxThatHoldsTheDrop) {
  StartOnOpenGround();
  std::vector<Ref<GameActor_ENPC>> boxes;
  for (int i = 0; i < 3; ++i) boxes.push_back(SpawnEnemy({15, 0, 3.0f * i}, "ENPC_201_Crate"));
  const Ptr<SubStageTableData> stage = Rule()->GetSubStageData();
  stage->firstPlayStageDropInfo.FirstPlay_boxRewardRate = 30;
  // The ordinary rate is 0, so a box that is picked here can come only from the rate for the first
  // play.
  stage->dropGoldAndEquipInfo.boxRewardRate = 0;

  // A roll up to and including the rate of 30 picks a box by its remainder over the three boxes: 7
  // gives 1 and 30 gives 0. With 31 the roll is above the rate, and negative rolls pick none.
  const std::pair<int, int> holderOfRoll[] = {{7, 1}, {30, 0}, {31, -1}, {-1, -1}, {-5, -1}};
  for (const auto& [roll, holder] : holderOfRoll) {
    const auto signature = New<ServerData_Sig>();
    signature->sig1 = roll;
    Me()->SetSig(signature);
    // The world keeps the chosen box, so it is cleared to stop one roll's result from standing in
    // for the next.
    World()->SetEquipDropBox(nullptr);
    ItemDropManager drops;
    drops.SetEquipDropBox(stage);
    EXPECT_EQ(World()->EquipDropBox(), holder < 0 ? nullptr : boxes[holder]) << roll;
  }
}

TEST_F(GameRuleTest, AParameterFindsItsRoundOnlyWhenItIsComplete) {
  const Ptr<SubStageTableData> stage = GameTable_Stage::Instance()->RaidModeStages().back();
  GameRuleParameter_Raid raid;
  raid.stageTid = stage->tid;
  // The stage alone is not enough for a raid: without the raid's own id the index stays -1.
  EXPECT_EQ(raid.GetSubStageIndex(), -1);
  raid.raidTid = "Raid";
  EXPECT_EQ(raid.GetSubStageIndex(), stage->roundIndex);
  EXPECT_EQ(GameRuleParameter_HuntMode().GetSubStageIndex(), -1);
}

TEST_F(GameRuleTest, ClosingAScreenBringsBackTheMusicBelowIt) {
  const auto music = Spawn(R"(<Template><LobbyBGMManager>
      <_bgmDatas _bgmType="Main" _bgmTid="BGM_Lobby"/><_bgmDatas _bgmType="Summon"/>
    </LobbyBGMManager></Template>)")
                         ->GetComponent<LobbyBGMManager>();
  const auto isPlaying = [] { return GameTable_BGM::Instance()->MusicIsPlayingNow(); };
  music->PlayBGM(eLobbyBGMType::Main);
  // Store has no entry in the list, so it is not pushed and the main music plays on. Summon has an
  // entry without a track, so it is pushed and brings silence. The first StopBGM takes Summon away
  // and the second takes Main, leaving nothing.
  music->PlayBGM(eLobbyBGMType::Store);
  EXPECT_TRUE(isPlaying());
  music->PlayBGM(eLobbyBGMType::Summon);
  EXPECT_FALSE(isPlaying());
  music->StopBGM();
  EXPECT_TRUE(isPlaying());
  music->StopBGM();
  EXPECT_FALSE(isPlaying()) << "a kind without music was pushed";

  music->SetChangable(false);
  music->PlayBGM(eLobbyBGMType::Main);
  EXPECT_FALSE(isPlaying());
}

TEST_F(GameRuleTest, RoomPropertiesReadBackAndAPeersRubbishReadsAsNothing) {
  NetworkPlayerManager::Init();
  NetworkPlayerManager::SetPlayer(RoomClient::Current().LocalPlayer());
  const auto mine = New<NetworkPlayerData>();
  mine->nickname = "이반";
  NetworkPlayerManager::SetProperties(
      {{CustomProp::IS_READY, true}, {CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(mine)}});
  EXPECT_TRUE(NetworkPlayerManager::GetProperty<bool>(CustomProp::IS_READY));
  EXPECT_EQ(NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA)->nickname, "이반");

  const auto peer = New<RoomPlayer>();
  peer->actorNumber = 2;
  NetworkPlayerManager::SetPlayer(peer);
  // The peer sends text where a bool belongs and bytes that do not form a valid record. Both have
  // to read as the empty value of their type, false and null.
  NetworkPlayerManager::UpdatePropertiesOnCache(peer, {{"rd", "yes"}, {"ud", RoomCustomValue{1, {'{', 0xff}}}});
  EXPECT_FALSE(NetworkPlayerManager::GetProperty<bool>(CustomProp::IS_READY, peer));
  EXPECT_FALSE(NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, peer));
}

TEST_F(GameRuleTest, ChannelsNeverShareARaidRoom) {
  OptionManager::State()->currentChannelID = "1";
  const std::string first = RaidRoom::RandomMatchVersion("Raid", "Stage");
  EXPECT_THAT(first, testing::MatchesRegex("httpQ3AQ2FQ2F[^%/:]*_1_RAID_Raid_Stage"));
  OptionManager::State()->currentChannelID = "2";
  // The raid and the stage are the same as before, so the channel's id alone has to make the
  // difference.
  EXPECT_NE(RaidRoom::RandomMatchVersion("Raid", "Stage"), first);
  EXPECT_THAT(RaidRoom::CodeOfName(RaidRoom::NewCustomName()), testing::MatchesRegex(" [0-9]{6}"));
}

}  // namespace
