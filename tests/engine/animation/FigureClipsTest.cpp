/*
 * Plays the attacks, skills and reactions of one animator controller per test parameter on a
 * shared rig, and checks that their events arrive and that the figure comes back to locomotion.
 * Cast resets the counters of Caster and raises an animator parameter; Run then steps the world,
 * and the events of the playing clips land in the methods that Caster lists in Describe. Tests
 * read the outcome from those counters and from the tag or name of the current state.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Templates.h"
#include "support/engine/WorldTest.h"

namespace {

/// Casts as a battle actor does: the parameter is cleared by the last event that the cast waits for.
class Caster : public Component {
  COMPONENT(Caster, Component)
  std::string parameter;
  int awaited = 0;
  int hits = 0;
  int effects = 0;

  void HitEvent() { ++hits; }
  void HitEffectEvent() { ++effects; }
  // An effect counts only while hits are still owed, so one that arrives after the last awaited
  // SkillEvent is lost and leaves effects short.
  void SkillEffectEvent() { effects += hits < awaited; }
  void SkillEvent() {
    // Events beyond the awaited number are not counted. With awaited at 4, the fourth call makes
    // hits 4 and clears the parameter; a fifth changes nothing.
    if (hits < awaited && ++hits == awaited) GetComponent<Animator>()->SetInteger(parameter, 0);
  }
  void Describe(Fields& f) override { METHODS(f, HitEvent, HitEffectEvent, SkillEvent, SkillEffectEvent); }
};
DEFINE_COMPONENT(Caster)

class FigureClips : public WorldTest, public testing::WithParamInterface<const char*> {
 protected:
  FigureClips() {
    Resources::MountFolder("content/animations", "Animations/");
    Resources::MountFolder("content/templates");
    const Ref<SceneObject> figure = Templates::Instantiate("Figures/Rig");
    caster = figure->AddComponent<Caster>();
    animator = figure->GetComponent<Animator>();
    animator->SetController(AnimatorController::Load(std::string("Animations/Figures/") + GetParam()));
  }
  void Cast(const std::string& parameter, int events) {
    caster->parameter = parameter;
    caster->awaited = events;
    caster->hits = caster->effects = 0;
    animator->SetInteger(parameter, 1);
  }
  bool Is(std::string_view tag) const { return animator->CurrentState().IsTag(tag); }
  // Rounds up to whole frames, so the time run is at least what was asked: 1 second at 0.3 a frame
  // gives 4 steps, or 1.2 seconds.
  void Run(float seconds, float frame = kFrame) { Step(Math::CeilToInt(seconds / frame), frame); }

  Ref<Caster> caster;
  Ref<Animator> animator;
};

TEST_P(FigureClips, EveryMotionDeliversItsEventsAndEnds) {
  for (const float frame : {kFrame, 0.1f, 0.3f}) {
    for (const std::string attack : {"Attack", "Attack1", "Attack2", "Attack3"}) {
      Cast(attack, 1);
      Run(1, frame);
      EXPECT_EQ(std::tuple(caster->hits, caster->effects, Is("Locomotion")), std::tuple(1, 1, true)) << attack << frame;
    }
    for (const AnimatorParameter& skill : animator->Parameters()) {
      // The skills are taken from the controller itself, so a skill added under this prefix is
      // tested without a change here.
      if (!skill.name.starts_with("Skill_")) continue;
      for (const int events : {1, 4}) {
        Cast(skill.name, events);
        // Raised in the same frame as the cast, so that a skill with a wind-up does not stay in
        // it.
        animator->SetTrigger("SkillWaitEnd");
        Run(3, frame);
        EXPECT_EQ(std::tuple(caster->hits, caster->effects, Is("Locomotion")), std::tuple(events, events, true))
            << skill.name << " " << frame;
      }
    }
  }
}

TEST_P(FigureClips, AWindUpWaitsForItsOwnRelease) {
  // This trigger is raised and stepped before the cast begins; it must not be kept and release the
  // wind-up that follows.
  animator->SetTrigger("SkillWaitEnd");
  Step();
  Cast("Skill_Slam", 1);
  Run(2);
  EXPECT_TRUE(Is("Action"));
  EXPECT_EQ(caster->hits, 0);
  animator->SetTrigger("SkillWaitEnd");
  ASSERT_TRUE(StepUntil([&] { return Is("Cancelable"); }, 1));
  EXPECT_EQ(caster->hits, 1);
}

TEST_P(FigureClips, ReactionsCarryTheirTagsAndEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"KnockBack", "SubAction"}, {"Shove", "SubAction"}, {"Airbone", "SubAction"}, {"AirboneHitDown", "SubAction"},
      {"Death", "SubAction"},     {"Victory", "Action"},  {"Appear", "Action"},     {"Impact", "Cancelable"}};
  for (const auto& [parameter, tag] : cases) {
    animator->SetInteger(parameter, 1);
    Run(0.25f);
    EXPECT_TRUE(Is(tag)) << parameter;
    animator->SetInteger(parameter, 0);
    Run(2);
    EXPECT_TRUE(Is("Locomotion")) << parameter;
  }
  // Death stays at 1 here, so a KnockBack one step later must not pull the figure out of it. The
  // height of the head shows that the body really lies down.
  animator->SetInteger("Death", 1);
  Step();
  animator->SetTrigger("KnockBack");
  Run(2);
  EXPECT_TRUE(animator->CurrentState().IsName("Death"));
  EXPECT_LT(caster->Object()->FindDescendant("Head")->Position().y, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Styles, FigureClips,
                         testing::Values("Blade", "Pole", "Heavy", "Staff", "Dual", "Gun", "Bow", "Claw"));

}  // namespace
