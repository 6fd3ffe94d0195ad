/*
 * Exercises the console commands, the debug windows, the on-screen log and the frame meter.
 * Commands are registered and then run as typed lines, while the log and the meter are spawned
 * with the texts they write to, which the tests read back.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/DebugHud.h"
#include "framework/core/debug/DebugWindows.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;
using testing::ElementsAre;

namespace {

using DebugTools = FrameworkTest;

TEST_F(DebugTools, ACommandRunsOnlyWithAValueOfItsType) {
  std::vector<int> values;
  EXPECT_TRUE(
      QvConsoleOrderContainer::RegistConsoleOrder<int>("gold", "", [&](int value) { values.push_back(value); }));
  // A name that is taken is refused and the first handler stays, so the one that fails must never
  // run.
  EXPECT_FALSE(QvConsoleOrderContainer::RegistConsoleOrder<int>("gold", "", [](int) { FAIL(); }));
  // A missing value, a word in place of a number and a name in another case are each passed over.
  for (const char* line : {"gold 5", "gold", "gold five", "Gold 6", "gold -7"}) QvConsoleWindow::DoConsoleOrder(line);
  EXPECT_THAT(values, ElementsAre(5, -7));
}

TEST_F(DebugTools, TheWindowsAreSwitchedOff) {
  QvDebugFeatureContainer::RegistDebugFeature("Give gold", "gold 100");
  QvConsoleWindow::OpenWindow();
  QvDebugFeatureWindow::OpenWindow();
  EXPECT_TRUE(Scene::FindComponent<QvDebugFeatureButton>());
  Step();
  // The console counts as opened although no window component is in the scene.
  EXPECT_TRUE(QvConsoleWindow::IsOpened());
  EXPECT_FALSE(Scene::FindComponent<QvConsoleWindow>(true) || Scene::FindComponent<QvDebugFeatureWindow>(true));
}

TEST_F(DebugTools, TheLogCanvasScrollsSkipsRepeatsAndLetsLinesExpire) {
  const Ref<SceneObject> root = Spawn(R"(<Template as="Canvas"><QvDebugLogCanvas/>
    <Column bind="_foldRoot"><Repeat count="2"><Text bind="_logs"/></Repeat></Column>
  </Template>)");
  const auto lines = [&] {
    std::vector<std::string> texts;
    for (const Ref<Text> line : root->GetComponentsInChildren<Text>()) texts.push_back(line->GetText());
    return texts;
  };
  for (const char* text : {"a", "a", "b", "c", "c"})
    root->GetComponent<QvDebugLogCanvas>()->PushLog(eMessageType::Good, text);
  // Repeats in a row are dropped, leaving a, b, c, and two lines have room for the last two. With
  // repeats kept, both would show c.
  EXPECT_THAT(lines(), ElementsAre("b", "c"));
  StepFor(5.1f);
  // Lines expire one at a time: b is gone and c has moved up.
  EXPECT_THAT(lines(), ElementsAre("c", ""));
}

TEST_F(DebugTools, TheFrameMeterCountsOnlyMeasuredFrames) {
  const Ref<SceneObject> root = Spawn(R"(<Template as="Canvas"><QvFrameDebugger/>
    <Text bind="_framePerSec"/><Image bind="_frameDrawGraph" size="8"/>
  </Template>)");
  Step(1, 0.01f);
  Step(1, 0.04f);
  // The rate is frames over time, 2 / 0.05 = 40, not the mean of 100 and 25.
  EXPECT_EQ(root->GetComponentInChildren<Text>()->GetText(), "FPS : 40.00 [25.00 ... 100.00]");
}

}  // namespace
