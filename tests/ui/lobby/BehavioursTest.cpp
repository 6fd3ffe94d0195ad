/*
 * Spawns small templates around single UI behaviours and checks what they do to sizes, active
 * flags, rotation, sprites, alpha and text. Most tests follow one pattern: build the objects,
 * change one input, step time if the behaviour works per frame, and read the result back from the
 * scene. The close-button test works on the popup stack instead, with buttons that live on
 * canvases of their own. Expected values come from the attributes in the templates, so a changed
 * attribute needs new numbers below it.
 */
#include "base/Format.h"
#include "battle/actors/EventManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/framework/FrameworkTest.h"
#include "support/game/GameData.h"
#include "ui/lobby/behaviours/Feedback.h"
#include "ui/lobby/behaviours/LayoutHelpers.h"
#include "ui/lobby/behaviours/Motions.h"
#include "ui/lobby/behaviours/UIHelper_ReduceImageSize.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/menu/PopupButtons.h"

namespace {

class Behaviours : public FrameworkTest {
 public:
  // Loaded in the constructor, so that the data is there before any test spawns a template.
  Behaviours() { LoadGameData(); }
};

Ptr<Sprite> Named(std::string name) {
  // The sprite has no texture, only a small rectangle; the reducer tests need nothing but distinct
  // names.
  const auto sprite = New<Sprite>(nullptr, PixelRect{0, 0, 4, 4});
  sprite->name = std::move(name);
  return sprite;
}

TEST_F(Behaviours, AReducerStartsFromTheBaseSizeLetsTheLastRuleDecideAndIgnoresAnUnchangedSprite) {
  const Ref<SceneObject> object = Spawn(
      "<Template as='Image' size='100 40'><UIHelper_ReduceImageSize _rubyReduce='true' _reduceSize='0.5' "
      "_reduceList='ruby;coin' _sizes='0.9'/></Template>");
  const Ref<Image> image = object->GetComponent<Image>();
  const Ref<UIHelper_ReduceImageSize> reducer = object->GetComponent<UIHelper_ReduceImageSize>();
  const auto size = [&] { return image->Transform()->SizeDelta(); };

  // The list names it as well as the ruby rule, and the list comes last.
  image->SetSprite(Named("ruby"));
  reducer->Init();
  // The ruby rule alone would give 0.5 and 50 by 20. The list entry at index 0 has its own factor
  // 0.9, and 100 by 40 times 0.9 is 90 by 36.
  EXPECT_EQ(size(), (Vector2{90, 36}));
  // Listed beyond its own factors: the common factor.
  image->SetSprite(Named("coin"));
  reducer->Init();
  // The list has two names but one size, so coin falls back to 0.5. Starting from the base gives
  // 50 by 20; shrinking the previous result would give 45 by 18.
  EXPECT_EQ(size(), (Vector2{50, 20}));
  // This name is not in the list, yet it is reduced by the common factor as well.
  image->SetSprite(Named("global_icon_gold"));
  reducer->Init();
  EXPECT_EQ(size(), (Vector2{50, 20}));
  // No rule matches, so the base size has to come back in full.
  image->SetSprite(Named("plain"));
  reducer->Init();
  EXPECT_EQ(size(), (Vector2{100, 40}));

  // The sprite is still "plain", so this Init must leave a size set from outside alone instead of
  // restoring 100 by 40.
  image->Transform()->SetSizeDelta({70, 70});
  reducer->Init();
  EXPECT_EQ(size(), (Vector2{70, 70}));
}

TEST_F(Behaviours, ALanguageObjectFallsBackToItsFirstEntry) {
  // English has no entry here. The initial flags are the reverse of the expected ones, so the test
  // cannot pass unless the behaviour switches both objects.
  Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, false);
  const Ref<SceneObject> root = Spawn(R"(<Template>
      <UIHelper_LocalizedObject>
        <datas language="Japanese" obj="Ja"/>
        <datas language="Korean" obj="Ko"/>
      </UIHelper_LocalizedObject>
      <Object name="Ja" active="false"/><Object name="Ko"/></Template>)");
  EXPECT_TRUE(root->FindDescendant("Ja")->IsActiveSelf());
  EXPECT_FALSE(root->FindDescendant("Ko")->IsActiveSelf());

  Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::Korean, false);
  // If the change of language were refused, the checks below would only see the first-entry
  // fallback again.
  ASSERT_EQ(Qv::QvLocaleTable::CurrentLanguage(), SystemLanguage::Korean);
  // Switching the root off and on makes the behaviour choose again for the new language.
  root->SetActive(false);
  root->SetActive(true);
  Step();
  EXPECT_TRUE(root->FindDescendant("Ko")->IsActiveSelf());
  EXPECT_FALSE(root->FindDescendant("Ja")->IsActiveSelf());
}

TEST_F(Behaviours, AnEmptyMessageShowsOverInactiveEntriesAndYieldsToTheOtherMessage) {
  const Ref<SceneObject> root = Spawn(R"(<Template>
      <UIHelper_ScrollViewEmptyMessage _content="Content" _root_EmptyMsg="Empty" _other_emptyMsg="Other"/>
      <Object name="Content"><Object name="Row" active="false"/></Object>
      <Object name="Empty" active="false"/><Object name="Other" active="false"/></Template>)");
  const auto empty = [&] { return root->FindDescendant("Empty")->IsActiveSelf(); };
  Step();
  // The row exists but is inactive, and only active entries count as content.
  EXPECT_TRUE(empty());
  root->FindDescendant("Row")->SetActive(true);
  Step();
  EXPECT_FALSE(empty());
  root->FindDescendant("Row")->SetActive(false);
  // The content is empty again at this point, so the other message is the only thing that can keep
  // this one hidden.
  root->FindDescendant("Other")->SetActive(true);
  Step();
  EXPECT_FALSE(empty());
}

TEST_F(Behaviours, AReversedAxisSpinsTheOtherWayAtTheSameSpeed) {
  const auto turned = [](const char* reverse) {
    const Ref<SceneObject> object = Spawn(
        Format("<Template as='Image'><UIRotate m_rotateZ='true' m_rotateSpeedZ='90' m_isReverseZ='{0}'/></Template>",
               reverse));
    StepFor(0.5f);
    // Turning the right vector makes the angle readable: 90 degrees a second for half a second is
    // about 45 degrees, or x and y near 0.71. Reversing changes only the sign of y.
    return object->Rotation() * Vector3::Right();
  };
  const Vector3 forwards = turned("false"), backwards = turned("true");
  // Without this check an object that never turned would pass, because a y of zero is its own
  // mirror image.
  EXPECT_GT(std::abs(forwards.y), 0.1f);
  EXPECT_NEAR(forwards.x, backwards.x, 1e-4f);
  EXPECT_NEAR(forwards.y, -backwards.y, 1e-4f);
}

TEST_F(Behaviours, RarityStripsShowOnlyFromSRAndTakeTheirSpriteByRarity) {
  const Ref<SceneObject> root = Spawn(R"(<Template>
      <UIFeature_EffectInfinite m_effectRoot="Strips" m_effectTextureList="ui/TopBar;icons/action/Action_Menu"
          m_effectPosList="Strips/A;Strips/B"/>
      <Object name="Strips"><Image name="A" size="50 10"/><Image name="B" size="50 10"/></Object></Template>)");
  const Ref<UIFeature_EffectInfinite> effect = root->GetComponent<UIFeature_EffectInfinite>();
  const auto stripSprite = [&] { return root->FindDescendant("A")->GetComponent<Image>()->GetSprite(); };

  for (const int rarity : {0, 1}) {
    effect->Setting(rarity);
    EXPECT_FALSE(effect->IsEffectPlaying());
    EXPECT_FALSE(root->FindDescendant("Strips")->IsActiveSelf());
  }
  // The texture list starts at rarity 2: rarity 2 takes the first entry and rarity 3 the second.
  effect->Setting(2);
  ASSERT_TRUE(effect->IsEffectPlaying());
  const Ptr<Sprite> sr = stripSprite();
  EXPECT_EQ(sr, Sprite::Find("ui/TopBar"));
  effect->Setting(3);
  EXPECT_EQ(stripSprite(), Sprite::Find("icons/action/Action_Menu"));

  // The strips run left, and one that leaves on the left comes back on the right.
  StepFor(1);
  const float a = root->FindDescendant("A")->LocalPosition().x, b = root->FindDescendant("B")->LocalPosition().x;
  // Each strip is 50 wide, so a distance of 50 between them means that wrapping round left neither
  // a gap nor an overlap.
  EXPECT_NEAR(std::abs(a - b), 50, 0.01f);
  EXPECT_LT(std::min(a, b), 50);
}

TEST_F(Behaviours, ATutorialTextHiddenDuringItsShowTurnsBackFromWhereItWasAndThenClears) {
  const Ref<SceneObject> root = Spawn(R"(<Template>
      <CanvasGroup/>
      <Prototype_TutorialDescriptionText _rootCanvas="." _description="Line"/>
      <Text name="Line"/></Template>)");
  const Ref<CanvasGroup> canvas = root->GetComponent<CanvasGroup>();
  const Ref<Text> line = root->FindDescendant("Line")->GetComponent<Text>();
  EXPECT_EQ(canvas->Alpha(), 0);

  EventManager::TutorialTrigger.onTutorialTextChanged(std::string("Cmn_Ok_Btn"));
  StepFor(0.5f);
  const float midway = canvas->Alpha();
  // Half a second brings alpha to about 0.5, so the full fade takes about a second.
  EXPECT_NEAR(midway, 0.5f, 0.05f);
  EXPECT_EQ(line->GetText(), Qv::QvLocaleTable::GetLocalstring("Cmn_Ok_Btn"));

  EventManager::TutorialTrigger.onTutorialTextChanged(std::nullopt);
  StepFor(0.25f);
  // The fade-out starts from the alpha reached, so a quarter of a second leads from 0.5 to about
  // 0.25. Starting from full alpha would give 0.75.
  EXPECT_NEAR(canvas->Alpha(), midway - 0.25f, 0.05f);
  // The text has to stay while it can still be seen; it is cleared only after alpha has reached
  // zero.
  EXPECT_FALSE(line->GetText().empty());
  StepFor(0.5f);
  EXPECT_EQ(canvas->Alpha(), 0);
  EXPECT_EQ(line->GetText(), "");
}

TEST_F(Behaviours, ACloseButtonOutsideEveryPopupClosesTheTopOneOrAllAndNothingWhenNoneIsOpen) {
  using Qv::QvUIManager;
  const auto button = [](bool all) {
    return Spawn(Format("<Template as='Canvas'><Button name='X'><UIButton_PopupClose _closeAll='{0}'/></Button>"
                        "</Template>",
                        all ? "true" : "false"))
        ->FindDescendant("X")
        ->GetComponent<UIButton_PopupClose>();
  };
  const Ref<UIButton_PopupClose> top = button(false), all = button(true);
  // With no popup open the press must simply do nothing.
  top->OnClickButton();
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);

  QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Cmn_Pop_Login_Guest", nullptr);
  // The toast is opened last and is therefore the top one; the notice under it must survive the
  // first button.
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet("...");
  StepFor(0.5f);
  top->OnClickButton();
  StepFor(1);
  ASSERT_EQ(QvUIManager::OpenedPopupCount(), 1);
  EXPECT_TRUE(QvUIManager::GetLastUIPopup(true).As<UIPopup_Notice>());

  // Two popups are open again, the notice left from before and a new toast, so closing only the
  // top one would leave a count of 1.
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet("...");
  StepFor(0.5f);
  all->OnClickButton();
  StepFor(1);
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 0);
}

}  // namespace
