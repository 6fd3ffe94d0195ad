/*
 * Opens, covers, closes and reuses popups through the UI manager and checks the order of their
 * hooks, then turns to the global overlay and small control add-ons. A recording popup appends
 * each hook to a shared list, which a test takes and empties at chosen points. Popups are defined
 * as strings under UI/, so their options are visible in the test. Closing normally plays an effect
 * and needs stepped time, whereas DoCloseInstant and opening without an effect do not.
 */
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/GameHooks.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "framework/presentation/widgets/TextTyper.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;
using testing::ElementsAre;

namespace {

using State = UIPopup::ePopupState;

// Global because the popups are created from templates, so a test has no way to hand them a list.
std::vector<std::string> calls;
// Leaves the list empty, so each check sees just the calls since the previous one.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class RecordingPopup : public UIPopup {
  COMPONENT(RecordingPopup, UIPopup)

  void OnAwake() override { calls.push_back("awake"); }
  void OnOpen() override { calls.push_back("open"); }
  void OnTextSetting() override { calls.push_back("text"); }
  void OnOpenComplete() override { calls.push_back("opened"); }
  void OnClose() override { calls.push_back("close"); }
  void OnCloseComplete() override { calls.push_back("closed"); }
};
DEFINE_COMPONENT(RecordingPopup)

struct Hooks : GameHooks {
  bool IsTutorialRunning() override { return tutorial; }
  void OnPopupRequested(std::string_view address) override { requested = address; }

  bool tutorial = false;
  std::string requested;
};

class Popups : public FrameworkTest {
 protected:
  Popups() {
    calls.clear();
    // The member is initialised before this body runs, so the hooks already exist.
    GameHooks::Install(hooks);
    // Without the field a popup counts as a full-screen page, which hides what lies below it.
    Define("Page", "");
    Define("Box", "_isFullscreenPopup='false'");
  }

  // The fields become attributes of the popup and the content goes into its root panel. Tests then
  // open it by the bare name, without UI/.
  static void Define(const std::string& name, const std::string& fields, const std::string& content = "") {
    Resources::Provide("UI/" + name + ".xml", "<Template><RecordingPopup " + fields + "/><Panel bind='_root'>" +
                                                  content + "</Panel></Template>");
  }
  static Ref<UIPopup> OpenNow(std::string_view name) { return QvUIManager::OpenPopupWithoutEffect(name); }
  // Holds the key for three frames and then waits a second, long enough for a closing effect to
  // end.
  static void PressBack() {
    Input::Feed::Key(KeyCode::Escape, true);
    Step(3);
    Input::Feed::Key(KeyCode::Escape, false);
    StepFor(1);
  }

  const Ptr<Hooks> hooks = New<Hooks>();
};

TEST_F(Popups, RunTheirHooksInOrderEvenWhileTheGameIsPaused) {
  // With time stopped the effects below still have to finish, so they cannot depend on scaled
  // time.
  TimeUtils::SetTimeScale(0, 11);
  const Ref<UIPopup> popup = QvUIManager::OpenPopup("Page");
  EXPECT_THAT(TakeCalls(), ElementsAre("awake", "open", "text"));
  EXPECT_EQ(popup->Root()->Object()->LocalScale(), Vector3::Zero());
  // Ignored, because the popup is still opening; it goes on to open fully.
  popup->ClosePopup();
  StepFor(0.6f);
  EXPECT_EQ(popup->CreatedBackground()->Alpha(), 1);

  QvLocaleTable::onLanguageChanged();
  popup->onCloseCallback = [] { calls.push_back("callback"); };
  popup->ClosePopup();
  // A closing popup no longer gets its texts set, which is why text appears once in the list
  // below, though it still counts as opened until the effect ends.
  QvLocaleTable::onLanguageChanged();
  EXPECT_TRUE(QvUIManager::IsOpened("RecordingPopup"));
  StepFor(0.6f);
  // The callback of the opener runs before the popup's own close hook.
  EXPECT_THAT(TakeCalls(), ElementsAre("opened", "text", "callback", "close", "closed"));
  EXPECT_FALSE(QvUIManager::IsOpened<RecordingPopup>());

  EXPECT_EQ(OpenNow("Page"), popup) << "from the pool";
  // A pooled popup is not awakened again. Without an effect it reports opened before the open hook
  // instead of after it.
  EXPECT_THAT(TakeCalls(), ElementsAre("opened", "open", "text"));
  EXPECT_EQ(popup->Root()->ScreenRect(), (Rect{0, 0, 540, 960}));
}

TEST_F(Popups, ASlideStartsOffTheScreenWhateverItsSize) {
  Define("Slide", "_showEffect='eSlideLeft'");
  // The screen is 540 wide, so the left edge starts exactly at its right border.
  EXPECT_EQ(QvUIManager::OpenPopup("Slide")->Root()->ScreenRect().x, 540);
}

TEST_F(Popups, AnOpenPageHidesThoseBelowWhichThenCloseWithoutTheirHook) {
  const Ref<UIPopup> page = OpenNow("Page"), box = OpenNow("Box"), top = QvUIManager::OpenPopup("Page");
  Step();
  // The lower popups stay visible until the page above has finished opening; otherwise a gap would
  // show during its effect.
  EXPECT_TRUE(page->Object()->IsActiveSelf());
  StepFor(0.6f);
  EXPECT_FALSE(page->Object()->IsActiveSelf() || box->Object()->IsActiveSelf());
  // Of several matches the lowest one is returned, and a type matches exactly: asking for the base
  // class finds nothing.
  EXPECT_EQ(QvUIManager::GetUIPopup<RecordingPopup>(), page);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup>());

  TakeCalls();
  box->onCloseCallback = [] { calls.push_back("callback"); };
  // Hidden popups close at once, with neither the callback nor the close hook. The two texts come
  // from the pages still open, one of them hidden.
  box->ClosePopup();
  QvLocaleTable::onLanguageChanged();
  EXPECT_THAT(TakeCalls(), ElementsAre("closed", "text", "text"));
  // The callback set for the earlier use must not survive into the next opening.
  OpenNow("Box")->ClosePopup();
  EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("callback")));

  top->ClosePopup();
  // One frame is enough: the page below comes back when the top one starts to close, not when it
  // has gone.
  Step();
  EXPECT_TRUE(page->Object()->IsActiveSelf());
}

TEST_F(Popups, OneThatWasCoveredWhileOpeningIsOpenWhenItShowsAgain) {
  // The page opens without an effect and hides the box in the middle of its own. When shown again
  // the box must not be stuck at the scale of zero it started with.
  const Ref<UIPopup> box = QvUIManager::OpenPopup("Box"), page = OpenNow("Page");
  Step();
  page->DoCloseInstant();
  Step();
  EXPECT_EQ(box->PopupState(), State::eOpen);
  EXPECT_EQ(box->Root()->Object()->LocalScale(), Vector3::One());
}

TEST_F(Popups, ClosingAllTakesThoseStillOpeningAndSparesOneOpenedMeanwhile) {
  Ref<UIPopup> next;
  // Opens a page from inside the closing loop, so the manager's list changes while it is being
  // worked through; the newcomer has to stay.
  OpenNow("Box")->onCloseCallback = [&] { next = OpenNow("Page"); };
  const Ref<UIPopup> opening = QvUIManager::OpenPopup("Box");
  QvUIManager::CloseAllPopup();
  EXPECT_THAT(QvUIManager::OpenedPopupList(), ElementsAre(next));
  StepFor(1);
  EXPECT_FALSE(opening->Object()->IsActiveSelf());
}

TEST_F(Popups, TheBackKeyClosesTheTopOneThatAllowsIt) {
  int unanswered = 0;
  QvUIManager::RegistOnCloseBtnClicked([&] { ++unanswered; });
  // With nothing open the key goes to the registered handler, the single time it does so in this
  // test.
  PressBack();
  Define("Stubborn", "_isFullscreenPopup='false' _closeByHardwareButton='false'");
  OpenNow("Box");
  const Ref<UIPopup> stubborn = OpenNow("Stubborn");

  hooks->tutorial = true;
  // The tutorial swallows the key: nothing closes and the handler is not called either.
  PressBack();
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 2);
  hooks->tutorial = false;
  // The first press skips the stubborn popup and closes the box beneath it. The second finds
  // nothing that may close, yet does not reach the handler, because a popup is still open.
  PressBack();
  PressBack();
  EXPECT_THAT(QvUIManager::OpenedPopupList(), ElementsAre(stubborn));
  EXPECT_EQ(unanswered, 1);
}

// A popup of the overlay is drawn above every other, also above one opened after it.
TEST_F(Popups, TheBackKeyReachesThePopupsOfTheOverlayFirst) {
  // The name places this popup in the overlay.
  Define("UIPopup_PopupStore", "_isFullscreenPopup='false'");
  OpenNow("UIPopup_PopupStore");
  const Ref<UIPopup> below = OpenNow("Box");
  PressBack();
  EXPECT_THAT(QvUIManager::OpenedPopupList(), ElementsAre(below));
}

TEST_F(Popups, RefusedOpensGiveNothing) {
  const CapturedLog log;
  Resources::Provide("UI/Plain.xml", "<Template/>");
  EXPECT_TRUE(QvUIManager::OpenPopup("Box", true));
  // With the flag set, a second opening in the same frame is refused. After one step the same call
  // works again, although the first box is still open.
  EXPECT_FALSE(QvUIManager::OpenPopup("Box", true));
  EXPECT_FALSE(QvUIManager::OpenPopup("Missing"));
  EXPECT_FALSE(QvUIManager::OpenPopup("Plain"));
  EXPECT_TRUE(log.Contains("[UIHelper] Failed to open UI from [UI/Missing]"));
  EXPECT_TRUE(log.Contains("[UIHelper] [UI/Plain] is not UIPopup prefab!"));
  Step();
  EXPECT_TRUE(QvUIManager::OpenPopup("Box", true));
}

TEST_F(Popups, ANoticeCanBeAnsweredAboveTheBusyIndicator) {
  Define("UIPopup_Notice", "_isFullscreenPopup='false'", "<Button name='Answer' size='100'/>");
  Define("Other", "_isFullscreenPopup='false'", "<Button/>");
  OpenNow("Other");
  QvGlobalUI::Instance()->ShowIndicator(true);
  // The middle of the 540 x 960 screen, where the button of the popup below would otherwise be
  // hit.
  EXPECT_EQ(PointerEvents::HitTest({270, 480})->Name(), "Indicator");
  EXPECT_TRUE(TimeUtils::IsGamePaused());
  EXPECT_FALSE(QvUIManager::EnableHardwareButton);

  // Opened while the indicator is up, the notice must still lie above it, or the user could not
  // answer and would stay locked out.
  const Ref<UIPopup> notice = OpenNow("UIPopup_Notice");
  EXPECT_EQ(PointerEvents::HitTest({270, 480})->Name(), "Answer");
  notice->DoCloseInstant();
  QvGlobalUI::Instance()->HideIndicator(true);
  EXPECT_EQ(PointerEvents::HitTest({270, 480})->Name(), "Button");
  EXPECT_FALSE(TimeUtils::IsGamePaused());
  EXPECT_TRUE(QvUIManager::EnableHardwareButton);
}

TEST_F(Popups, AMessageBoxAnswersOnce) {
  int answers = 0;
  const auto box =
      QvUIManager::OpenMessageBox(eMessageBoxType::Exclamation, "Title", "Words", "Ok", [&] { ++answers; });
  // Lets the opening effect end first, since closing is ignored while a popup is opening.
  StepFor(1);
  EXPECT_FALSE(box->Object()->FindDescendant("btnL")->IsActiveSelf());
  box->CloseButton()->Press();
  // By now the box is closing, so the second press must not call the answer again.
  box->CloseButton()->Press();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(box->PopupState(), State::eClosing);
}

TEST_F(Popups, TemplateButtonsOpenAndCloseWithoutCode) {
  Define("Menu", "_isFullscreenPopup='false'",
         R"(<Button name='Opener'><UIPopupCallRegister _popupAddress='Box'/></Button>
    <Button name='Closer'><LastPopupCloser _afterOpenPopup='Page'/></Button>
    <Button name='Link'><ButtonEventLinker _target='Opener'/></Button>)");
  const Ref<UIPopup> menu = OpenNow("Menu");
  const auto button = [&](std::string_view name) {
    return menu->Object()->FindDescendant(name)->GetComponent<Button>();
  };

  // Link has no action of its own; the press is passed on to Opener, which makes the request.
  button("Link")->Press();
  Step(3);
  EXPECT_EQ(hooks->requested, "Box");
  EXPECT_FALSE(button("Opener")->IsInteractable());
  button("Closer")->Press();
  // The replacement page is already on top while the menu is still playing its closing effect.
  EXPECT_EQ(menu->PopupState(), State::eClosing);
  EXPECT_EQ(QvUIManager::GetLastUIPopup(true)->ObjectName(), "Page");
}

using Overlay = FrameworkTest;

TEST_F(Overlay, AFadeOutBlocksTheScreenUntilAFadeInHasEnded) {
  const Ref<QvGlobalUI> overlay = QvGlobalUI::Instance();
  const Ref<CanvasGroup> mask = overlay->Root()->FindChild("Mask")->GetComponent<CanvasGroup>();
  overlay->MaskFade(false, 0.5f, false);
  StepFor(0.25f);
  // The mask lags behind an even fade, which would be at 0.5 by now, but is fully opaque at 0.55
  // s.
  EXPECT_NEAR(mask->Alpha(), 0.4f, 0.04f);
  StepFor(0.3f);
  EXPECT_EQ(mask->Alpha(), 1);

  overlay->MaskFade(true, 0.5f, true);
  StepFor(0.55f);
  // The mask still catches the pointer just after the 0.5 s of the fade and lets go by 0.65 s.
  EXPECT_TRUE(PointerEvents::HitTest({10, 10}));
  StepFor(0.1f);
  EXPECT_FALSE(PointerEvents::HitTest({10, 10}));
}

TEST_F(Overlay, WaitsForAKeyOtherThanEscape) {
  std::vector<KeyCode> keys;
  QvGlobalUI::Instance()->DoWaitForAnyKey("Press a key", [&](KeyCode key) { keys.push_back(key); });
  for (const KeyCode key : {KeyCode::Escape, KeyCode::K, KeyCode::J}) {
    // Read before the key is fed: the back key is off while waiting, through Escape and K, and on
    // again by the time J comes. J arrives after the wait has ended and is not reported.
    EXPECT_EQ(QvUIManager::EnableHardwareButton, key == KeyCode::J);
    Input::Feed::Key(key, true);
    Input::Feed::Key(key, false);
    Step(3);
  }
  EXPECT_THAT(keys, ElementsAre(KeyCode::K));
}

using ControlAddOns = FrameworkTest;

TEST_F(ControlAddOns, AButtonSwellsAndSettlesAndTintsItsGraphics) {
  const Ref<SceneObject> object = Spawn(R"(<Template as='Button'><ButtonScaleAnimRegister/>
    <QvButton><_subGraphics graphic='Face' disabledColor='red'/></QvButton><Image name='Face'/></Template>)");
  object->GetComponent<Button>()->Press();
  // Disabling the button right after the press must not break off the swelling; it only brings in
  // the disabled colour.
  object->GetComponent<Button>()->SetInteractable(false);
  Step(3, 0.05f);
  EXPECT_NEAR(object->LocalScale().x, 1.027f, 0.001f);
  EXPECT_EQ(object->GetComponentInChildren<Image>()->ShownColor(), Color::Red());
  StepFor(0.3f);
  EXPECT_EQ(object->LocalScale(), Vector3::One());
}

TEST_F(ControlAddOns, ATyperShowsWholeSyllables) {
  // This fixture does not clear the list as the popup one does.
  calls.clear();
  const Ref<SceneObject> object = Spawn("<Template as='Text' text='unseen'><TextTyper _targetText='.'/></Template>");
  object->GetComponent<TextTyper>()->SetTextType(
      "밤a", [](std::string typed) { calls.push_back(typed); }, [] { calls.push_back("end"); });
  StepFor(1);
  // The first syllable takes several bytes in UTF-8 and has to appear in one piece, never as a
  // broken part.
  EXPECT_THAT(TakeCalls(), ElementsAre("밤", "밤a", "end"));
  EXPECT_EQ(object->GetComponent<Text>()->GetText(), "밤a");
}

TEST(UIUtils, WritesCoolDownsAndTimesLeft) {
  // Values are tenths of a second, so 1201 is 120.1; zero and below give an empty text.
  for (const auto& [tenths, text] : {std::pair{-5, ""}, {0, ""}, {1, "0.1"}, {1201, "120.1"}}) {
    EXPECT_EQ(UIUtils::GetCooltimeStr(tenths), text);
  }
  for (const auto& [seconds, text] :
       {std::pair{-600.5f, "-10:00"}, {-601, "-10:01"}, {-0.5f, "-00:01"}, {0.9f, "00:00"}, {3725, "62:05"}}) {
    EXPECT_EQ(UIUtils::GetTimeLeftStr(seconds), text);
  }
}

}  // namespace
