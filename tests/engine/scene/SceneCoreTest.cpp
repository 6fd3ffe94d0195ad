/*
 * Drives the scene engine frame by frame with Step and StepFor, and compares what the hooks and
 * routines did with an exact list of notes. HookProbe and the routines append to one shared trace;
 * TakeTrace hands it over and empties it, so an expectation covers just what happened since the
 * last take. A test therefore takes the trace once its set-up is done, then steps, then takes it
 * again. Actions hung on a probe let a test change the scene from inside a running hook.
 * SceneLoading adds small scenes in memory on top of this, for the tests of loading and unloading.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

namespace {

// Shared by the probes and the routines, so that its order is the order of events across objects,
// and not just within one.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

/// Notes its hooks in the trace, and runs whatever a test hangs on one of them.
class HookProbe : public Component {
  COMPONENT(HookProbe, Component)

  int health = 0;
  Ref<HookProbe> partner;
  std::vector<Ref<SceneObject>> watched;
  // Keyed by the hook's short name as Note gets it, such as "frame" or "destroy".
  std::map<std::string, std::function<void()>> on;

  // The fields are optional so that a scene can hold a bare <HookProbe/> with no partner. A clone
  // gets its values through them too: health is copied and the references are remapped.
  void Describe(Fields& f) override { OPTIONAL_FIELDS(f, health, partner, watched); }
  void Rest(bool idle) { SetIdle(idle); }

 private:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  // The note goes in before the action runs, so whatever the action sets off is listed after the
  // hook that caused it, and a hook that throws has still left its note.
  void Note(const std::string& hook) {
    trace.push_back(ObjectName() + "." + hook);
    // Looked up first because operator[] would insert an empty function for a hook without an
    // action, and calling that throws std::bad_function_call.
    if (on.contains(hook)) on[hook]();
  }
};
DEFINE_COMPONENT(HookProbe)

/// Counts the fixed steps that it has seen.
class StepCounter : public Component {
  COMPONENT(StepCounter, Component)

 public:
  int steps = 0;

 private:
  void OnFixedStep() override { ++steps; }
};

DEFINE_COMPONENT(StepCounter)

class SceneCore : public WorldTest {
 protected:
  // The trace outlives the fixture, so notes left over from an earlier test in the same process
  // have to go first.
  SceneCore() { trace.clear(); }

  // Creation leaves notes of its own, such as "wake" and "enable" on an active object; tests that
  // look only at later hooks take the trace after calling this.
  static Ref<HookProbe> NewProbe(std::string name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<HookProbe>();
  }
};

// The states are the object's own active flag, that of its parent, and the component's enabled
// flag. Waking needs just the first two, which is why "a.wake" comes while the probe is still
// disabled; enabling needs the third as well.
TEST_F(SceneCore, HooksFollowTheThreeStates) {
  const Ref<SceneObject> parent = SceneObject::Create("parent");
  parent->SetActive(false);
  const Ref<HookProbe> probe = NewProbe("a", parent);
  probe->SetEnabled(false);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("a.wake"));
  probe->SetEnabled(true);
  // Of the two frames only the first brings "a.start", directly before its "a.frame".
  Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a.enable", "a.start", "a.frame", "a.frame"));

  parent->SetActive(false);
  Step();
  EXPECT_TRUE(probe->Object()->IsActiveSelf() && probe->IsEnabled());
  // Leaving the inactive parent makes the object active again by its own flag, hence the second
  // "a.enable". No second "a.start" follows, as starting happens once.
  probe->Object()->SetParent(nullptr);
  FrameLoop::Shutdown();
  EXPECT_THAT(TakeTrace(), ElementsAre("a.disable", "a.enable", "a.quit", "a.disable", "a.destroy"));
}

TEST_F(SceneCore, ADestroyedObjectIsReadableUntilTheNextSceneChange) {
  Resources::Provide("Scenes/Empty.xml", "<Scene/>");
  const Ref<SceneObject> parent = SceneObject::Create("parent");
  parent->SetPosition({5, 0, 0});
  const Ref<HookProbe> caster = NewProbe("caster", parent);
  caster->health = 7;

  // Destruction is due after half a second: at 0.4 the reference still tests true, at 0.6 it tests
  // false.
  caster->Object()->Destroy(0.5f);
  StepFor(0.4f);
  EXPECT_TRUE(caster);
  StepFor(0.2f);
  EXPECT_FALSE(caster);
  EXPECT_EQ(parent->ChildCount(), 0);
  // A reference to a destroyed component tests false and yet can be read through. Its object also
  // keeps its world position of 5, although the parent no longer counts it as a child.
  EXPECT_EQ(caster->health, 7);
  EXPECT_EQ(caster->Object()->Position(), (Vector3{5, 0, 0}));

  Scene::Load("Empty");
  Step();
  // The load took effect in the step above, and from then on using the old reference throws
  // instead of reaching freed memory.
  EXPECT_THROW(caster->health = 0, std::logic_error);
}

// The destructions nest: the parent's frame destroys the child, whose disable hook destroys the
// parent, whose destroy hook removes the other probe. Only then does the outermost call finish, so
// "child.destroy" comes last, and just once although its parent died meanwhile.
TEST_F(SceneCore, HooksMayDestroyAnything) {
  const Ref<HookProbe> parent = NewProbe("parent");
  const Ref<HookProbe> child = NewProbe("child", parent->Object());
  const Ref<HookProbe> other = NewProbe("other");
  Step();
  parent->on["frame"] = [&] { child->Object()->DestroyNow(); };
  child->on["disable"] = [&] { parent->Object()->DestroyNow(); };
  parent->on["destroy"] = [&] { other->DestroyComponentNow(); };
  TakeTrace();

  // The second frame adds no note, which shows that none of the three is still called after its
  // end.
  Step(2);

  EXPECT_THAT(TakeTrace(), ElementsAre("parent.frame", "child.disable", "parent.disable", "parent.destroy",
                                       "other.disable", "other.destroy", "child.destroy"));
  EXPECT_FALSE(parent || child || other);
}

TEST_F(SceneCore, AnIdleComponentIsPassedByAndKeepsItsTurn) {
  const Ref<HookProbe> first = NewProbe("first");
  const Ref<HookProbe> idle = NewProbe("idle");
  const Ref<HookProbe> last = NewProbe("last");
  idle->Rest(true);
  Step();
  TakeTrace();
  Step();
  idle->Rest(false);
  // The woken probe runs between its neighbours again, and not at the end as a newly added one
  // would.
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("first.frame", "last.frame", "first.frame", "idle.frame", "last.frame"));

  // Disabled and enabled again, it stays idle.
  idle->Rest(true);
  idle->SetEnabled(false);
  idle->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("idle.disable", "idle.enable", "first.frame", "last.frame"));

  // Woken by a hook earlier in the same pass it has its turn in that pass; sent to rest by one, it misses it.
  first->on["frame"] = [&] {
    idle->Rest(false);
    last->Rest(true);
  };
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("first.frame", "idle.frame"));
}

TEST_F(SceneCore, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  const CapturedLog log(CapturedLog::kExceptions);
  // Using an empty reference throws, so this hook fails after its note is written. The probe made
  // next must still get its frame.
  NewProbe("a")->on["frame"] = [] { Ref<HookProbe>()->health = 1; };
  NewProbe("b");
  Step();
  EXPECT_EQ(trace.back(), "b.frame");
  EXPECT_TRUE(log.Contains("HookProbe::OnFrame on a"));
}

TEST_F(SceneCore, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
  const Ref<SceneObject> outside = SceneObject::Create("outside");
  const Ref<HookProbe> root = NewProbe("root");
  root->partner = NewProbe("child", root->Object());
  // One reference points out of the cloned tree and one into it. In the copy the first must stay
  // the same object and the second must become the copy's own child, in the same order.
  root->watched = {outside, root->partner->Object()};
  root->health = 9;
  TakeTrace();

  const Ref<HookProbe> copy = CloneWithObject(root);

  // A parent is woken and enabled before its child is woken. The names are those of the originals,
  // as a clone keeps them.
  EXPECT_THAT(TakeTrace(), ElementsAre("root.wake", "root.enable", "child.wake", "child.enable"));
  EXPECT_EQ(copy->health, 9);
  EXPECT_EQ(copy->partner->Object()->Parent(), copy->Object());
  EXPECT_THAT(copy->watched, ElementsAre(outside, copy->Object()->Child(0)));
}

TEST_F(SceneCore, AVisitMeetsWhatASearchListsInTheSameOrder) {
  const Ref<HookProbe> root = NewProbe("root");
  const Ref<HookProbe> hidden = NewProbe("hidden", root->Object());
  NewProbe("under hidden", hidden->Object());
  NewProbe("last", root->Object());
  // The inactive branch lies between the root and "last", so a visit that leaves it out must still
  // go on to the sibling after it.
  hidden->Object()->SetActive(false);

  for (const bool includeInactive : {false, true}) {
    std::vector<Ref<HookProbe>> visited;
    root->Object()->ForEachComponentInChildren<HookProbe>(includeInactive,
                                                          [&](HookProbe& probe) { visited.push_back(&probe); });
    // The search is the yardstick here, so this holds the two to one another and not to a written
    // list.
    EXPECT_EQ(visited, root->Object()->GetComponentsInChildren<HookProbe>(includeInactive)) << includeInactive;
  }
}

TEST_F(SceneCore, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
  const Ref<SceneObject> parent = SceneObject::Create("parent");
  parent->SetLocalPose({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const Ref<SceneObject> child = SceneObject::Create("child");
  child->SetPosition({3, 2, 3});

  child->SetParent(parent);
  // The child lies 2 along x from the parent. Undoing the quarter turn makes that 2 along z, and
  // undoing the scale of 2 makes it 1, hence (0, 0, 1).
  EXPECT_LT(Vector3::Distance(child->LocalPosition(), {0, 0, 1}), 1e-5f);
  EXPECT_LT(Vector3::Distance(child->Forward(), Vector3::Forward()), 1e-5f);
  EXPECT_EQ(child->WorldScale(), Vector3::One());
  parent->SetLocalPosition({});
  // The local pose is kept when the parent moves: (0, 0, 1) doubled and turned is (2, 0, 0), now
  // measured from the origin.
  EXPECT_LT(Vector3::Distance(child->Position(), {2, 0, 0}), 1e-5f);

  const CapturedLog log;
  // The child already hangs below the parent, so this would close a loop. It is refused with one
  // logged error, and the parent stays a root.
  parent->SetParent(child);
  EXPECT_FALSE(parent->Parent());
  EXPECT_EQ(log.Errors().size(), 1u);
}

// PoseVersion must change exactly when the world pose may have, since a reader compares versions
// to learn whether to work it out again.
TEST_F(SceneCore, AWorldPoseFollowsEveryChangeAboveItAndOnlyThose) {
  const Ref<SceneObject> top = SceneObject::Create("top");
  const Ref<SceneObject> middle = SceneObject::Create("middle", top);
  const Ref<SceneObject> leaf = SceneObject::Create("leaf", middle);
  const Ref<SceneObject> other = SceneObject::Create("other");
  const Ref<SceneObject> sibling = SceneObject::Create("sibling", middle);
  leaf->SetLocalPosition({0, 0, 1});
  other->SetLocalPosition({0, 5, 0});

  struct Case {
    const char* change;
    std::function<void()> make;
    Vector3 leafAfter;
    bool leafMoves;
  };
  // The cases build on one another and must stay in this order. After the top has moved to x = 1,
  // the middle's quarter turn carries the leaf's (0, 0, 1) to (1, 0, 0), giving (2, 0, 0); under
  // the other object at height 6 the same offset gives (1, 6, 0). Passing false to SetParent keeps
  // the local pose, so the world pose changes.
  const Case cases[] = {
      {"the top moves",
       [&] {
         top->SetLocalPosition({1, 0, 0});
       },
       {1, 0, 1},
       true},
      {"the middle turns", [&] { middle->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, {2, 0, 0}, true},
      {"an unrelated object moves",
       [&] {
         other->SetLocalPosition({0, 6, 0});
       },
       {2, 0, 0},
       false},
      {"a sibling moves",
       [&] {
         sibling->SetLocalPosition({0, 1, 0});
       },
       {2, 0, 0},
       false},
      {"the middle moves to another parent", [&] { middle->SetParent(other, false); }, {1, 6, 0}, true},
      {"the middle becomes a root", [&] { middle->SetParent(nullptr, false); }, {1, 0, 0}, true},
      {"the top moves, no longer above",
       [&] {
         top->SetLocalPosition({9, 9, 9});
       },
       {1, 0, 0},
       false},
      {"the leaf itself moves",
       [&] {
         leaf->SetLocalPosition({0, 0, 2});
       },
       {2, 0, 0},
       true},
  };
  for (const Case& c : cases) {
    const uint32_t before = leaf->PoseVersion();
    // Reading must not count as a change, or the comparison after the case would prove nothing.
    EXPECT_EQ(leaf->PoseVersion(), before) << "reading twice, before " << c.change;
    c.make();
    EXPECT_LT(Vector3::Distance(leaf->Position(), c.leafAfter), 1e-5f) << c.change;
    EXPECT_EQ(leaf->PoseVersion() != before, c.leafMoves) << c.change;
  }
}

// The text is taken by value because a coroutine keeps its parameters in its own frame, where a
// reference could outlast the caller's string. The co_return is what makes this a coroutine at
// all.
Routine Note(std::string text) {
  trace.push_back(text);
  co_return;
}

Routine Waits() {
  co_await Note("started");
  co_await EndOfFrame();
  co_await Note("frame ended");
  co_await RealSeconds(0.1f);
  co_await Note("real time passed");
  co_await Seconds(0.1f);
  co_await Note("game time passed");
}

Routine EveryFrame(std::function<void()> action) {
  // Its buffer is freed with the coroutine's frame. Reading it after the action checks that a
  // routine which ends itself keeps its frame until it next gives up control; at(3) is 0, so the
  // note reads "tick 0".
  const std::vector<int> localOnTheHeap(10);
  for (;;) {
    co_await NextFrame();
    action();
    trace.push_back("tick " + std::to_string(localOnTheHeap.at(3)));
  }
}

// Puts one routine inside another, so that ending or failing has to reach through the whole chain.
Routine Nested(Routine inner) { co_await std::move(inner); }

TEST_F(SceneCore, RoutinesWaitOnTheRightClock) {
  const Ref<HookProbe> probe = NewProbe("a");
  // Routines run on while their component is disabled, and the probe's own frame notes stay out of
  // the trace.
  probe->SetEnabled(false);
  Time::SetScale(0);
  TakeTrace();

  const RoutineHandle routine = probe->StartRoutine(Waits());
  // A routine runs up to its first real wait inside StartRoutine, before any frame has passed.
  EXPECT_THAT(TakeTrace(), ElementsAre("started"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("frame ended"));
  // With the time scale at 0 a whole second passes the wait for 0.1 real seconds, but leaves the
  // one for 0.1 game seconds where it is.
  StepFor(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("real time passed"));
  Time::SetScale(1);
  StepFor(0.12f);
  EXPECT_THAT(TakeTrace(), ElementsAre("game time passed"));
  EXPECT_FALSE(routine);
}

TEST_F(SceneCore, ARoutineMayEndItselfInAnyWay) {
  RoutineHandle routine;
  Ref<HookProbe> probe;
  // The actions capture the two variables by reference, so each round acts on the probe and the
  // routine made in that round.
  const std::function<void()> ways[] = {
      [&] { routine.Stop(); },
      [&] { probe->Object()->SetActive(false); },
      [&] { probe->Object()->DestroyNow(); },
      [&] { probe->DestroyComponentNow(); },
  };
  for (const std::function<void()>& end : ways) {
    probe = NewProbe("a");
    probe->SetEnabled(false);
    routine = probe->StartRoutine(Nested(EveryFrame(end)));
    TakeTrace();
    Step(3);
    // Left alone, the loop would tick in each of the three frames. One tick means that the round
    // in which it was ended still ran to its next wait, and that no other followed.
    EXPECT_EQ(std::ranges::count(trace, "tick 0"), 1);
    EXPECT_FALSE(routine);
  }
}

TEST_F(SceneCore, AnExceptionEndsTheWholeChainOfRoutines) {
  const CapturedLog log(CapturedLog::kExceptions);
  const RoutineHandle routine =
      NewProbe("a")->StartRoutine(Nested(EveryFrame([] { throw std::runtime_error("deep"); })));
  Step(3);
  EXPECT_FALSE(routine);
  // The exception thrown in the inner routine is logged once, although two routines end by it and
  // three frames are stepped.
  EXPECT_THAT(log.Errors(), ElementsAre("routine: deep"));
}

Routine Ticks(std::string name, RoutineWait wait) {
  for (;;) {
    co_await wait;
    trace.push_back(name);
  }
}

TEST_F(SceneCore, RoutinesKeepTheirOrderWhileOthersEndAndBegin) {
  const Ref<HookProbe> a = NewProbe("a"), b = NewProbe("b");
  a->SetEnabled(false);
  b->SetEnabled(false);
  a->StartRoutine(Ticks("1", NextFrame()));
  const RoutineHandle second = a->StartRoutine(Ticks("2", NextFrame()));
  a->StartRoutine(Ticks("3", EndOfFrame()));
  b->StartRoutine(Ticks("4", NextFrame()));
  TakeTrace();
  Step();
  // Waits for the next frame resume in the order in which they were started, across components.
  // The third was started before the fourth but waits for the end of the frame, so it comes after
  // it.
  EXPECT_THAT(TakeTrace(), ElementsAre("1", "2", "4", "3"));

  // The two that end leave gaps that the next frame closes; the others go on waiting as they did.
  second.Stop();
  b->Object()->DestroyNow();
  TakeTrace();
  Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("1", "3", "1", "3"));
  a->StartRoutine(Ticks("5", NextFrame()));
  Step();
  // A routine started later joins behind those already waiting for the same moment: after "1", yet
  // before "3", which belongs to the end of the frame.
  EXPECT_THAT(TakeTrace(), ElementsAre("1", "5", "3"));
}

// Gives each scene one object of the scene's own name. Its probe is disabled, so that loading and
// unloading leave only "wake" and "destroy" in the trace.
class SceneLoading : public SceneCore {
 protected:
  SceneLoading() {
    for (const std::string name : {"Old", "New", "Extra"}) {
      Resources::Provide("Scenes/" + name + ".xml",
                         "<Scene><Object name='" + name + "'><HookProbe enabled='false'/></Object></Scene>");
    }
    Scene::LoadNow("Old");
    TakeTrace();
  }
};

TEST_F(SceneLoading, TheOldSceneDiesBeforeTheNewOneWakesAndKeptObjectsStay) {
  const Ref<SceneObject> kept = SceneObject::Create("kept");
  Scene::KeepAcrossScenes(kept);

  Scene::Load("New");
  Scene::Load("Extra", SceneLoadMode::Additive);
  // Load only asks; both loads are carried out in the next step, in the order of the calls.
  EXPECT_THAT(TakeTrace(), IsEmpty());
  Step();

  EXPECT_THAT(TakeTrace(), ElementsAre("Old.destroy", "New.wake", "Extra.wake"));
  EXPECT_TRUE(kept);
  // New objects go to the active scene, which is the one loaded in place of the old, not the one
  // added to it.
  EXPECT_EQ(SceneObject::Create("a")->GetScene(), Scene::Named("New"));
  Scene::SetActive(Scene::Named("Extra"));
  const Ref<SceneObject> inExtra = SceneObject::Create("b");
  // Unloading takes along what was created in the scene, and as it was the active one, that role
  // falls back to "New".
  Scene::Named("Extra")->Unload();
  EXPECT_FALSE(inExtra);
  EXPECT_EQ(Scene::Active()->Name(), "New");
}

TEST_F(SceneLoading, AHeldLoadWaitsAndCanBeSuperseded) {
  const Ptr<SceneLoad> held = Scene::LoadInBackground("Extra");
  held->SetAllowActivation(false);
  Step(5);
  // A load that may not activate stops at 0.9 and leaves the old scene running, however many
  // frames pass.
  EXPECT_EQ(held->Progress(), 0.9f);

  const Ptr<SceneLoad> later = Scene::LoadInBackground("New");
  held->SetAllowActivation(true);
  Step(5);
  EXPECT_TRUE(held->IsDone() && later->IsDone());
  // "Extra" never wakes, even though it was allowed to before the last steps: the later load took
  // its place, and the earlier one merely counts as done.
  EXPECT_THAT(TakeTrace(), ElementsAre("Old.destroy", "New.wake"));
}

// A load takes a number of frames that differs from run to run, so that a seeded fight would come out differently if
// its fixed steps fell where those of the scenes before it left off.
TEST_F(SceneLoading, AnEnteredSceneTakesItsFixedStepsOnTheSameFramesHoweverLongTheWayThere) {
  Resources::Provide("Scenes/Counted.xml", "<Scene><Object name='Counted'><StepCounter/></Object></Scene>");
  std::vector<std::vector<int>> seen;
  for (int before = 0; before < 6; ++before) {
    // Stepping from 0 to 5 frames before the load shifts where the fixed steps would fall if their
    // clock ran on from the old scene.
    Step(before);
    Scene::Load("Counted");
    Step();
    const Ref<StepCounter> counter = Scene::FindObject("Counted")->GetComponent<StepCounter>();
    std::vector<int>& steps = seen.emplace_back();
    // The count is noted before each step, so the first entry is what the entering frame itself
    // brought.
    for (int frame = 0; frame < 12; ++frame, Step()) steps.push_back(counter->steps);
    Scene::LoadNow("Old");
  }
  EXPECT_THAT(seen, Each(Eq(seen.front())));
}

TEST_F(SceneLoading, AMissingSceneLeavesTheWorldAsItIs) {
  const CapturedLog log;
  const Ptr<SceneLoad> load = Scene::Load("../Nowhere");
  Step();
  // A failed load is done as well, so code that waits for IsDone does not hang; HasFailed tells
  // the two endings apart.
  EXPECT_TRUE(load->IsDone() && load->HasFailed());
  EXPECT_TRUE(Scene::FindObject("Old"));
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
