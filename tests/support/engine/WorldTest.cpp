/*
 * Gives each test a world with freshly mounted resources, a portrait screen and a save folder of
 * its own, and drives it by fixed frames without waiting for real time. The destructor shuts the
 * world down first, while the templates and the folder that it may still use exist.
 */
#include "support/engine/WorldTest.h"

#include <unistd.h>

#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Templates.h"
#include "support/engine/FreshResources.h"

WorldTest::WorldTest() {
  ForgetMountedFiles();
  // The screen belongs to the window and outlives every scene, so a test before may have left it at another size.
  Screen::SetDisplaySize(540, 960);
  Screen::SetSafeInsets(0, 0);
  // mkdtemp writes the unique name over the six X in place, so it needs a string that can be
  // changed.
  std::string folder = std::filesystem::temp_directory_path() / "nightwarden-test-XXXXXX";
  _saveFolder = mkdtemp(folder.data());
  SaveFolder::Set(_saveFolder);
}

WorldTest::~WorldTest() {
  FrameLoop::Shutdown();
  Templates::Forget();
  std::filesystem::remove_all(_saveFolder);
}

void WorldTest::Step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) FrameLoop::Step(frameSeconds);
}

// Rounded to whole frames: 0.5 seconds are 30 frames, 0.005 seconds none.
void WorldTest::StepFor(float seconds) { Step(Math::RoundToInt(seconds / kFrame)); }

bool WorldTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is asked before each frame and once after the last, so one that already holds
  // costs no frame.
  for (int frames = Math::RoundToInt(limitSeconds / kFrame); frames > 0; --frames) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

Ref<SceneObject> WorldTest::Spawn(std::string_view xml, Ref<SceneObject> parent) {
  // Never reset, so no two spawns of a process share an address.
  static int count = 0;
  const std::string address = "Spawned/Object" + std::to_string(++count);
  Resources::Provide(address + ".xml", xml);
  const Ref<SceneObject> object = Templates::Instantiate(address, parent);
  if (!object) throw std::runtime_error("the test's template is malformed");
  return object;
}
