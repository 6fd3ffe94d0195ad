/*
 * Checks how the top bar follows the popup stack: whether the lobby buttons show, and whether the
 * blocker is up and how dark it is. The fixture spawns the bar's element with just the parts it
 * refers to. The test opens or closes a popup, steps so that the bar can react, and reads the
 * result through Seen.
 */
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "startup/notices/UIPopup_UpdateNotice.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/home/UIElement_UserProfile.h"
#include "ui/lobby/options/UIPopup_Option.h"

namespace {

using Qv::QvUIManager;

class TopBar : public ServerTest {
 public:
  TopBar() {
    _root = Spawn(R"(<Template as='Canvas'>
        <UIElement_UserProfile _showMyProfile="true" _nameDest="Name" _mousePreventer="Blocker"
            _lobbyOverMenu="LobbyButtons" _popupOverMenu="PopupButtons"/>
        <Text name="Name"/><Image name="Blocker"/><Object name="LobbyButtons"/><Object name="PopupButtons"/>
        </Template>)");
    Step();
  }

  struct Look {
    bool blocker, lobbyButtons;
    float alpha;
    bool operator==(const Look&) const = default;
  };

  // The alpha is read even from an inactive blocker, so it says something only when blocker is
  // true.
  Look Seen() const {
    const Ref<SceneObject> blocker = _root->FindDescendant("Blocker");
    return {blocker->IsActiveSelf(), _root->FindDescendant("LobbyButtons")->IsActiveSelf(),
            blocker->GetComponent<Image>()->GetColor().a};
  }

  Ref<SceneObject> _root;
};

TEST_F(TopBar, TheBlockerAndButtonSetsFollowTheTopPopup) {
  EXPECT_EQ(_root->FindDescendant("Name")->GetComponent<Text>()->GetText(), Me()->UserNickName());
  EXPECT_TRUE(Seen().lobbyButtons);
  EXPECT_FALSE(Seen().blocker);

  // The option screen takes the lobby buttons away but brings no blocker; the notice opened above
  // it does.
  QvUIManager::OpenPopup<UIPopup_Option>();
  StepFor(0.5f);
  EXPECT_FALSE(Seen().blocker);
  EXPECT_FALSE(Seen().lobbyButtons);

  QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Cmn_Pop_Login_Guest", nullptr);
  StepFor(0.5f);
  EXPECT_EQ(Seen(), (Look{true, false, 0.78f}));

  // The blocker stays active but turns invisible, its alpha going from 0.78 to 0.
  QvUIManager::PreventGlobalTopClickManually = true;
  Step();
  EXPECT_EQ(Seen(), (Look{true, false, 0}));
  // The flag is static and would carry over into the checks and tests that follow.
  QvUIManager::PreventGlobalTopClickManually = false;

  QvUIManager::CloseAllPopup();
  StepFor(1);
  EXPECT_TRUE(Seen().lobbyButtons);
  EXPECT_FALSE(Seen().blocker);

  // The notice of a coming update leaves the lobby as it is.
  QvUIManager::OpenPopup<UIPopup_UpdateNotice>()->ShowUpdateNotice(DateTime::Parse("2030-01-01").value(), "");
  StepFor(0.5f);
  // Makes sure that the notice is really open, since the lobby would look the same without it.
  ASSERT_EQ(QvUIManager::OpenedPopupCount(), 1);
  EXPECT_TRUE(Seen().lobbyButtons);
  EXPECT_FALSE(Seen().blocker);
}

}  // namespace
