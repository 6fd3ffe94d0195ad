/*
 * Key states, rebinding, pointer picking and the option widgets built on them are driven here
 * through fed input. A test feeds keys or touches, steps the frames so that the input manager
 * reads them, and then asks the manager or a widget's text. Environment, preferences and screen
 * size are shared by the whole program, so the tests that alter them put them back.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/ui/UI.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/input/QvInputManager.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;

namespace {

// Puts three fresh keys into the shared environment for each test and takes them out afterwards,
// so that bindings changed in one test do not reach the next.
class InputManagerTest : public FrameworkTest {
 protected:
  InputManagerTest() { GEnv::Get()->_mapped_Buttons = {jump, dash, desktopOnly}; }
  ~InputManagerTest() override { GEnv::Get()->_mapped_Buttons.clear(); }

  const Ref<QvInputManager> input = QvInputManager::Instance();
  const Ptr<QvMappedKey> jump = New<QvMappedKey>("Leap", true, KeyCode::Space),
                         dash = New<QvMappedKey>("Dash", true, KeyCode::D),
                         desktopOnly = New<QvMappedKey>("Map", false, KeyCode::M);
};

TEST_F(InputManagerTest, DownAndUpLastOneFrameEach) {
  using enum eButtonState;
  // Each pair is one frame. A press released in the very next frame goes from Down to Up without
  // Hold, and a new press straight after Up goes to Down without passing through Free. M is fed
  // along with the others, yet its key stays free throughout.
  for (const auto& [pressed, state] :
       {std::pair{true, Down}, {true, Hold}, {true, Hold}, {false, Up}, {true, Down}, {false, Up}, {false, Free}}) {
    for (const KeyCode key : {KeyCode::Escape, KeyCode::Space, KeyCode::M}) Input::Feed::Key(key, pressed);
    Step();
    // Cancel answers to Escape although the fixture does not list it among the mapped keys.
    EXPECT_EQ(input->GetKeyState("Cancel"), state);
    EXPECT_EQ(input->GetKeyState("Leap"), state);
    EXPECT_TRUE(desktopOnly->IsFree());
  }
  // Names are case-sensitive. An unknown name reads as Free, but asking whether it is in a given
  // state yields false even for Free, so the two forms differ here.
  EXPECT_EQ(input->GetKeyState("cancel"), Free);
  EXPECT_FALSE(input->GetKeyState("cancel", Free));
}

TEST_F(InputManagerTest, TakingAnotherKeysCodeUnbindsAndReportsIt) {
  std::vector<Ptr<QvMappedKey>> reported;
  const auto report = [&](Ptr<QvMappedKey> key) { reported.push_back(key); };

  // Escape belongs to Cancel and cannot be taken: the call changes nothing and reports nobody.
  jump->SetKeyMap(true, report, KeyCode::Escape);
  EXPECT_FALSE(jump->KeyRemapped());
  jump->SetKeyMap(true, report, KeyCode::D);
  EXPECT_EQ(dash->CurrentKey(), KeyCode::None);
  // None is not a code that can be taken. Dash holds it at this point too, and still it is not
  // reported a second time.
  desktopOnly->SetKeyMap(true, report, KeyCode::None);
  EXPECT_EQ(reported, std::vector{dash});

  // Dash takes D back, so this time it is Leap that loses its code and gets reported.
  dash->SetKeyMap(false, report, dash->DefaultKeyCode());
  EXPECT_EQ(reported, (std::vector{dash, jump}));
  // A key counts as remapped only while its code differs from its default, so both are clean again
  // once each has its own back.
  jump->SetKeyMap(true, report, KeyCode::Space);
  EXPECT_FALSE(jump->KeyRemapped() || dash->KeyRemapped());
}

TEST_F(InputManagerTest, PicksTheNearestMarkedObjectAndKeepsItWhenNothingIsHit) {
  GEnv::Get()->_input_UseMousePicking_Mobile = true;
  // The boxes are one unit deep, so their near faces lie at z 9, 6 and 3. The nearest has no
  // MousePickableObject and is passed over, which leaves 6.
  Spawn(R"(<Template><Camera/>
    <Object position="0 0 9.5"><BoxCollider/><MousePickableObject/></Object>
    <Object position="0 0 6.5"><BoxCollider/><MousePickableObject/></Object>
    <Object position="0 0 3.5"><BoxCollider/></Object></Template>)");
  // The second pointer is in the corner of the screen, where its ray meets no box. The position
  // found before must remain.
  for (const Vector2 pointer : {Screen::Size() / 2, Vector2{}}) {
    Input::Feed::TouchMove(pointer);
    Step(4);
    EXPECT_NEAR(input->MousePickingPos().z, 6, 0.05f);
  }
  GEnv::Get()->_input_UseMousePicking_Mobile = false;
}

TEST_F(InputManagerTest, ARowRebindsItsKeyAndEveryRowRedraws) {
  QvLocaleTable::Initialize();
  // Repeat makes one row for each name and puts that name in place of ${i}, so the lookups below
  // can address a row by its key.
  const Ref<SceneObject> list = Spawn(R"(<Template><Canvas><Repeat each="Leap Dash Cancel">
    <Panel name="${i}"><MappedKeyChanger _mappedKeyID="${i}"/>
      <Text bind="_keyName"/><Text name="Code" bind="_keyCodeDesc"/><Image name="Locked" bind="_disabledImage"/>
      <Button name="Change" bind="_btn_Change"/><Button name="Reset" bind="_btn_Reset"/>
    </Panel></Repeat></Canvas></Template>)");
  const auto code = [&](std::string row) {
    return list->FindDescendant(row + "/Code")->GetComponent<Text>()->GetText();
  };
  const auto button = [&](std::string_view path) { return list->FindDescendant(path)->GetComponent<Button>(); };
  EXPECT_EQ(code("Cancel"), "Cancel");
  EXPECT_TRUE(list->FindDescendant("Cancel/Locked")->IsActiveSelf());
  // Cancel cannot be changed at all, and Leap has nothing to reset while it is on its default.
  EXPECT_FALSE(button("Cancel/Change")->IsInteractable() || button("Leap/Reset")->IsInteractable());

  button("Leap/Change")->Press();
  // Gives the popup that listens for the new key time to open before a key is fed.
  StepFor(0.5f);
  Input::Feed::Key(KeyCode::D, true);
  // Press and release are both fed before the next step, so even a tap shorter than a frame has to
  // bind the key.
  Input::Feed::Key(KeyCode::D, false);
  Step(3);
  EXPECT_EQ(code("Leap"), "D");
  // Leap has taken D from Dash, whose row must redraw although nobody touched it.
  EXPECT_EQ(code("Dash"), "None");
  EXPECT_EQ(QvUIManager::OpenedPopupCount(), 1);

  // The text is read without a step in between, so resetting has to redraw the row at once.
  button("Leap/Reset")->Press();
  EXPECT_EQ(code("Leap"), "Space");
}

TEST_F(InputManagerTest, AHintShowsAShortKeyName) {
  const Ref<SceneObject> hint =
      Spawn(R"(<Template><MappedKeyCodeViewer _keyID="Dash"/><Text bind="_text"/></Template>)");
  for (const auto& [key, shown] :
       {std::pair{KeyCode::Alpha1, "1"}, {KeyCode::ScrollLock, "ScrLk"}, {KeyCode::A, "A"}}) {
    // The hint is off while the key changes and is read right after it is switched on, so it has
    // to look its key up again on activation.
    hint->SetActive(false);
    dash->SetKeyMap(true, nullptr, key);
    hint->SetActive(true);
    EXPECT_EQ(hint->GetComponentInChildren<Text>()->GetText(), shown);
  }
}

TEST_F(InputManagerTest, TheQualityListKeepsItsChoiceAcrossLanguages) {
  QvLocaleTable::Initialize();
  QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
  const Ref<Dropdown> list =
      Spawn(R"(<Template><Component type="Dropdown"/><QualityDropdown/></Template>)")->GetComponent<Dropdown>();
  EXPECT_EQ(list->Value(), Quality::kHigh);
  list->SetValue(Quality::kMiddle);
  // Changing the language replaces the option texts. Neither the selected row nor the quality in
  // force may jump back because of that.
  QvLocaleTable::ChangeLanguage(SystemLanguage::Korean, true);
  EXPECT_THAT(list->Options(), testing::ElementsAre("낮음", "보통", "높음"));
  EXPECT_EQ(list->Value(), Quality::kMiddle);
  EXPECT_EQ(Quality::Level(), Quality::kMiddle);
  QvAfxPref::SetQuality(Quality::kHigh);
}

TEST_F(InputManagerTest, TheResolutionListAppliesOnlyAChoice) {
  const Vector2 before = Screen::Size();
  const Ref<Dropdown> list = Spawn(R"(<Template><Component type="Dropdown"/><ResolutionDropdown>
    <_resolutions width="720" height="1280"/><_resolutions width="1920" height="1080" wide="true"/>
    </ResolutionDropdown></Template>)")
                                 ->GetComponent<Dropdown>();
  // The texts come from the listed sizes, with a suffix for the wide one. Filling the list must
  // not count as choosing, so the screen keeps its size until SetValue picks the second row.
  EXPECT_THAT(list->Options(), testing::ElementsAre("720 x 1280", "1920 x 1080 (Wide)"));
  EXPECT_EQ(Screen::Size(), before);
  list->SetValue(1);
  EXPECT_EQ(Screen::Width(), 1920);
  Screen::SetDisplaySize(before.x, before.y);
}

}  // namespace
