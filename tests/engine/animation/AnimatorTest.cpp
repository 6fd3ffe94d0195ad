/*
 * Checks how animators, clip players and jointed illustrations turn XML clips into poses, field
 * values and method calls on a small spawned figure. The fixture registers its XML under resource
 * paths, then `Make` spawns a root that holds the component under test, a `Puppet` and a child
 * named Arm. Clip events land in `Puppet::cues`, which shows what fired and in which order, and
 * poses are read back from the arm. Many tests call `Update` directly to control time exactly;
 * others run frames with `Step`, so that time scale, enabling and destruction take part.
 */
#include "engine/animation/Animator.h"

#include <array>

#include "engine/animation/AnimationFiles.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/JointedIllustration.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "support/engine/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands at the receiving end of the clips: events call its method, and a key can write its field.
// `onCue` lets a test interfere from inside an event, while the animation is still advancing.
class Puppet : public Component {
  COMPONENT(Puppet, Component)
  std::vector<int> cues;
  std::function<void(int)> onCue;
  float glow = 0;

  // The number is recorded before `onCue` runs, so a cue whose handler stops the animation or
  // destroys the object is still in the list. Nothing touches the object after the handler, which
  // may have destroyed it.
  void Cue(int number) {
    cues.push_back(number);
    if (onCue) onCue(number);
  }
  // The XML finds members by the names listed here: `call="Cue"` needs the method, and
  // `self.Puppet.glow` needs the field.
  void Describe(Fields& f) override {
    FIELDS(f, glow);
    METHODS(f, Cue);
  }
};
DEFINE_COMPONENT(Puppet)

/// Runs a function as it is disabled.
class Tripwire : public Component {
  COMPONENT(Tripwire, Component)
  std::function<void()> onDisable;

  // A clip that keys an object's `active` to false gets here while the animator is still writing
  // its pose, so the function can change the animator at that very moment.
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};
DEFINE_COMPONENT(Tripwire)

constexpr std::string_view kController = R"(
<Animator>
  <Parameters trigger="Strike" int="Hold" float="Speed Pace" bool="Wave"/>
  <Clip name="Idle" loop="true" length="1"><Key t="0" Arm.offset="0 0 0"/></Clip>
  <Clip name="Run" loop="true">
    <Key t="0" Arm.offset="0 4 0" self.motion="0 0 0"/> <Key t="1" self.motion="0 0 3" ease="linear"/>
  </Clip>
  <Clip name="Strike">
    <Key t="0" Arm="0"/> <Key t="1" Arm="80" ease="linear"/>
    <Event t="0" call="Cue" argument="1"/> <Event t=".5" call="Cue" argument="2"/> <Event t="1" call="Cue" argument="3"/>
  </Clip>
  <Clip name="Hold" loop="true" length=".25"><Event t="0" call="Cue" argument="9"/></Clip>
  <Clip name="Wave"><Key t="0" self.Puppet.glow="7"/></Clip>
  <Layer>
    <State name="Move" tag="Locomotion" blend="Speed"><Motion clip="Idle"/><Motion clip="Run" at="1"/></State>
    <State name="Strike" tag="Action" clip="Strike" speed="Pace" enter="Strike" fade="0">
      <Go to="Hold" at="end" when="Hold>1"/> <Go to="Move" at="end" fade="1"/>
    </State>
    <State name="Hold" clip="Hold"><Go to="Move" when="!Hold"/></State>
  </Layer>
  <Layer><State name="Empty"/><State name="Wave" clip="Wave" enter="Wave" fade="0"/></Layer>
</Animator>)";

// Arm.position replaces the arm's place, where the controller's Arm.offset is added to it. Two
// events share t=1, so that a seek made by the first can show whether the second is lost or
// repeated.
constexpr std::string_view kClip = R"(
<Clip>
  <Key t="0" Arm.position="0 0 0" Arm.active="true"/> <Key t="2" Arm.position="8 0 0" Arm.active="false" ease="linear"/>
  <Event t="0" call="Cue" argument="1"/> <Event t="1" call="Cue" argument="2"/>
  <Event t="1" call="Cue" argument="3"/> <Event t="2" call="Cue" argument="4"/>
</Clip>)";

// Strike turns the arm by 80 degrees in one second, so a pitch tells the time within the clip: 40
// degrees is half a second. At its end, Strike tries its two ways out in order: to Hold if that
// parameter is above 1, otherwise back to Move with a fade of one second.
class AnimatorTest : public WorldTest {
 protected:
  // The texts must be in place before `Make` spawns a component that names them. Components leave
  // out the .xml ending that is given here.
  AnimatorTest() {
    Resources::Provide("Animations/Puppet.xml", kController);
    Resources::Provide("Animations/Slide.xml", kClip);
  }
  // The arm rests at (1, 0, 0), which is `Vector3::Right()` in the checks below. When a test
  // passes another component, such as a `ClipPlayer`, the root has no Animator and `animator` is
  // not to be used.
  void Make(std::string component = R"(<Animator controller="Animations/Puppet"/>)") {
    root = Spawn("<Template>" + component + R"(<Puppet/><Object name="Arm" position="1 0 0"/></Template>)");
    animator = root->GetComponent<Animator>();
    puppet = root->GetComponent<Puppet>();
    arm = root->FindChild("Arm");
  }
  float Pitch() const { return arm->LocalEulerAngles().x; }

  Ref<SceneObject> root, arm;
  Ref<Animator> animator;
  Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, ALongFrameFiresEveryEventAcrossStatesAndLoops) {
  Make();
  animator->SetInteger("Hold", 2);
  animator->SetTrigger("Strike");
  // One update covers the whole second of Strike with cues 1, 2 and 3, and leaves 0.6 s for Hold.
  // That clip lasts 0.25 s, so its event fires at 0, 0.25 and 0.5 s, and the normalized time is
  // 0.6 / 0.25 = 2.4. Pace was never set, and Strike runs at normal speed.
  animator->Update(1.6f);
  EXPECT_THAT(puppet->cues, ElementsAre(1, 2, 3, 9, 9, 9));
  EXPECT_TRUE(animator->CurrentState().IsName("Hold"));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.4f, 1e-3);
  // Entering the state has used up the trigger.
  EXPECT_FALSE(animator->GetBool("Strike"));
}

TEST_F(AnimatorTest, AnInterruptedStateFiresNoMore) {
  Make();
  puppet->onCue = [&](int cue) {
    // Leaving Strike at 0.5 s must drop cue 3, although the same update still has seconds to
    // spend.
    if (cue == 2) animator->Play("Move");
  };
  animator->SetTrigger("Strike");
  animator->Update(5);
  EXPECT_THAT(puppet->cues, ElementsAre(1, 2));

  // Now the first cue destroys the whole figure in the middle of the update, so cues 2 and 3 must
  // not follow, even though the frame is long enough for them.
  puppet->onCue = [&](int) { root->DestroyNow(); };
  animator->SetTrigger("Strike");
  Step(1, 2);
  EXPECT_THAT(puppet->cues, ElementsAre(1, 2, 1));
}

TEST_F(AnimatorTest, AWaitingTransitionIsTakenWhenItsTimeComesOrItsParameterChanges) {
  Make();
  const auto tagIs = [&](std::string_view tag) {
    EXPECT_EQ(animator->CurrentTagHash(), Animator::StringToHash(tag));
    EXPECT_EQ(animator->CurrentTagHash(), animator->CurrentState().tagHash);
  };
  tagIs("Locomotion");
  animator->SetTrigger("Strike");
  // Nine frames reach about 0.9 s, just short of the end, so the transition is still waiting. Hold
  // is raised only then, and must count when the end comes.
  for (int frame = 0; frame < 9; ++frame) animator->Update(0.1f);
  EXPECT_TRUE(animator->CurrentState().IsName("Strike"));
  tagIs("Action");
  animator->SetInteger("Hold", 2);
  animator->Update(0.1f);
  // Ten steps of 0.1f may add up to slightly less or more than 1, so a second step makes sure that
  // the end is passed.
  animator->Update(0.1f);
  EXPECT_TRUE(animator->CurrentState().IsName("Hold")) << "at the end of the strike";
  tagIs("");

  // Half a second is two loops of Hold. Its way out has no `at`, so it depends on the parameter
  // alone and not on the clip's end.
  for (int frame = 0; frame < 5; ++frame) animator->Update(0.1f);
  EXPECT_TRUE(animator->CurrentState().IsName("Hold"));
  animator->SetInteger("Hold", 0);
  animator->Update(0.1f);
  EXPECT_TRUE(animator->CurrentState().IsName("Move")) << "as soon as the hold is let go";
  tagIs("Locomotion");
  EXPECT_EQ(animator->CurrentTagHash(2), 0) << "a layer that does not exist";
}

TEST_F(AnimatorTest, ASeekFiresWhatItPassesOver) {
  Make();
  animator->Play("Strike");
  // The third argument is a normalized time. The jump from 0 to 0.75 passes the events at 0 and
  // 0.5 but not the one at 1, and they fire within the call, before any update.
  animator->Play("Strike", 0, 0.75f);
  EXPECT_THAT(puppet->cues, ElementsAre(1, 2));
  // An update of no time still writes the pose: 0.75 of 80 degrees is 60.
  animator->Update(0);
  EXPECT_NEAR(Pitch(), 60, 0.01f);
}

TEST_F(AnimatorTest, ParametersAreCoercedAndUnknownOnesIgnored) {
  Make();
  // Values take the parameter's own type: true becomes 1 in an integer, and 5 becomes true in a
  // flag, which reads back as 1. The unknown name is not added, so the count stays at the five
  // declared parameters.
  animator->SetBool("Hold", true);
  animator->SetInteger("Wave", 5);
  animator->SetFloat("Nothing", 3);
  EXPECT_EQ(animator->GetInteger("Hold"), 1);
  EXPECT_EQ(animator->GetFloat("Wave"), 1);
  EXPECT_EQ(animator->GetFloat("Nothing"), 0);
  EXPECT_EQ(animator->Parameters().size(), 5u);
  EXPECT_EQ(animator->CurrentState(2).tagHash, Animator::StringToHash(""));

  animator->SetTrigger("Strike");
  animator->ResetTrigger("Strike");
  // The withdrawn trigger leaves the first layer in Move, while the flag Wave, set above, starts
  // the second layer's state, whose key writes 7 to the puppet.
  animator->Update(0.5f);
  EXPECT_TRUE(animator->CurrentState().IsTag("Locomotion"));
  EXPECT_EQ(puppet->glow, 7);
  animator->Update(0.25f);
  EXPECT_GT(animator->CurrentState(1).normalizedTime, 1) << "a flag that stays set must not restart its state";
}

TEST_F(AnimatorTest, EveryParameterIsFoundByItsNameAmongMany) {
  AnimatorController controller;
  for (int count = 1; count <= 40; ++count) {
    const std::string name = "P" + std::to_string(count);
    controller.AddParameter({name, AnimatorController::Hash(name)});
    // All names are looked up again after each addition, so the lookup is tried at every size from
    // 1 to 40. The result is the index in order of adding.
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(controller.FindParameter(AnimatorController::Hash("P" + std::to_string(i + 1))), i)
          << "P" << i + 1 << " among " << count;
    }
    EXPECT_EQ(controller.FindParameter(AnimatorController::Hash("Q")), AnimatorController::kNone);
  }
}

TEST_F(AnimatorTest, BlendsFadesAndScalesTime) {
  Make();
  animator->SetFloat("Speed", 0.25f);
  // A quarter of the way from Idle to Run gives a quarter of Run's offset: 0.25 * 4 = 1 upwards,
  // added to the arm's rest at (1, 0, 0).
  animator->Update(0.1f);
  EXPECT_EQ(arm->LocalPosition(), (Vector3{1, 1, 0}));

  animator->SetFloat("Pace", 2);
  animator->SetTrigger("Strike");
  // Pace 2 doubles the clip's speed, so 0.25 s reaches 0.5 in the clip, and 40 degrees.
  animator->Update(0.25f);
  EXPECT_NEAR(Pitch(), 40, 0.01f);
  animator->Update(0.249f);
  // Strike stands at 0.998 before this update. About a millisecond ends it, and the remaining
  // 0.499 s is half of the one-second fade from 80 degrees to 0, hence the wide tolerance.
  animator->Update(0.5f);
  EXPECT_NEAR(Pitch(), 40, 0.5f) << "half-way from the end of the strike back to rest";

  // Taking the controller away puts back the place and the turn that the arm had before it was
  // animated.
  animator->SetController(nullptr);
  EXPECT_EQ(arm->LocalPosition(), Vector3::Right());
  EXPECT_EQ(Pitch(), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectTheWayItFaces) {
  Make();
  root->SetEulerAngles({0, 90, 0});
  animator->SetFloat("Speed", 1);
  animator->Update(1);
  EXPECT_EQ(root->Position(), Vector3::Zero());
  animator->applyRootMotion = true;
  // Run moves 3 units forward in each loop, and a yaw of 90 degrees makes forward the x axis: 2.5
  // loops give 7.5. Motion must add up across the loops rather than jump back when the clip starts
  // again.
  animator->Update(2.5f);
  EXPECT_NEAR(root->Position().x, 7.5f, 1e-3);
}

TEST_F(AnimatorTest, FreezesWhenPausedOrDisabledAndResetsWhenDeactivated) {
  Make();
  animator->SetTrigger("Strike");
  Time::SetScale(0);
  Step(10, 0.05f);
  EXPECT_EQ(Pitch(), 0);
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  // Unscaled time ignores the scale of 0, so five frames of 0.05 s give 0.25 s and 20 degrees. The
  // frames after disabling must add nothing.
  Step(5, 0.05f);
  animator->SetEnabled(false);
  Step(5, 0.05f);
  EXPECT_NEAR(Pitch(), 20, 0.01f);
  EXPECT_TRUE(animator->CurrentState().IsName("Strike"));

  animator->SetEnabled(true);
  // Disabling the component keeps its state, but deactivating the object starts the controller
  // over in its first state.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(animator->CurrentState().IsName("Move"));
}

TEST_F(AnimatorTest, AClipPlayerFiresEachEventOnceEvenWhenSkipped) {
  Make(R"(<ClipPlayer clip="Animations/Slide"/>)");
  const auto player = root->GetComponent<ClipPlayer>();
  puppet->onCue = [&](int cue) {
    // The seek is made from inside the event at 1 s, with cue 3 of the same moment and cue 4 at
    // the end still to come. Both must fire once, neither lost to the jump nor repeated by the
    // frame that was under way.
    if (cue == 2) player->Seek(player->Length());
  };
  Step(5, 0.1f);
  // Half a second into a two-second slide of 8 units is x = 2.
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-4);
  EXPECT_TRUE(arm->IsActiveSelf());
  Step(7, 0.1f);
  EXPECT_THAT(puppet->cues, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(arm->IsActiveSelf());

  // Playing again poses the first key at once, without waiting for a frame.
  player->Play();
  EXPECT_EQ(arm->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, AnIllustrationPlaysItsDataAndHidesWithItsComponent) {
  Make();
  const auto picture = SceneObject::Create("Picture")->AddComponent<JointedIllustration>();
  EXPECT_FALSE(picture->SetAnimation("Strike"));
  // The time scale is set before there is any data and must hold for it: ten frames of 0.1 s at
  // half speed are 0.5 s, or 40 degrees. Giving the same data twice must not leave two figures.
  picture->SetTimeScale(0.5f);
  picture->SetData(root);
  picture->SetData(root);
  ASSERT_EQ(picture->Object()->ChildCount(), 1);
  EXPECT_TRUE(picture->SetAnimation("Strike"));
  Step(10, 0.1f);
  EXPECT_NEAR(picture->Object()->FindDescendant("Arm")->LocalEulerAngles().x, 40, 0.01f);
  picture->SetEnabled(false);
  EXPECT_FALSE(picture->Object()->Child(0)->IsActiveSelf());
}

TEST_F(AnimatorTest, FaultsNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Layer><State name='A' clip='Gone'/></Layer>", "unknown clip Gone"},
      {"<Layer><State name='A'><Go to='B' at='end'/></State></Layer>", "unknown state B"},
      {"<Layer><State name='A' enter='Jump'/></Layer>", "unknown parameter Jump"},
      {"<Clip name='C'><Key t='0' Arm='up'/></Clip><Layer><State name='A' clip='C'/></Layer>",
       "bad value 'up' for Arm"},
      {"<Pose name='p' from='p'/><Clip name='C'><Key t='0' pose='p'/></Clip><Layer><State name='A' clip='C'/></Layer>",
       "the pose p is made from itself"},
      {"<Include file='Animations/Bad'/>", "the file includes itself"},
  };
  for (const auto& [body, cause] : cases) {
    Resources::Provide("Animations/Bad.xml", "<Animator>\n" + body + "</Animator>");
    EXPECT_THAT(AnimationFiles::Check("Animations/Bad"), ElementsAre("Animations/Bad.xml:2: " + cause));
  }
  EXPECT_THAT(AnimationFiles::Check("Animations/Puppet"), IsEmpty());
}

}  // namespace

// Bit for bit, also for a time asked for again, as the figures of a crowd do, for tracks that never move and for
// turns about one axis.
TEST_F(AnimatorTest, AClipGivesWhatItsKeysSayAtEveryTime) {
  Resources::Provide("Animations/Turn.xml", R"(
<Clip>
  <Key t="0" Arm="10 -20 30" Leg="5 6 7" Arm.offset="1 -0 2" Leg.offset="3 0 1" Hand="0 25 -0" Foot="0 0 5" Toe="30 10 -15"/>
  <Key t="1" Arm="-40 80 15" Arm.offset="1 -0 2" Leg.offset="3 0 1" Hand="0 -70 -0" Foot="-0 0 40" Toe="30 55 -15"/>
  <Key t="2" Arm="90 0 -60" Leg="5 6 7" Arm.offset="1 -0 2" Leg.offset="3 0 1" Hand="0 120 -0" Foot="0 0 5" Toe="30 -80 -15"/>
</Clip>)");
  const Ptr<AnimationClip> clip = AnimationClip::Load("Animations/Turn");
  ASSERT_TRUE(clip);
  using Bits = std::array<uint32_t, 4>;
  AnimationPose pose(clip->channels->size());
  // The times lie before the first key, on keys, between them and past the end. Some repeat at
  // once and 0.4 also comes back later, so a remembered result must be neither stale nor
  // different.
  for (const float time : {-1.0f, 0.0f, 0.4f, 0.4f, 1.0f, 1.7f, 0.4f, 2.0f, 2.0f, 3.0f}) {
    // A value that no key holds fills the pose, so a channel that sampling fails to write shows
    // up.
    std::ranges::fill(pose, Vector4{9, 9, 9, 9});
    clip->Sample(time, pose);
    for (const AnimationClip::Track& track : clip->tracks) {
      const Vector4 value = track.At(time);
      // Rotation tracks hold angles, but the pose holds quaternions, so the expected value is
      // converted first.
      const Vector4 expected = track.kind == AnimationChannel::Kind::Rotation
                                   ? std::bit_cast<Vector4>(Quaternion::Euler(value.x, value.y, value.z))
                                   : value;
      // Comparing bits tells -0 from 0, which compare equal as floats; the keys contain -0 for
      // this reason.
      EXPECT_EQ(std::bit_cast<Bits>(pose[track.channel]), std::bit_cast<Bits>(expected))
          << (*clip->channels)[track.channel].name << " at " << time;
    }
  }
}

// A figure that holds still leaves its bones alone, yet a bone that something else has moved is posed again.
TEST_F(AnimatorTest, AStillPoseWinsBackABoneThatOthersMoved) {
  Resources::Provide("Animations/Sway.xml", R"(
<Animator>
  <Clip name="Sway" loop="true"><Key t="0" self.offset="0 0 0"/><Key t="1" self.offset="0 0 4" ease="linear"/></Clip>
  <Layer><State name="Sway" clip="Sway"/></Layer>
</Animator>)");
  Make();
  animator->Update(0.1f);
  ASSERT_EQ(arm->LocalPosition(), Vector3::Right());

  arm->SetLocalPosition({5, 5, 5});
  animator->Update(0.1f);
  EXPECT_EQ(arm->LocalPosition(), Vector3::Right()) << "moved by a script";

  // A second animation that works on the same bone first, in every frame.
  const Ref<Animator> sway = arm->AddComponent<Animator>();
  sway->SetController(AnimatorController::Load("Animations/Sway"));
  for (int frame = 1; frame <= 3; ++frame) {
    // Sway rises by 4 units a second, so each 0.25 s adds 1 and z equals the frame number,
    // although the other animator has put the arm back to rest in between.
    sway->Update(0.25f);
    EXPECT_NEAR(arm->LocalPosition().z, frame, 1e-5f);
    animator->Update(0.1f);
    EXPECT_EQ(arm->LocalPosition(), Vector3::Right()) << "in frame " << frame;
  }
}

// A pose that stands still, at the end of a clip that does not loop or in a paused game, is not worked out again; it
// must still win back what a script changes, and a fade must start from it.
TEST_F(AnimatorTest, AStillPoseStaysWinsBackWhatOthersChangedAndFadesOut) {
  Resources::Provide("Animations/Bow.xml", R"(
<Animator>
  <Parameters trigger="Up"/>
  <Clip name="Bow"><Key t="0" Arm.offset="0 0 0" self.Puppet.glow="7"/><Key t="1" Arm.offset="0 2 0" ease="linear"/></Clip>
  <Clip name="Rise"><Key t="0" Arm.offset="0 -2 0"/></Clip>
  <Layer>
    <State name="Bow" clip="Bow"><Go to="Rise" when="Up" fade=".5"/></State>
    <State name="Rise" clip="Rise"/>
  </Layer>
</Animator>)");
  Resources::Provide("Animations/Nod.xml", R"(
<Animator>
  <Clip name="Nod"><Key t="0" Arm.offset="0 0 0"/><Key t="1" Arm.offset="0 2 0" ease="linear"/></Clip>
  <Layer><State name="Nod" clip="Nod"/></Layer>
</Animator>)");
  // Bow also writes a field of the puppet, while Nod only moves the arm, so a still pose is tried
  // with and without a field to set.
  for (const std::string_view controller : {"Animations/Bow", "Animations/Nod"}) {
    SCOPED_TRACE(controller);
    Make(R"(<Animator controller=")" + std::string(controller) + R"("/>)");
    // Two seconds run past the end of the one-second clip, and the next updates, one of them of no
    // time, find the pose unchanged at offset 2.
    animator->Update(2);
    animator->Update(0.1f);
    animator->Update(0);
    ASSERT_EQ(arm->LocalPosition(), (Vector3{1, 2, 0}));

    arm->SetLocalPosition({5, 5, 5});
    puppet->glow = 0;
    animator->Update(0.1f);
    EXPECT_EQ(arm->LocalPosition(), (Vector3{1, 2, 0})) << "moved by a script";
    EXPECT_EQ(puppet->glow, controller == "Animations/Bow" ? 7 : 0) << "a field is set again in every frame";

    animator->SetTrigger("Up");
    // Half of the 0.5 s fade from offset 2 to -2 gives 0. Nod has no parameter named Up, so the
    // trigger is ignored there and the arm stays at 2.
    animator->Update(0.25f);
    EXPECT_EQ(arm->LocalPosition(), (Vector3{1, controller == "Animations/Bow" ? 0.0f : 2.0f, 0}));
  }
}

// Hiding a bone runs its hooks, which may give the animator another controller while it poses: what the old one had
// still to pose then stands at rest, and the next frame is posed by the new one alone.
TEST_F(AnimatorTest, AControllerReplacedWhilePosingLeavesTheRestOfThePoseAtRest) {
  // The arm's `active` comes before the leg's keys, so the leg is still waiting to be posed when
  // the arm is hidden.
  Resources::Provide("Animations/Drop.xml", R"(
<Animator>
  <Clip name="Drop"><Key t="0" Arm.active="false" Leg.position="3 0 0" Leg.scale="2 2 2"/></Clip>
  <Layer><State name="Drop" clip="Drop"/></Layer>
</Animator>)");
  Resources::Provide("Animations/Kick.xml", R"(
<Animator>
  <Clip name="Kick"><Key t="0" Leg.position="0 5 0"/></Clip>
  <Layer><State name="Kick" clip="Kick"/></Layer>
</Animator>)");
  root = Spawn(R"(<Template><Animator controller="Animations/Drop"/>
    <Object name="Arm"><Tripwire/></Object><Object name="Leg" position="1 0 0"/></Template>)");
  animator = root->GetComponent<Animator>();
  const Ref<SceneObject> leg = root->FindChild("Leg");
  const Ref<Tripwire> tripwire = root->FindChild("Arm")->GetComponent<Tripwire>();
  tripwire->onDisable = [&] { animator->SetController(AnimatorController::Load("Animations/Kick")); };

  animator->Update(0.1f);
  // Drop's (3, 0, 0) and its scale of 2 must not arrive after the change, nor may Kick pose the
  // leg within the same update.
  EXPECT_EQ(leg->LocalPosition(), Vector3::Right());
  EXPECT_EQ(leg->LocalScale(), Vector3::One());
  animator->Update(0.1f);
  EXPECT_EQ(leg->LocalPosition(), (Vector3{0, 5, 0}));
  // Kick has no scale, so a scale left over from Drop would stay visible here.
  EXPECT_EQ(leg->LocalScale(), Vector3::One());
  // The scene's end hides the bone again, once this test's own members are gone.
  tripwire->onDisable = nullptr;
}
