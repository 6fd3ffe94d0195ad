/*
 * Covers the start of the game, scene changes, saved preferences and object pools. The start-up
 * test brings the framework up through an initializer, while the others begin with the framework
 * fixture and add empty scenes to switch between. Much of the behaviour depends on time, so the
 * tests request something, step for part of its duration and check that it is still pending before
 * they let it finish. The pool tests share one template object and look at which clone comes back.
 */
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/render/Quality.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/PlayerPrefUtils.h"
#include "framework/core/input/QvKey.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/shell/QvInitializer.h"
#include "framework/core/shell/SceneHelpers.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/core/util/ObjectPool.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;
using testing::ElementsAre;

namespace {

class TwoSteps : public ILoadFrag_Simple {
  void OnRegistProgressess() override {
    // Runs as the first step of the fragment, so the framework has to be complete before any
    // fragment starts.
    RegistProgress([] { EXPECT_TRUE(QvFramework::Instance()->IsInitializeComplete()); });
    RegistProgress([] {});
  }
};

// Registers its fragment when it awakes, before the test starts the initialization, and records
// the progress and completion calls it gets.
class SampleInitializer : public QvInitializer_Async {
  COMPONENT(SampleInitializer, QvInitializer_Async)

  std::vector<float> progress;
  int completions = 0;

 private:
  void OnAwake() override { RegistLoadFragments(New<TwoSteps>()); }
  void OnChangeLoadProgress(float fProc) override { progress.push_back(fProc); }
  void OnLoadComplete() override { ++completions; }
};
DEFINE_COMPONENT(SampleInitializer)

using StartUp = WorldTest;

TEST_F(StartUp, FragmentsRunInOrderAndTheNextSceneWaitsForItsCaller) {
  QvFramework::SetGameClosed(false);
  Resources::Provide("Scenes/Next.xml", "<Scene/>");
  const Ref<SampleInitializer> initializer =
      Spawn(
          R"(<Template><SampleInitializer initGEnv="template:QvPrefabs/GEnv" _nextScene="Next" _autoSceneChange="false"/></Template>)")
          ->GetComponent<SampleInitializer>();
  initializer->InitializeStart();
  StepFor(1);

  EXPECT_EQ(initializer->completions, 1);
  EXPECT_TRUE(std::ranges::is_sorted(initializer->progress));
  // One of two steps done gives 1 / 2.
  EXPECT_THAT(initializer->progress, testing::Contains(testing::FloatEq(0.5f)));
  EXPECT_EQ(initializer->progress.back(), 1);
  // Loading is complete, but with the automatic change off the next scene must not appear until
  // the caller below is invoked.
  EXPECT_FALSE(Scene::Named("Next"));

  QvInitializer_Async::onSceneChangeCaller();
  StepFor(0.2f);
  EXPECT_TRUE(Scene::Named("Next"));
  EXPECT_TRUE(GEnv::Get());
}

class Shell : public FrameworkTest, public Tracked {
 protected:
  Shell() {
    for (const std::string name : {"First", "Second", "D_InGame_Sample"})
      Resources::Provide("Scenes/" + name + ".xml", "<Scene/>");
    // Counts the announced changes, so a replaced change that still went through would show as a
    // second one.
    QvFramework::onSceneChange.Add(this, [this] { ++sceneChanges; });
  }

  int sceneChanges = 0;
};

TEST_F(Shell, ALaterSceneChangeReplacesOneThatIsUnderWay) {
  // The third callback receives a continuation and never calls it, so this change stays under way
  // until another replaces it.
  QvFramework::Instance()->SceneChangeAsync(
      "First", nullptr, nullptr, [](Callback<>) {}, 0.5f);
  StepFor(1);
  QvFramework::Instance()->SceneChange("First", 0.5f, 0.5f);
  // Still within the 0.5 seconds given to the change, so the next request meets one that is not
  // finished.
  StepFor(0.3f);
  QvFramework::Instance()->SceneChange("Second", 0.5f, 0.5f);
  StepFor(0.5f);
  EXPECT_TRUE(QvAfxPref::WaitingForSceneChange());
  StepFor(1);

  EXPECT_EQ(Scene::Active()->Name(), "Second");
  // Three changes were asked for, but just the last is announced.
  EXPECT_EQ(sceneChanges, 1);
  EXPECT_FALSE(QvAfxPref::WaitingForSceneChange());
}

TEST_F(Shell, OnlyABattleSceneWaitsForAFadeOut) {
  for (const auto& [name, seconds] : {std::pair("First", 0.0), std::pair("D_InGame_Sample", 1.0)}) {
    const double start = Time::UnscaledNow();
    bool entered = false;
    QvFramework::Instance()->SceneChangeAsync(
        name, nullptr, [&] { entered = true; }, nullptr, 0.5f);
    // Stops the test here if the scene is never entered, as the checks below would then measure
    // nothing.
    ASSERT_TRUE(StepUntil([&] { return entered; }));
    EXPECT_EQ(Scene::Active()->Name(), name);
    EXPECT_NEAR(Time::UnscaledNow() - start, seconds, 0.1);
  }
}

TEST_F(Shell, PreferencesAreSavedOnlyOnceLoadedAndComeBackWithReboundKeys) {
  const auto key = New<QvMappedKey>("Jump", true, KeyCode::Space);
  GEnv::Get()->_mapped_Buttons = {key};
  FrameLoop::SetPaused(true);
  // Pausing before a load must write nothing, or defaults could replace the player's saved values.
  EXPECT_FALSE(Preferences::Has("VSN"));

  QvAfxPref::LoadAfxPref();
  QvAfxPref::SetSound_VolumeBGM(0.25f);
  QvAfxPref::SetQuality(Quality::kLow);
  key->SetKeyMap(true, nullptr, KeyCode::J);
  FrameLoop::SetPaused(false);

  SaveFolder::Set(SaveFolder::Path());
  // Sound, quality and key are set to other values first, so what the checks find must have come
  // from the stored preferences.
  QvAfxPref::SetSound_VolumeBGM(1);
  QvAfxPref::SetQuality(Quality::kHigh);
  *key = QvMappedKey("Jump", true, KeyCode::Space);
  QvAfxPref::LoadAfxPref();
  EXPECT_EQ(QvAfxPref::Sound_VolumeBGM(), 0.25f);
  EXPECT_EQ(Quality::Level(), Quality::kLow);
  EXPECT_EQ(key->CurrentKey(), KeyCode::J);
}

TEST_F(Shell, PreferencesOfAnOldVersionAreIgnored) {
  PlayerPrefUtils::SetPref("VSN", 3);
  PlayerPrefUtils::SetPref("SEA", false);
  QvAfxPref::LoadAfxPref();
  // The stored SEA value of false must not be taken over, because it stands beside version 3.
  EXPECT_TRUE(QvAfxPref::Sound_EnableAll());
}

// Take hands out clones of one template, which itself never belongs to the pool.
class Pools : public Shell {
 protected:
  Ref<SceneObject> Take() const { return Utils::InstantiateFromPool(original); }

  const Ref<SceneObject> original = SceneObject::Create("Spark");
};

TEST_F(Pools, TheLastCloneReturnedIsTheFirstReused) {
  const Ref<SceneObject> first = Take(), second = Take();
  Utils::SafeDestroy(first);
  Utils::SafeDestroy(second);
  Step();
  EXPECT_EQ(second->Path(), "_QvObjectPool_/Spark");
  // A template is not a clone, so returning it is refused.
  EXPECT_FALSE(second->IsActiveSelf() || ObjectPool::IsPoolObject(second) || ObjectPool::ReturnToPool(original));

  EXPECT_EQ(Take(), second);
  EXPECT_TRUE(second->IsActiveInHierarchy());
  // Destroys a clone while it waits in the pool. The next Take must pass over it and still give a
  // live object.
  first->DestroyNow();
  EXPECT_TRUE(Take());
}

TEST_F(Pools, ADelayedReturnEndsOnlyTheUseThatAskedForIt) {
  const Ref<SceneObject> clone = Take();
  Utils::SafeDestroy(clone, 1);
  // Returns the clone at once while the delayed return of 1 second is still pending. The next Take
  // gets the same clone, so the old delay could hit the new use.
  Utils::SafeDestroy(clone);
  ASSERT_EQ(Take(), clone);
  Utils::SafeDestroy(clone, 2);

  StepFor(1.5f);
  // The first delay has run out by now, yet the clone stays in use, since that delay belonged to
  // the earlier use.
  EXPECT_TRUE(ObjectPool::IsPoolObject(clone));
  TimeUtils::SetTimeScale(0, GEnv::TIMELAYER_GAME);
  // Delays follow the game's time layer, so five seconds at scale 0 count for nothing.
  StepFor(5);
  EXPECT_TRUE(ObjectPool::IsPoolObject(clone));
  TimeUtils::SetTimeScale(1, GEnv::TIMELAYER_GAME);
  // 1.5 + 0.6 = 2.1 seconds of game time, just past the second delay of 2.
  StepFor(0.6f);
  EXPECT_FALSE(ObjectPool::IsPoolObject(clone));
}

TEST_F(Pools, ClearingDestroysClonesAndSparesTheirTemplates) {
  // One clone waits in the pool and one is in use; clearing must destroy both.
  const Ref<SceneObject> waiting = Take(), inUse = Take();
  Utils::SafeDestroy(waiting);
  ObjectPool::ClearAllObjectPools();
  Step();
  EXPECT_FALSE(waiting || inUse);
  EXPECT_TRUE(original);
}

TEST_F(Pools, ALocalPoolHidesAndReusesItsClones) {
  const Ref<SceneObject> parent = SceneObject::Create("List");
  LocalObjectPool<QvEmptyScript> pool;
  pool.Init(original->AddComponent<QvEmptyScript>(), parent, false);
  // Finds components on active children, so hidden clones do not appear. The template is not under
  // this parent and is not counted either.
  const auto shown = [&] { return parent->GetComponentsInChildren<QvEmptyScript>(); };

  pool.ChangeObjectCount(3);
  pool.ChangeObjectCount(1);
  EXPECT_THAT(shown(), ElementsAre(pool.Item(0)));
  pool.ChangeObjectCount(3);
  EXPECT_EQ(shown(), pool.ObjectPoolList());
  // Growing from 1 back to 3 shows the two hidden clones again instead of making new ones.
  EXPECT_EQ(parent->ChildCount(), 3);
}

}  // namespace
