/*
 * Implements small scene components: one remembers the first scene's name, one hands the input
 * manager its first selection, and one changes scenes after a delay.
 */
#include "framework/core/shell/SceneHelpers.h"

#include "engine/scene/Scene.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"

#include "framework/core/input/QvInputManager.h"

namespace Qv {

DEFINE_COMPONENT(QvStartSceneHelper)
DEFINE_COMPONENT(QvSceneInitializer)
DEFINE_COMPONENT(SceneAutoSwapper)
DEFINE_COMPONENT(QvEmptyScript)

void QvStartSceneHelper::RecordFirstSceneName() {
  // Later calls keep the first name, so the call must come before the first scene change.
  if (!_firstSceneName) _firstSceneName = Scene::Active()->Name();
}

void QvSceneInitializer::OnWake() {
  if (const Ref<QvInputManager> input = QvInputManager::Instance()) input->SetFirstSelectObject(_firstSelectObject);
  SetEnabled(false);
}

Routine SceneAutoSwapper::Swap() {
  // The flag picks between `RealSeconds` and `Seconds` for the same delay.
  co_await (_useRealTime ? RealSeconds(_sceneSwapReadyTime) : Seconds(_sceneSwapReadyTime));
  QvFramework::Instance()->SceneChange(_nextSceneName, GEnv::GLOBALUI_DEFAULT_FADEOUTTIME,
                                       GEnv::GLOBALUI_DEFAULT_FADEINTIME);
}

}  // namespace Qv
