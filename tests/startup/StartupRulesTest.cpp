/*
 * Checks startup rules inside one process, from comparing versions, networks and download speeds
 * to dialogs at quitting and the settings file. The first tests pass plain values to functions and
 * compare the results; the later ones need a world or a logged-in guest from their fixture. The
 * settings tests share the OptionManager singleton and its OptionState: they change the state,
 * call SaveData, then read userinfo.dat as JSON or bring it back with LoadData. Code that compares
 * a reloaded state must therefore save first.
 */
#include "base/Random.h"
#include "battle/modes/GameRule.h"
#include "battle/modes/GameRuleSet.h"
#include "battle/modes/RuleManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "startup/OptionManager.h"
#include "startup/Scene_Lobby.h"
#include "startup/StartupDialogs.h"
#include "startup/gateway/GatewayServerProc.h"
#include "startup/login/GameLoginManager.h"
#include "startup/login/UIpopup_ChannelChoose.h"
#include "startup/patch/AssetBundleManager.h"
#include "startup/patch/BundleDownload.h"
#include "startup/platform/PlatformManager.h"
#include "startup/title/DownLoadDataFragment.h"
#include "support/game/ServerTest.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

/// An arena fight, which plays itself whatever the player chose.
class ArenaRule : public GameRule {
  COMPONENT(ArenaRule, GameRule)

  Ptr<GameRuleSet> RuleSet() const override { return GameRuleSet::DefaultRule(); }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Arena; }
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::ARENA; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return false; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }
};

DEFINE_COMPONENT(ArenaRule)

TEST(Gateway, VersionsCompareByTheirNumbersAndNotByHowManyThereAre) {
  const std::string own = Device::ApplicationVersion();
  // The result is the order of the game's own version against the argument, so a newer argument
  // gives -1. Missing parts count as zero: own + ".0" is equal, own + ".1" is newer.
  const std::pair<std::string, int> cases[] = {{own, 0}, {own + ".0", 0}, {own + ".1", -1}, {"99", -1}, {"0.0.0.9", 1}};
  for (const auto& [version, order] : cases) EXPECT_EQ(GatewayServerProc::CompareVersion(version), order) << version;
  // A part that is no number throws instead of counting as zero, so a malformed version cannot
  // pass for an old one.
  EXPECT_THROW(GatewayServerProc::CompareVersion("1.x"), DataError);
}

TEST(Gateway, TesterNetworksAreMaskedByBits) {
  // With 20 bits the upper four bits of the third byte still count: 113 is 0111 0001 in binary, so
  // its block runs from 112 to 127.
  for (const char* network : {"203.0.113.0/24", "203.0.112.0/20", "203.0.0.0/16", "203.0.113.7/32"})
    EXPECT_TRUE(GatewayServerProc::IsTester("203.0.113.7", network)) << network;
  for (const char* network : {"203.0.96.0/20", "203.0.113.6/32", "203.0.113.7", "203.0.113.7/33", "203.0.113.7/x",
                              "203.0.113/24", "203.0.369.7/16", ""})
    EXPECT_FALSE(GatewayServerProc::IsTester("203.0.113.7", network)) << network;
  EXPECT_FALSE(GatewayServerProc::IsTester("", "0.0.0.0/8"));
}

TEST(Bundles, OnlyPlainNamesAreFetchedAndOnlyKnownFamiliesOpened) {
  // The last name has no separator, yet it is refused: it belongs to the settings file, and a
  // bundle of that name must not replace the player's settings.
  for (const char* name : {"", "..", "a/b", "a\\b", "userinfo.dat"})
    EXPECT_FALSE(VersionData{.bundleName = name}.HasSafeName()) << name;
  // Numbered families take a number after the underscore, here up to 999.
  for (const char* name : {"tables", "scenario", "scenes_0", "scenes_999", "assetbundle_7"})
    EXPECT_TRUE(vuvIva::AssetBundleManager::IsBundleName(name)) << name;
  // The patch list is fetched but is no bundle. Four digits, a letter for the number, or a further
  // ending such as _main also rule a name out.
  for (const char* name : {"versions.txt", "scenes_1000", "assetbundle_x", "scenes_0_main", "tables_main"})
    EXPECT_FALSE(vuvIva::AssetBundleManager::IsBundleName(name)) << name;
}

TEST(Bundles, TheSecondRequestMustKeepUpOrOvertake) {
  using enum BundleDownload::Verdict;
  // With the flag true, 79 against the main request's 100 is too slow and 81 is kept. With it
  // false, 10 is still kept at 9, but at 10.1 a tie at 100 expires and 101 overtakes, so from
  // there the second request must be strictly ahead.
  const BundleDownload::Pace main{100, 20};
  EXPECT_EQ(BundleDownload::Judge(main, {79, 3}, true), TooSlow);
  EXPECT_EQ(BundleDownload::Judge(main, {81, 3}, true), Keep);
  EXPECT_EQ(BundleDownload::Judge(main, {10, 9}, false), Keep);
  EXPECT_EQ(BundleDownload::Judge(main, {100, 10.1f}, false), Expired);
  EXPECT_EQ(BundleDownload::Judge(main, {101, 10.1f}, false), Overtook);
}

TEST(LobbyClock, TheResetHourIsAlwaysAnHourOfTheDay) {
  EXPECT_EQ(Scene_Lobby::ResetHour(5, 540, 540), 5);
  // The offsets are minutes, and 540 of them are nine hours: 5 - 9 + 0 = -4, which must wrap to
  // 20. A plain remainder would stay negative.
  EXPECT_EQ(Scene_Lobby::ResetHour(5, 540, 0), 20);
  // The other end of the day: 15 - 0 + 9 = 24, which must become 0 and not stay 24.
  EXPECT_EQ(Scene_Lobby::ResetHour(15, 0, 540), 0);
}

using Maintenance = WorldTest;

TEST_F(Maintenance, TheTextIsInThePlayersLanguageAndShowsTheTimesThatAreGiven) {
  // The language is set as a short code, while the messages name theirs in full, so the function
  // has to match "en" with "English".
  LaunchOptions::Get().language = "en";
  const auto text = [](std::string language, int64_t start, int64_t end) {
    return DownLoadDataFragment::MaintenanceText(
        {{.lan = language, .gatewayMsg = "Closed", .startTimeStamp = start, .endTimeStamp = end}});
  };
  // Milliseconds since 1970, in the middle of the month, so that no time zone moves the date out
  // of March.
  constexpr int64_t kInMarch2030 = 1'899'800'000'000;
  // Day, hour and minute stay open, since they depend on the time zone of the machine.
  const std::string time = "2030\\.03\\.[0-9]{2} [0-9]{2} : [0-9]{2}";
  // Without a message in the player's language the key of a general text comes back, not the
  // Korean message.
  EXPECT_EQ(text("Korean", 0, 0), "Unauthorized_Fail_ServerCheck");
  // Zero means that a time is not given. An end without a start is left out altogether, while a
  // start without an end appears without the "~".
  EXPECT_EQ(text("English", 0, kInMarch2030), "Closed \n\n ");
  EXPECT_THAT(text("English", kInMarch2030, 0), MatchesRegex("Closed \n\n " + time));
  EXPECT_THAT(text("English", kInMarch2030, kInMarch2030), MatchesRegex("Closed \n\n " + time + " ~ " + time));
}

using Dialogs = ServerTest;

TEST_F(Dialogs, NoneOpensOnceThePlayerHasChosenToQuit) {
  Startup::Tell("Game_Patch_Not_File_Download_Error", nullptr);
  // A login's answer that the account is on its way out asks whether to keep it.
  PlatformManager::Instance()->UnregisterFlow(90);
  // Shows that both calls do open a popup while the game runs; without this the count at the end
  // would prove nothing.
  ASSERT_EQ(Qv::QvUIManager::OpenedPopupCount(), 2);
  // Quitting leaves the two open popups in place, so the count must stay at 2 through all the
  // calls below.
  Qv::QvFramework::Instance()->GameShutdown();
  Startup::Tell("Game_Patch_Not_File_Download_Error", nullptr);
  Startup::Confirm("UI_Popup_Text_Game_Exit", nullptr);
  Startup::Ask("Game_Patch_Notice_Download", "UI_OK", "UI_Cancel", nullptr, nullptr);
  Startup::OfferRetry(nullptr);
  PlatformManager::Instance()->UnregisterFlow(90);
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 2);
}

// The channel list may be answered in the frame in which the player quits, when nobody is left to choose.
TEST_F(Dialogs, TheChannelListThatComesAsThePlayerQuitsAsksNothing) {
  Routines::Start(nullptr, UIpopup_ChannelChoose::Run(false, nullptr));
  // The quit must fall between the start of the routine and Settle, or the case of a list that is
  // already under way is not reached.
  Qv::QvFramework::Instance()->GameShutdown();
  Settle();
  Step();
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

using Settings = ServerTest;

TEST_F(Settings, TheFileKeepsItsSpellingsAndAbsentKeysTheirDefaults) {
  const std::string file = Qv::FileUtils::CombinePersistentPath("userinfo.dat");
  // The file holds two keys, so what is expected below of strikerAutoSelect, pushOnOffType and
  // sortActor are defaults that SaveData has written out.
  Qv::FileUtils::CreateFileFromBuffer(file, R"({"agree_Clause": true, "GameAutomatic": "HalfAuto"})", true);
  OptionManager::Instance()->LoadData();
  OptionManager::Instance()->SaveData();

  const Json saved = Qv::FileUtils::LoadJSONFromFile(file).value();
  EXPECT_TRUE(saved["agree_Clause"].AsBool());
  EXPECT_TRUE(saved["strikerAutoSelect"].AsBool());
  EXPECT_EQ(saved["GameAutomatic"].AsString(), "HalfAuto");
  EXPECT_EQ(saved["pushOnOffType"].AsString(), "dayTimeAll");
  // The sort key is written under both spellings, and the two must agree.
  EXPECT_EQ(saved["sortActor"]["sort"].AsString(), "gather");
  EXPECT_EQ(saved["sortActor"]["Sort"].AsString(), "gather");
  // A file without a token gets a new one of 80 characters.
  EXPECT_EQ(saved["UserAccessToken"].AsString().size(), 80u);
}

TEST_F(Settings, EveryItemIsSavedUnderItsOwnNameAndReadBack) {
  OptionState& options = *OptionManager::State();
  options.lastUserUniqueID = "7";
  options.agree_Clause = options.agree_Policy = true;
  options.currentChannelID = "2";
  options.currentServerName = "North";
  const auto& notified = GameTable_Store::Instance()->FindNotifyData();
  // The fallback keeps the list filled when the store table has no record to notify about.
  options.storeNotifyData.AddStoreNotifyList(notified.empty() ? "Store_Notice" : notified.at(0)->TId());
  options.pushOnOffType = ePushOnOffType::None;
  options.soundOnOffType = eSoundOnOffType::SE;
  options.qualityType = eQualityType::High;
  options.ingameUiEffectEnabled = false;
  options.useShadow = options.needRestGame = options.isStageRepeat = true;
  options.useCameraShakeLevel = 2;
  options.cameraDistanceOffsetLevel = options.currentSquardIndex = 1;
  options.strikerAutoSelect = options.m_raidRewardState = false;
  options.inGameRegistedKey = {"Gate"};
  // Needs more than 32 bits, so an id that is narrowed on its way through the file would show.
  options.likedActorList = {int64_t{1} << 40};
  options.prevRequestRewardVideoTime = 5;
  options.sortActor.SetUpSort(false);
  options.sortEquip.showByType[0] = false;
  options.missionDayClear = {{"Daily", "Mission_1"}};
  options.missionWeekClear = {{"Weekly", "Mission_2"}};
  options.missionSeosonClear = {{"Season", "Mission_3"}};
  options.m_recentlyUsedAddr = {"A", "B", ""};
  options.m_buffItemStateList = {{"Buff_ATK", true}};
  options.SetGameAutomatic(eAutoPlayState::FullAuto);
  options.SetGameAutomatic2Special(false);
  options.SetLastLoggedInPlatform(eSocialType::ai);
  options.SetUserAccessToken("token");

  const std::string file = Qv::FileUtils::CombinePersistentPath("userinfo.dat");
  OptionManager::Instance()->SaveData();
  const Json saved = Qv::FileUtils::LoadJSONFromFile(file).value();
  std::vector<std::string> keys;
  for (const auto& member : saved.Members()) keys.push_back(member.key);
  // The match is exact: a setting that is added, dropped or renamed has to be changed here too.
  // Several choices appear under two names, such as _gameAutomatic2special and
  // GameAutomatic2Special.
  EXPECT_THAT(keys, testing::UnorderedElementsAre(
                        "lastUserUniqueID", "agree_Clause", "agree_Policy", "currentChannelID", "currentServerName",
                        "storeNotifyData", "pushOnOffType", "soundOnOffType", "qualityType", "ingameUiEffectEnabled",
                        "useShadow", "useCameraShakeLevel", "needRestGame", "cameraDistanceOffsetLevel",
                        "currentSquardIndex", "strikerAutoSelect", "isStageRepeat", "inGameRegistedKey",
                        "likedActorList", "prevRequestRewardVideoTime", "_gameAutomatic2special", "sortActor",
                        "sortEquip", "sortSymbol", "sortGlyph", "missionDayClear", "missionWeekClear",
                        "missionSeosonClear", "m_recentlyUsedAddr", "m_buffItemStateList", "m_raidRewardState",
                        "UseCameraShake", "CameraDistanceOffset", "CameraZoomByDistanceOffset", "UserAccessToken",
                        "GameAutomatic", "GameAutomatic2Special", "LastLoggedInPlatform"));
  EXPECT_EQ(saved["GameAutomatic"].AsString(), "FullAuto");
  EXPECT_EQ(saved["LastLoggedInPlatform"].AsString(), "ai");
  // Enum spellings differ from key to key: SE is written in lower case, FullAuto is not.
  EXPECT_EQ(saved["soundOnOffType"].AsString(), "se");

  *OptionManager::State() = OptionState();
  // The state was emptied first, so the second save can get its values from the file alone. An
  // item that is written but not read back would make the two documents differ.
  OptionManager::Instance()->LoadData();
  OptionManager::Instance()->SaveData();
  EXPECT_EQ(Qv::FileUtils::LoadJSONFromFile(file).value(), saved);
}

TEST_F(Settings, ChoicesOutliveACrashButNotAChangeOfPlayer) {
  PlatformManager::Instance()->Init(nullptr);
  OptionState& options = *OptionManager::State();
  options.agree_Policy = true;
  options.likedActorList = {7};
  options.sortActor.showByType[0] = false;
  OptionManager::Instance()->SaveData();
  OptionManager::Instance()->LoadData();
  // The same player logs in after the reload, so the likes and the filter must survive.
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_THAT(options.likedActorList, ElementsAre(7));
  EXPECT_TRUE(options.sortActor.IsFiltering());

  // Set before the other player logs in, to show that the channel and the accepted policy stay
  // with the device, while likes and filters go with the player.
  options.currentChannelID = "1";
  ASSERT_EQ(LogIn("second guest"), eServerResult::OK_Success);
  EXPECT_THAT(options.likedActorList, testing::IsEmpty());
  EXPECT_FALSE(options.sortActor.IsFiltering());
  EXPECT_TRUE(options.agree_Policy);
  EXPECT_EQ(options.currentChannelID, "1");
  // The name given to LogIn serves as the token, which replaces the one before.
  EXPECT_EQ(options.UserAccessToken(), "second guest");
}

TEST_F(Settings, AGuestsRecordIsOnTheDeviceAsSoonAsTheSettingsNameThePlayer) {
  // A game killed right after the login must find this guest again, not make a new one from a fresh token.
  const Ref<GameLoginManager> logins = GameLoginManager::Instance();
  // The fixture has already logged in the first guest; no login happens in this test.
  ASSERT_TRUE(logins->ExistGusetAccessTokenFile());
  EXPECT_EQ(logins->SaveGuestLoginData()->UniqueID, Me()->UniqueID());
  EXPECT_EQ(logins->SaveGuestLoginData()->tokenKey, "first guest");
  EXPECT_EQ(OptionManager::State()->lastUserUniqueID, Me()->UniqueID());
  // A guest's login must leave the guest record and not this other one.
  EXPECT_FALSE(logins->ExistAccessTokenFile());
}

TEST_F(Settings, GuestTokensCannotBeForetoldFromTheGamesSeed) {
  const auto newToken = [] {
    // The same seed before each token makes the game's own random numbers repeat, so two tokens
    // can differ only if they draw on something else.
    Random::Seed(1);
    OptionState fresh;
    return fresh.UserAccessToken();
  };
  const std::string token = newToken();
  EXPECT_THAT(token, MatchesRegex("[a-zA-Z0-9]{80}"));
  EXPECT_NE(newToken(), token);
}

TEST_F(Settings, AnArenaFightSavesThePlayersOwnAutoPlayChoice) {
  OptionState& options = *OptionManager::State();
  options.SetGameAutomatic(eAutoPlayState::HalfAuto);
  RuleManager::Instance()->SetCurrentGameRule(SceneObject::Create("Rule")->AddComponent<ArenaRule>());
  // While the arena rule is current, the getter answers FullAuto, but the stored choice underneath
  // remains HalfAuto.
  ASSERT_EQ(options.GameAutomatic(), eAutoPlayState::FullAuto);
  OptionManager::Instance()->SaveData();
  const Json saved = Qv::FileUtils::LoadJSONFromFile(Qv::FileUtils::CombinePersistentPath("userinfo.dat")).value();
  // The file must get the stored choice, not the answer of the getter; otherwise one arena fight
  // would switch the player to full auto for good.
  EXPECT_EQ(saved["GameAutomatic"].AsString(), "HalfAuto");
  OptionManager::Instance()->LoadData();
  // Loading in the middle of the fight brings back HalfAuto underneath and does not lift the
  // rule's override.
  EXPECT_EQ(options.GameAutomatic(), eAutoPlayState::FullAuto);
  RuleManager::Instance()->SetCurrentGameRule(nullptr);
  EXPECT_EQ(OptionManager::State()->GameAutomatic(), eAutoPlayState::HalfAuto);
}

TEST_F(Settings, EquipmentThatIsOnlyMaterialSortsLastInEitherDirection) {
  const auto rows = GameTable_Item::Instance()->TableData_Equipment().Values();
  const auto piece = [&](int64_t id, bool isMaterial, uint32_t exp, int limit) {
    const auto record = New<ServerData_Item_Equip>();
    // Takes a table row by its material flag, so the test does not depend on particular item ids.
    record->tId = FindRecord(rows, &GameItemData_Equipment::exclusiveOnlyExpProvide, isMaterial)->TId();
    record->uniqueID = id;
    record->exp = exp;
    record->limit = limit;
    return record;
  };
  const auto order = [&](SortStateEquip::e key, bool ascending) {
    // Piece 1 is the material, 2 has a raised limit, 3 has experience, and 4 has neither.
    std::vector pieces{piece(1, true, 0, 0), piece(2, false, 0, 2), piece(3, false, 100'000, 0), piece(4, false, 0, 0)};
    OptionManager::State()->sortEquip.sort = key;
    OptionManager::State()->sortEquip.upSort = ascending;
    OptionManager::State()->SortItemByOption(pieces);
    std::vector<int64_t> ids;
    for (const auto& sorted : pieces) ids.push_back(sorted->uniqueID);
    return ids;
  };
  // Piece 2 comes above 4 through its limit, and 3 above both through its experience. Descending
  // turns these three round, yet the material stays last, so a plain reversal of the list would be
  // wrong.
  EXPECT_THAT(order(SortStateEquip::Level, true), ElementsAre(4, 2, 3, 1));
  EXPECT_THAT(order(SortStateEquip::Level, false), ElementsAre(3, 2, 4, 1));
  // Under Gather the material gets no special place, and the pieces come in the order of their
  // ids.
  EXPECT_THAT(order(SortStateEquip::Gather, true), ElementsAre(1, 2, 3, 4));
}

TEST_F(Settings, TheThreeNewestAddressesAreKept) {
  // The fourth address pushes out the oldest, A, and the newest comes first.
  for (const char* address : {"A", "B", "C", "D"}) OptionManager::Instance()->AddRecentlyUsedAddr(address);
  EXPECT_THAT(OptionManager::Instance()->GetRecentlyUsedAddr(), ElementsAre("D", "C", "B"));
}

}  // namespace
