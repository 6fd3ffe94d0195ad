/*
 * Checks the life of singletons, both plain ones ticked by a container and ones that are scene
 * components. The plain ones write a mark into a shared string when they are made, ticked and
 * released, so one comparison shows the whole order. The component ones are placed on objects,
 * destroyed and looked up again.
 */
#include "framework/core/shell/Singleton.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"

namespace {

// Shared by the tests of plain singletons, so each clears it before it compares.
std::string story;

/// Each needs the one before it in the alphabet; 'A' calls for 'Z' when it is updated.
template <char Name>
class Letter : public Qv::Singleton<Letter<Name>> {
  void Initialize() override {
    // The instance is registered before Initialize runs, so asking for it here returns this object
    // instead of making another.
    EXPECT_EQ(Letter::Instance().Get(), this);
    // Comes before the mark is written, so A is complete first and the story reads +A+B.
    if constexpr (Name == 'B') Letter<'A'>::Instance();
    story += {'+', Name};
  }
  void Update(float) override {
    if constexpr (Name == 'A') Letter<'Z'>::Instance();
    story += Name;
  }
  void Release() override { story += {'-', Name}; }
};

/// Ticks only in fixed steps; the plain per-frame hook it keeps must not cost the ones after it their turn.
class FixedOnly : public Qv::Singleton<FixedOnly> {
  void FixedUpdate(float) override { story += 'F'; }
};

class KeptSingleton : public Qv::SingletonBehaviour<KeptSingleton> {
  COMPONENT(KeptSingleton, Qv::SingletonBehaviour<KeptSingleton>)
  void OnWake() override { wasVisibleAtWake = Instanced() == this; }
  // Starts false, so a wake that never came fails the test as well.
  bool wasVisibleAtWake = false;
};
DEFINE_COMPONENT(KeptSingleton)

class SceneSingleton : public Qv::LocalBehaviour<SceneSingleton> {
  COMPONENT(SceneSingleton, Qv::LocalBehaviour<SceneSingleton>)
};
DEFINE_COMPONENT(SceneSingleton)

TEST(Singleton, IsTickedInTheOrderOfCreationAndReleasedInReverse) {
  story.clear();
  Letter<'B'>::Instance();
  Qv::SingletonContainer::Update(0);
  Qv::SingletonContainer::Release();
  // A makes Z during its own update, before it writes its mark, and Z is still ticked in that same
  // pass: +Z, then A, B, Z.
  EXPECT_EQ(story, "+A+B+ZABZ-Z-B-A");
  EXPECT_FALSE(Letter<'A'>::Instanced());

  Letter<'A'>::Instance();
  EXPECT_THAT(story, testing::EndsWith("-A+A"));
  // The container is shared by the tests, so nothing may be left in it.
  Qv::SingletonContainer::Release();
}

TEST(Singleton, OneWithoutAHookDoesNotHoldUpTheOthers) {
  story.clear();
  Letter<'A'>::Instance();
  FixedOnly::Instance();
  Letter<'Z'>::Instance();
  // Drops the creation marks. Z already exists here, so the updates of A make nothing new.
  story.clear();
  for (int pass = 0; pass < 3; ++pass) {
    Qv::SingletonContainer::Update(0);
    Qv::SingletonContainer::FixedUpdate(0);
  }
  EXPECT_EQ(story, "AZFAZFAZF");
  Qv::SingletonContainer::Release();
  EXPECT_EQ(story, "AZFAZFAZF-Z-A");

  // Made again, they are ticked again, as is one first made during the pass.
  Letter<'A'>::Instance();
  FixedOnly::Instance();
  story.clear();
  Qv::SingletonContainer::Update(0);
  Qv::SingletonContainer::FixedUpdate(0);
  // Z was released too, so A makes it again within the pass: +Z, A, Z, and then F from the fixed
  // step.
  EXPECT_EQ(story, "+ZAZF");
  Qv::SingletonContainer::Release();
}

using SingletonBehaviourTest = WorldTest;

TEST_F(SingletonBehaviourTest, IsFoundOrMadeAndOutlivesItsScene) {
  const auto placed = SceneObject::Create("Placed")->AddComponent<KeptSingleton>();
  EXPECT_EQ(KeptSingleton::Instance(), placed);
  // Being looked up has moved the object out of the active scene, which lets it survive a scene
  // change.
  EXPECT_NE(placed->Object()->GetScene(), Scene::Active());

  placed->Object()->DestroyNow();
  // With the placed one gone, Instance makes a new object and names it after the class.
  EXPECT_EQ(KeptSingleton::Instance()->ObjectName(), "KeptSingleton");
  EXPECT_TRUE(KeptSingleton::Instance()->wasVisibleAtWake);
}

TEST_F(SingletonBehaviourTest, AnOldLocalInstanceDoesNotUnregisterTheLiveOne) {
  const CapturedLog log;
  const auto old = SceneObject::Create("Old")->AddComponent<SceneSingleton>();
  const auto live = SceneObject::Create("Live")->AddComponent<SceneSingleton>();
  EXPECT_TRUE(log.Contains("SceneSingleton's instance is alreay activated!"));

  // The newer instance has taken over, so the end of the older one must leave the registration
  // alone.
  old->Object()->DestroyNow();
  EXPECT_EQ(SceneSingleton::Instanced(), live);
  live->Object()->DestroyNow();
  EXPECT_FALSE(SceneSingleton::Instanced());
}

}  // namespace
