/*
 * Searches for another player on the friend screen and checks what the screen says when a request
 * is refused, sent or repeated. SetUp opens the screen, Find types a nickname and presses the
 * search button, and ErrorLine reads the answer. The test changes the server's tables directly
 * between searches, so each step builds on the requests left by the one before.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/game/ServerTest.h"
#include "ui/screens/social/UIPopup_Friend.h"

namespace {

using Qv::QvLocaleTable;
using Qv::QvUIManager;

class FriendScreenTest : public ServerTest {
 protected:
  FriendScreenTest() {
    QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  // The popup is opened here and not in the constructor because ASSERT_TRUE returns from its
  // function, which a constructor does not allow.
  void SetUp() override {
    ServerTest::SetUp();
    _screen = QvUIManager::OpenPopup<UIPopup_Friend>();
    ASSERT_TRUE(_screen);
    StepFor(1);
    Settle();
  }

  Ref<SceneObject> Part(const char* path) const { return _screen->Object()->FindDescendant(path); }

  void Press(const char* path) {
    Part(path)->GetComponent<Button>()->Press();
    Settle();
  }

  /// Looks that nickname up on the search tab.
  void Find(const std::string& nickname) {
    Press("FindTab");
    Part("Nickname")->GetComponent<InputField>()->SetText(nickname);
    Press("FindButton");
  }

  // A hidden error box gives an empty string, so text left in it from earlier is not taken for a
  // message.
  std::string ErrorLine() const {
    if (!Part("Error")->IsActiveSelf()) return {};
    return Part("ErrorText")->GetComponent<Text>()->GetText();
  }

  static std::string Said(std::string_view key) { return QvLocaleTable::GetLocalstring(key, true); }

  Ref<UIPopup_Friend> _screen;
};

// Friend calls come back without the server link's error dialog, so the screen is the only one to say why.
TEST_F(FriendScreenTest, TheSearchTellsWhyNoRequestCanBeMade) {
  // Name and id are read before the second login, after which Me() is the one who searches.
  const std::string sought = Me()->UserNickName();
  const int64_t soughtID = std::stoll(Me()->UniqueID());
  const int most = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_FRIEND_RECEIVE_REQUEST_MAX_COUNT_VALUE);
  // Fills the sought player's received requests up to the limit, each from a newly created player.
  OnServer([soughtID, most](Server::Call& call) {
    for (int i = 0; i < most; ++i) {
      call.db.Execute("INSERT INTO friend_request VALUES (?, ?, 0)", soughtID, call.CreatePlayer().id);
    }
  });
  LogIn("second guest");
  Find(sought);
  ASSERT_TRUE(Part("Found")->IsActiveSelf());
  Press("Found/Accept");
  EXPECT_FALSE(Part("Found")->IsActiveSelf());
  EXPECT_EQ(ErrorLine(), Said("GameErr_FriendRecieveSlotFull"));

  OnServer([soughtID](Server::Call& call) {
    call.db.Execute("DELETE FROM friend_request WHERE receiver = ? AND sent = 0", soughtID);
  });
  // The refused request hid the found card, so the player has to be searched again before Accept
  // can be pressed.
  Find(sought);
  Press("Found/Accept");
  EXPECT_EQ(ErrorLine(), Said("Friend_Text_Friends_Request"));
  Find(sought);
  EXPECT_FALSE(Part("Found")->IsActiveSelf());
  EXPECT_EQ(ErrorLine(), Said("Friend_Text_Error_Already_Requested"));
}

}  // namespace
