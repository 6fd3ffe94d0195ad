/*
 * Mounts the packed bundles before it loads the settings, initializes the shell with those, and
 * lets two frames pass before the test's own body runs.
 */
#include "support/framework/FrameworkTest.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Templates.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"

using namespace Qv;

FrameworkTest::FrameworkTest() {
  Resources::MountPackedBundles();
  QvFramework::SetGameClosed(false);
  const Ref<GEnv> settings = Templates::Load("QvPrefabs/GEnv")->GetComponent<GEnv>();
  QvFramework::Instance()->Initialize(false, settings, nullptr, nullptr);
  Step(2);
}
