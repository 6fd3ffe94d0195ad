/*
 * Drives the option and coupon popups through their named switches and buttons, and checks the
 * saved options, the dialogs that open and the volume of the music. The popup under test is opened
 * first, so that DialogTexts can take whatever lies above it as an answer. Answers arrive later
 * than the press: a test presses, waits through Answers and only then compares texts. Saved gives
 * the live option state, which tests set before opening a popup that reads it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/GameFrameworkHooks.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/PlatformManager.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/options/UIPopup_Coupon.h"
#include "ui/lobby/options/UIPopup_Option.h"

namespace {

using Qv::QvUIManager;

OptionState& Saved() { return *OptionManager::State(); }

/// The texts of every popup above the first one, which is the screen under test.
std::vector<std::string> DialogTexts() {
  std::vector<std::string> texts;
  const auto popups = QvUIManager::OpenedPopupList();
  for (size_t i = 1; i < popups.size(); ++i) {
    for (const Ref<Text> text : popups[i]->Object()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
  }
  return texts;
}

// Compares whole texts with the key's string in the current language, so a dialog text that merely
// contains that string does not match.
MATCHER_P(Says, key, "") { return std::ranges::count(arg, Qv::QvLocaleTable::GetLocalstring(key)) > 0; }

class Options : public ServerTest {
 public:
  Options() {
    APIManager::Instance()->Initialize();
    PlatformManager::Instance()->Init(nullptr);
  }

  // Has to run before Switch, Flip or Press, which all reach their parts through _popup.
  Ref<UIPopup_Option> Open() {
    _popup = QvUIManager::OpenPopup<UIPopup_Option>();
    StepFor(1);
    return _popup;
  }

  Ref<Toggle> Switch(std::string_view name) const {
    return _popup->Object()->FindDescendant(name)->GetComponentInChildren<Toggle>();
  }
  void Flip(std::string_view name) const { Switch(name)->SetOn(!Switch(name)->IsOn()); }
  void Press(std::string_view name) const { _popup->Object()->FindDescendant(name)->GetComponent<Button>()->Press(); }

  /// Lets every answer arrive and gives the texts of the dialogs that they opened.
  std::vector<std::string> Answers() {
    Step(8);
    Settle();
    StepFor(1);
    return DialogTexts();
  }

  Ref<UIPopup_Option> _popup;
};

TEST_F(Options, EachSavedPushTypeOpensAsItsSwitchesAndStaysStored) {
  // The all switch needs both categories and the night: DayTimeAll has the two categories but no
  // night, so it opens with all switched off.
  struct Case {
    ePushOnOffType::e type;
    bool all, condition, system, night;
  };
  for (const Case& c : {Case{ePushOnOffType::AllTimeAll, true, true, true, true},
                        {ePushOnOffType::DayTimeAll, false, true, true, false},
                        {ePushOnOffType::AllTimeSystem, false, false, true, true},
                        {ePushOnOffType::DayTimeSystem, false, false, true, false},
                        {ePushOnOffType::AllTimeCondition, false, true, false, true},
                        {ePushOnOffType::DayTimeCondition, false, true, false, false},
                        {ePushOnOffType::None, false, false, false, false}}) {
    SCOPED_TRACE(Enums::Name(c.type));
    Saved().pushOnOffType = c.type;
    Open();
    EXPECT_EQ(Switch("PushAll")->IsOn(), c.all);
    EXPECT_EQ(Switch("PushCondition")->IsOn(), c.condition);
    EXPECT_EQ(Switch("PushSystem")->IsOn(), c.system);
    EXPECT_EQ(Switch("PushNight")->IsOn(), c.night);
    // Showing the switches must not count as changing them. Had opening the popup stored a
    // half-set state, the type would differ here.
    EXPECT_EQ(Saved().pushOnOffType, c.type);
    // The saved type is shown when the popup opens, so each case closes this one and the next
    // opens its own.
    QvUIManager::CloseAllPopup();
    StepFor(1);
  }
}

TEST_F(Options, NightNoticesNeedACategoryAndTheAllSwitchFollowsTheThree) {
  Saved().pushOnOffType = ePushOnOffType::None;
  Open();
  const auto expect = [&](ePushOnOffType::e type, bool all, bool night) {
    EXPECT_EQ(Saved().pushOnOffType, type);
    EXPECT_EQ(Switch("PushAll")->IsOn(), all);
    EXPECT_EQ(Switch("PushNight")->IsOn(), night);
  };

  // With no category on, the night switch falls back to off and None stays stored.
  Flip("PushNight");
  expect(ePushOnOffType::None, false, false);
  Flip("PushCondition");
  expect(ePushOnOffType::DayTimeCondition, false, false);
  Flip("PushNight");
  expect(ePushOnOffType::AllTimeCondition, false, true);
  // Condition and night are on already, so this completes the three and the all switch comes on by
  // itself.
  Flip("PushSystem");
  expect(ePushOnOffType::AllTimeAll, true, true);
  EXPECT_TRUE(Switch("PushCondition")->IsOn());

  Flip("PushCondition");
  expect(ePushOnOffType::AllTimeSystem, false, true);
  // Switching off the last category takes the night with it: the result is None, as there is no
  // type for the night alone.
  Flip("PushSystem");
  expect(ePushOnOffType::None, false, false);

  // The all switch also drives the others, from None to AllTimeAll and back to None.
  Flip("PushAll");
  expect(ePushOnOffType::AllTimeAll, true, true);
  Flip("PushAll");
  expect(ePushOnOffType::None, false, false);
  EXPECT_FALSE(Switch("PushSystem")->IsOn());
}

TEST_F(Options, TheMusicSwitchSilencesThePlayingSongAtOnce) {
  InstallGameFrameworkHooks();
  // The test expects a volume of exactly 1, so both channels are enabled and every volume is set
  // to 1 first.
  for (const auto enable : {Qv::QvAfxPref::SetSound_EnableBGM, Qv::QvAfxPref::SetSound_EnableSFX}) enable(true);
  for (const auto set :
       {Qv::QvAfxPref::SetSound_VolumeAll, Qv::QvAfxPref::SetSound_VolumeBGM, Qv::QvAfxPref::SetSound_VolumeSFX})
    set(1);
  Saved().soundOnOffType = eSoundOnOffType::All;
  const Ref<Qv::QvGameAudioMisc> song = Qv::QvSoundManager::PlayMusic(AudioClip::Load("music/BGM_Lobby"));
  StepFor(1.5f);
  Open();
  ASSERT_EQ(song->AudioSource()->volume, 1);

  // One saved value holds both switches: All without music is SE, SE without effects is None, and
  // None with music is BGM. The volume is read with no step in between, so it has to change within
  // the press itself.
  Flip("Music");
  EXPECT_EQ(Saved().soundOnOffType, eSoundOnOffType::SE);
  EXPECT_EQ(song->AudioSource()->volume, 0);
  Flip("Effects");
  EXPECT_EQ(Saved().soundOnOffType, eSoundOnOffType::None);
  Flip("Music");
  EXPECT_EQ(Saved().soundOnOffType, eSoundOnOffType::BGM);
  EXPECT_EQ(song->AudioSource()->volume, 1);
  // The hooks are global, so they are taken out again and do not reach into later tests.
  Qv::GameHooks::Install(nullptr);
}

TEST_F(Options, ALinkPressedTwiceIsAskedForOnceAndALinkedProviderIsNotAskedAgain) {
  Open();
  Switch("AccountTab")->SetOn(true);
  StandIn::automaticAnswer = "TesterB";
  Press("Google");
  // This press comes before any step, while the first request is still waiting. Two open popups
  // afterwards are the option screen and a single dialog.
  Press("Google");
  const std::vector<std::string> first = Answers();
  EXPECT_THAT(first, Says("Cmn_Pop_Login_Complete"));
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 2);
  EXPECT_EQ(Saved().LastLoggedInPlatform(), eSocialType::gg);
  // The first dialog has to go, or its text would be collected again and the count below would be
  // 3.
  QvUIManager::GetLastUIPopup(true)->ClosePopup();
  StepFor(1);

  Press("Google");
  EXPECT_THAT(Answers(), Says("Cmn_Pop_Login_Another_Google"));
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 2);
}

TEST_F(Options, TheCouponPageCarriesThePlayerWithTheServerNameFormEscaped) {
  // The name holds characters that need escaping: spaces become plus signs and the ampersand
  // becomes %26. Left raw, the ampersand would end the server field early.
  Saved().currentChannelID = "7";
  Saved().currentServerName = "Lumen Harbor & Co";
  const std::string address = UIPopup_Option::CouponAddress();
  EXPECT_THAT(address, testing::HasSubstr("?id=" + Me()->UniqueID() + "&nickname="));
  EXPECT_THAT(address, testing::EndsWith("&channel=7&server=Lumen+Harbor+%26+Co&language=" +
                                         std::string(Enums::Name(Qv::QvLocaleTable::CurrentLanguage()))));
}

class Coupon : public ServerTest {
 public:
  Coupon() {
    _popup = QvUIManager::OpenPopup<UIPopup_Coupon>();
    StepFor(1);
  }

  Ref<InputField> Code() const { return _popup->Object()->FindDescendant("Code")->GetComponent<InputField>(); }
  Ref<Button> Send() const { return _popup->Object()->FindDescendant("Send")->GetComponent<Button>(); }

  std::vector<std::string> Answers() {
    Settle();
    StepFor(1);
    return DialogTexts();
  }

  Ref<UIPopup_Coupon> _popup;
};

TEST_F(Coupon, OnlyAFullCodeMaySendAndTwoPressesRedeemOnce) {
  // This code has 11 letters, one too few; the 1 added below makes the 12 that enable the button.
  Code()->SetText("NIGHTWARDEN");
  EXPECT_FALSE(Send()->IsInteractable());
  Code()->SetText("NIGHTWARDEN1");
  ASSERT_TRUE(Send()->IsInteractable());

  Send()->Press();
  // The second press falls before the first answer. Had it been sent as well, the code would come
  // back as used, so that text must be missing.
  Send()->Press();
  const std::vector<std::string> answers = Answers();
  EXPECT_THAT(answers, Says("Coupon_Text_Suceess_Received"));
  EXPECT_THAT(answers, testing::Not(Says("Coupon_Text_Faild_Received_Used")));
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 2);
  EXPECT_EQ(Code()->GetText(), "");
  EXPECT_FALSE(Send()->IsInteractable());
}

TEST_F(Coupon, EachRefusalShowsItsOwnTextAndEmptiesTheCode) {
  // The order of the cases matters: the first redeems NIGHTWARDEN1, and only then can the second
  // be refused as used.
  struct Case {
    std::string code;
    const char* key;
  };
  // The last code stands on a campaign that has already ended.
  for (const Case& c : {Case{"NIGHTWARDEN1", "Coupon_Text_Suceess_Received"},
                        {"NIGHTWARDEN1", "Coupon_Text_Faild_Received_Used"},
                        {"LUMENHARBOR1", "Coupon_Text_Faild_Received_Excessd_Use_Count"},
                        {"ABCDEFGHIJKL", "Coupon_Text_Faild_Received_Invalid"},
                        {"PREVIEWNIGHT", "Coupon_Text_Faild_Received_Out_of_Date"}}) {
    SCOPED_TRACE(c.code);
    Code()->SetText(c.code);
    Send()->Press();
    EXPECT_THAT(Answers(), Says(c.key));
    EXPECT_EQ(Code()->GetText(), "");
    // Closes the dialog so that the next case finds only its own answer.
    QvUIManager::GetLastUIPopup(true)->ClosePopup();
    StepFor(1);
  }
}

}  // namespace
