// Whole starts of the game, each a process of its own under a script of tests/play/startup/.

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Json.h"
#include "framework/core/data/FileUtils.h"
#include "startup/FaultyHost.h"
#include "support/base/TemporaryFolder.h"
#include "support/framework/FrameworkTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Paths as the server receives them. Downloads() cuts off the folder, so its results are compared
// with bare file names.
const std::string kGateway = "/live/gateway/Gateway.json";
const std::string kBundles = "/bundles/live/android/";
const std::string kPatchList = kBundles + "versions.txt";
constexpr const char* kRestart = "startup/second_start";

// Each Play is a separate process, so a start knows of an earlier one through the save folder and
// the server's data. The host notes the requested paths until TakeRequests collects them, and
// SpoilOnce changes one coming answer.
class StartupTest : public FrameworkTest {
 protected:
  /// The driver prints why it failed.
  bool Play(const std::string& script, const std::string& server) {
    // The driver is looked for beside the test program, but the scripts by a relative path, so the
    // working directory must be the one that holds tests/play.
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nightwarden-drive");
    const std::string command = Format("'{0}' tests/play/{1}.play --data-dir '{2}' --server {3}", driver.string(),
                                       script, saves.path.string(), server);
    return std::system(command.c_str()) == 0;
  }
  bool Play(const std::string& script) { return Play(script, host.Address()); }

  /// Leaves a guest's account and all content on the device.
  void Install() {
    ASSERT_TRUE(Play("steps/to_start_button"));
    // Drops the requests of the installation, so that Downloads() later counts those of the test
    // alone.
    host.TakeRequests();
    guest = LastPlayer();
    // A failed ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(guest, "");
  }

  /// Whom the server last logged in.
  std::string LastPlayer() {
    return Qv::FileUtils::LoadJSONFromFile(saves / "userinfo.dat").value()["lastUserUniqueID"].AsString();
  }

  /// The names of the files fetched from the bundle folder since the last call.
  std::vector<std::string> Downloads() {
    std::vector<std::string> names;
    // Taking the requests empties the whole record, including paths outside the bundle folder that
    // are skipped here.
    for (const std::string& path : host.TakeRequests()) {
      if (path.starts_with(kBundles)) names.push_back(path.substr(kBundles.size()));
    }
    return names;
  }

  /// Replaces members of the next answer for that path.
  void Amend(const std::string& path, const std::string& members) {
    // The members are parsed now and kept by value, since the answer is changed later, when the
    // request comes. A member is replaced whole: a given "version" array takes the place of the
    // old one.
    host.SpoilOnce(path, [changes = Json::Parse(members)](httplib::Response& response) {
      Json document = Json::Parse(response.body);
      for (const auto& [key, value] : changes.Members()) document.Set(key, value);
      response.body = document.Dump();
    });
  }

  void Damage(const std::string& file) {
    const std::string whole = Files::ReadText(saves / file).value();
    // The file stays but is cut: of 100 bytes, 51 remain.
    Files::WriteText(saves / file, whole.substr(0, whole.size() / 2 + 1));
  }

  // The host is built from serverData's path, so it must be declared after it.
  TemporaryFolder saves, serverData;
  FaultyHost host{serverData.path};
  std::string guest;
};

TEST_F(StartupTest, ASecondStartAsksNothingAndDownloadsNothing) {
  ASSERT_NO_FATAL_FAILURE(Install());
  ASSERT_TRUE(Play(kRestart));
  // The patch list is still fetched, to learn that no bundle has changed.
  EXPECT_THAT(Downloads(), ElementsAre("versions.txt"));
  EXPECT_EQ(LastPlayer(), guest);
}

TEST_F(StartupTest, ARestartInAScriptIsASecondStartAndFailsWithIt) {
  ASSERT_TRUE(Play("startup/restart"));
  const std::vector<std::string> downloads = Downloads();
  // Two starts ask for the list twice, but the second finds the bundle already there.
  EXPECT_EQ(std::ranges::count(downloads, "versions.txt"), 2);
  EXPECT_EQ(std::ranges::count(downloads, "tables"), 1);
  EXPECT_FALSE(Play("startup/restart_asks_again"));
}

TEST_F(StartupTest, AMonkeyThatClosesTheGameOpensItAgainForTheMovesItHasLeft) {
  ASSERT_TRUE(Play("startup/monkey_after_quit"));
  // Each start asks for the gateway document, so two requests mean that the game was opened again.
  EXPECT_GE(std::ranges::count(host.TakeRequests(), kGateway), 2);
}

TEST_F(StartupTest, MaintenanceShowsItsMessageBeforeTheVersionAndQuits) {
  // The document also demands version 99.0, so the store notice would appear if the version were
  // checked first.
  Amend(kGateway, R"({"serviceState": -1, "testerNetwork": ["203.0.113.0/24"],
    "version": [{}, {"min": "99.0", "cur": "99.0"}],
    "maintenanceState": {"message": [{"lan": "Korean", "gatewayMsg": "점검 중"},
                                     {"lan": "English", "gatewayMsg": "Trimming the wicks"}]}})");
  host.SpoilOnce("/address", FaultyHost::Answering("203.0.114.7"));
  ASSERT_TRUE(Play("startup/maintenance"));
  EXPECT_THAT(host.TakeRequests(), ElementsAre(kGateway, "/address"));
}

TEST_F(StartupTest, MaintenanceHoldsForAnUnknownAddressButNotForATester) {
  // The empty network must match nobody, least of all a device whose address is unknown.
  const std::string closed = R"({"serviceState": -1, "testerNetwork": ["", "203.0.112.0/20"]})";
  Amend(kGateway, closed);
  EXPECT_TRUE(Play("startup/maintenance_without_message"));

  // The first amendment was used up by the start above.
  Amend(kGateway, closed);
  // The line break must be trimmed before the address is compared; 113 lies in the block from 112
  // to 127.
  host.SpoilOnce("/address", FaultyHost::Answering("203.0.113.7\n"));
  EXPECT_TRUE(Play("steps/to_sign_in"));
}

TEST_F(StartupTest, AnOldClientIsSentToTheStore) {
  Amend(kGateway, R"({"version": [{}, {"min": "99.0", "cur": "99.0"}],
                      "storeInfo": [{"storeName": "GooglePlayStore", "storeUrl": "https://store.nightwarden.example/"}]})");
  ASSERT_TRUE(Play("startup/old_client"));
  // The start ends at the version check, before any bundle is asked for.
  EXPECT_THAT(host.TakeRequests(), ElementsAre(kGateway));
}

TEST_F(StartupTest, AClientNewerThanTheLiveOneUsesTheReviewFolders) {
  // 0.0.1 is below the client's own version, which sends it on to the review gateway and then to
  // the review bundles.
  const std::string versions = R"({"version": [{}, {"min": "0.0.1", "cur": "0.0.1"}]})";
  Amend(kGateway, versions);
  host.SpoilOnce("/review/gateway/Gateway.json", FaultyHost::Answering(versions));
  ASSERT_TRUE(Play("startup/no_patch_list"));
  EXPECT_THAT(host.TakeRequests(), Contains("/bundles/review/android/versions.txt"));
}

TEST_F(StartupTest, AnUnusableGatewayDocumentIsPassedOver) {
  ASSERT_NO_FATAL_FAILURE(Install());
  host.SpoilOnce(kGateway, FaultyHost::Answering("<html>Not found</html>", 404));
  EXPECT_TRUE(Play("startup/unusable_gateway"));
  // This one is valid JSON, but its versions are no numbers. The whole document is dropped, so its
  // closed serviceState does not stop the start either.
  Amend(kGateway, R"({"serviceState": -1, "version": [{}, {"min": "one", "cur": "two"}]})");
  EXPECT_TRUE(Play("startup/unusable_gateway"));
}

TEST_F(StartupTest, AHostThatIsDownOffersTheRetryAndCostsNoAccount) {
  ASSERT_NO_FATAL_FAILURE(Install());
  // Port 1 stands for a host where nothing listens, so the connection itself fails; below, the
  // connection works but the reply breaks off.
  EXPECT_TRUE(Play("startup/host_down", "http://127.0.0.1:1/"));

  host.SpoilOnce(kGateway, FaultyHost::CutShort);
  ASSERT_TRUE(Play("startup/host_comes_back"));
  EXPECT_EQ(LastPlayer(), guest);
}

TEST_F(StartupTest, ALoginWhoseReplyIsLostIsRepeated) {
  ASSERT_NO_FATAL_FAILURE(Install());
  // The game cannot tell from an empty reply whether the login took effect, so repeating it must
  // lead to the same guest and not to a second account.
  host.SpoilOnce("/game/getlogin", FaultyHost::Answering(""));
  ASSERT_TRUE(Play("startup/login_lost"));
  EXPECT_EQ(LastPlayer(), guest);
}

TEST_F(StartupTest, ACutOrCorruptDownloadIsRepeatedAndWholeBundlesAreKept) {
  host.SpoilOnce(kBundles + "scenes_0", FaultyHost::CutShort);
  // Flipping one bit keeps the length, so the size alone cannot reveal the damage; the checksum
  // has to.
  host.SpoilOnce(kBundles + "scenario", [](httplib::Response& response) { response.body.back() ^= 1; });
  ASSERT_TRUE(Play("startup/download_fails_twice"));

  const std::vector<std::string> downloads = Downloads();
  // A bundle that arrived whole is not fetched again when the others are retried.
  EXPECT_EQ(std::ranges::count(downloads, "tables"), 1);
  EXPECT_EQ(std::ranges::count(downloads, "scenes_0"), 2);
  EXPECT_EQ(std::ranges::count(downloads, "scenario"), 2);
  // No file under a temporary _main name may be left behind.
  for (const Files::Path& file : Files::List(saves.path))
    EXPECT_THAT(file.string(), testing::Not(testing::EndsWith("_main")));
}

TEST_F(StartupTest, ABundleNameThatLeavesTheFolderIsRefused) {
  Amend(kPatchList, R"({"bundles": [{"bundleName": "../tables", "sha1": "0", "filesize": 1}]})");
  ASSERT_TRUE(Play("startup/no_patch_list"));
  // The name is refused before any request is made for it.
  EXPECT_THAT(Downloads(), ElementsAre("versions.txt"));
}

TEST_F(StartupTest, ABundleDamagedOnTheDeviceIsFetchedAgain) {
  ASSERT_NO_FATAL_FAILURE(Install());
  Damage("tables");
  EXPECT_TRUE(Play("startup/download_declined"));
  ASSERT_TRUE(Play("startup/download_again"));
  // The declined start fetched just the list; the next one fetched the list and the damaged
  // bundle, and no other.
  EXPECT_THAT(Downloads(), ElementsAre("versions.txt", "versions.txt", "tables"));
  EXPECT_EQ(LastPlayer(), guest);
}

TEST_F(StartupTest, DamagedSettingsAreAskedForAgainAndTheGuestStays) {
  ASSERT_NO_FATAL_FAILURE(Install());
  Damage("userinfo.dat");
  ASSERT_TRUE(Play("startup/settings_lost"));
  EXPECT_EQ(LastPlayer(), guest);
  // The start before must have written sound settings again, or this one would ask once more.
  EXPECT_TRUE(Play(kRestart));
}

TEST_F(StartupTest, EitherLoginRecordBringsTheGuestBackAndRestoresTheOther) {
  ASSERT_NO_FATAL_FAILURE(Install());
  // The order matters. The first round restores logindata.dat from the guest record, the second
  // relies on that copy while loginGuest.dat is damaged, and the third succeeds only if the second
  // has restored loginGuest.dat.
  for (const auto& [file, script] : {std::pair{"logindata.dat", "startup/login_record_lost"},
                                     {"loginGuest.dat", kRestart},
                                     {"logindata.dat", "startup/login_record_lost"}}) {
    Damage(file);
    ASSERT_TRUE(Play(script)) << file;
    EXPECT_EQ(LastPlayer(), guest) << file;
  }
}

}  // namespace
