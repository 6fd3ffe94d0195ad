/*
 * Checks that texts, fonts, widths and visibility follow the current language. The fixture adds
 * Korean and English texts, and the tests spawn listeners that fetch them by key. One test
 * switches the language through a toggle and compares before and after; the other gives a text
 * component an overlong text and then an unknown key.
 */
#include "framework/core/locale/LanguageListeners.h"

#include "engine/ui/UI.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

using enum SystemLanguage;

class LanguageListeners : public FrameworkTest {
 protected:
  LanguageListeners() {
    // Saga exists in Korean alone and is longer than the limit checked below.
    QvLocaleTable::AddExtraLocales(Korean, {{"Greeting", "안녕"}, {"Saga", std::string(20000, 'x')}});
    QvLocaleTable::AddExtraLocales(English, {{"Greeting", "Good evening"}});
  }
};

TEST_F(LanguageListeners, FollowALanguageToggle) {
  // Only English gets a font, so a switch to it must change how a text is drawn.
  GEnv::Get()->_ui_RegistedFont = {{English, "NanumMyeongjo"}};
  const auto screen = Spawn(R"(<Template>
    <LocalizeObject requireLanguage="Korean Japanese" targetObject="Rating"/>
    <Object name="Rating"/>
    <Text name="Label"><QvLocalChangerBehaviour localKey="Greeting" stringFormat="[{0}]" autoSize_Width="true"/></Text>
    <Text name="Fixed" text="Good evening"><QvFontChanger/></Text>
    <Object name="Switch"><Component type="RectTransform"/><Component type="Toggle"/>
      <QvLocaleChanger language="English"/></Object>
  </Template>)");
  const auto label = screen->FindChild("Label")->GetComponent<Text>();
  const auto fixed = screen->FindChild("Fixed")->GetComponent<Text>();
  // The text of this label is the same in both languages, so a different width after the switch
  // can come from the font alone.
  const float widthInOwnFont = fixed->PreferredWidth();
  // A plain object, not a component: it is set up before the switch and must still give the new
  // text afterwards.
  QvLocalRefresher cached;
  cached.Initialize("Greeting");
  EXPECT_EQ(label->GetText(), "[안녕]");
  EXPECT_TRUE(screen->FindChild("Rating")->IsActiveSelf());

  // No frame is run after this, so the listeners must react within the toggle's own call.
  screen->GetComponentInChildren<Toggle>()->SetOn(true);
  EXPECT_EQ(label->GetText(), "[Good evening]");
  EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->Width(), label->PreferredWidth() + 5);
  EXPECT_NE(fixed->PreferredWidth(), widthInOwnFont);
  EXPECT_EQ(cached.GetLocalstring(), "Good evening");
  EXPECT_FALSE(screen->FindChild("Rating")->IsActiveSelf());
}

TEST_F(LanguageListeners, AMissingKeyIsShownOnceAndAnEndlessTextIsCut) {
  const auto label = Spawn(R"(<Template as="Text"/>)")->GetComponent<Text>();
  const auto changer = label->Object()->AddComponent<QvLocalChangerBehaviour>();
  const CapturedLog log;
  changer->Init("Saga", true, false, false);
  // The text of 20000 characters is cut to 16250, and the changer stays enabled because its key
  // was found.
  EXPECT_EQ(label->GetText().size(), 16250u);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(changer->IsEnabled());

  changer->ChangeLocalKey("Lost");
  EXPECT_EQ(label->GetText(), "Lost");
  // An unknown key is shown as it is, and the changer then turns itself off.
  EXPECT_FALSE(changer->IsEnabled());
}

}  // namespace
}  // namespace Qv
