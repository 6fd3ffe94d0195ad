// The commands that direct figures in a scene without a battle.

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"

namespace {

// Serves twice: ForFigures gives it to the agent as its speed, and OnFrame divides by it, so a
// figure at full pace tends to a "Speed" of 1 and one moving at 2.25 to 0.5.
constexpr float kRunSpeed = 4.5f;
// The most that "Speed" may change in a second; going from 0 to 1 takes a sixth of a second.
constexpr float kSpeedBlendRate = 6;
constexpr float kEffectSeconds = 2;

/// Stands in for a battle actor. What happens to it becomes a child object, which a script can wait for:
/// "HitEvent", "SkillEvent", or "Entered_" and a trigger's name.
class Puppet : public Component, public ContactListener {
  COMPONENT(Puppet, Component)

  /// The template that each blow throws.
  std::string effect;
  /// It is sent there in every frame, as a chasing actor is.
  Ref<SceneObject> quarry;
  // The animator parameter that Cast set last, kept so that SkillEvent can put it back to 0.
  std::string skill;
  int eventsLeft = 0;

  void HitEvent() { Strike("HitEvent"); }
  void SkillEvent() {
    if (eventsLeft == 0) return;
    // The last expected event ends the skill. After a cast with 2 events, the first call leaves 1,
    // the second reaches 0 and clears the parameter, and a third returns above without a marker or
    // an effect.
    if (--eventsLeft == 0) GetComponent<Animator>()->SetInteger(skill, 0);
    Strike("SkillEvent");
  }
  void OnTriggerEnter(Ref<Collider> other) override { SceneObject::Create("Entered_" + other->ObjectName(), Object()); }
  void Describe(Fields& f) override { METHODS(f, HitEvent, SkillEvent); }

  void OnFrame() override {
    const Ref<NavAgent> agent = GetComponent<NavAgent>();
    // Asked anew in each frame because the quarry may move; while there is one, this also replaces
    // a destination that Walk has set.
    if (quarry) agent->SetDestination(quarry->Position());
    _speed =
        Math::MoveTowards(_speed, agent->Velocity().Magnitude() / kRunSpeed, kSpeedBlendRate * Driver::kFrameSeconds);
    GetComponent<Animator>()->SetFloat("Speed", _speed);
  }

 private:
  // Leaves the marker under the figure for a script to find, then throws the effect, if one was
  // set, at the figure's own place and rotation.
  void Strike(std::string event) {
    SceneObject::Create(std::move(event), Object());
    if (!effect.empty())
      Templates::Load(effect)->Clone(Object()->Position(), Object()->Rotation())->Destroy(kEffectSeconds);
  }

  float _speed = 0;
};
DEFINE_COMPONENT(Puppet)

Ref<SceneObject> FirstMatch(const std::string& query) {
  const std::vector<Ref<SceneObject>> objects = FindObjects(query);
  // Callers use the result unchecked, so an empty match has to end here.
  if (objects.empty()) throw std::runtime_error(query + " is not there");
  return objects.front();
}

/// Directs every figure that the line's first argument matches.
template <void (*kDirect)(Puppet&, const PlayLine&)>
void ForFigures(Driver&, const PlayLine& line) {
  // Called only for its exception: without it, a query that matches nothing would pass through the
  // loop as a success.
  FirstMatch(line.arguments[0]);
  for (const Ref<SceneObject> figure : FindObjects(line.arguments[0])) {
    // Puppet uses both components without a check in every frame, so they are required before one
    // is added. Figures earlier in the list have already been directed when a later one fails.
    if (!figure->GetComponent<Animator>() || !figure->GetComponent<NavAgent>()) {
      throw std::runtime_error(figure->Path() + " is no figure");
    }
    figure->GetComponent<NavAgent>()->speed = kRunSpeed;
    // A figure keeps one Puppet from command to command, so its effect and quarry last until
    // another line replaces them.
    kDirect(*figure->GetOrAddComponent<Puppet>(), line);
  }
}

void Walk(Puppet& puppet, const PlayLine& line) {
  if (!puppet.GetComponent<NavAgent>()->SetDestination({line.Number(1), 0, line.Number(2)})) {
    throw std::runtime_error(puppet.ObjectName() + " finds no way");
  }
}

void Chase(Puppet& puppet, const PlayLine& line) { puppet.quarry = FirstMatch(line.arguments[1]); }

void Animate(Puppet& puppet, const PlayLine& line) {
  const Ref<Animator> animator = puppet.GetComponent<Animator>();
  // A misspelt parameter fails the script here, before anything is set.
  if (std::ranges::count(animator->Parameters(), line.arguments[1], &AnimatorParameter::name) == 0) {
    throw std::runtime_error(puppet.ObjectName() + " has no parameter " + line.arguments[1]);
  }
  animator->SetFloat(line.arguments[1], line.Number(2, 1));
}

void Cast(Puppet& puppet, const PlayLine& line) {
  puppet.skill = line.arguments[1];
  // The same optional number is the count of events to expect and, through Animate, the value that
  // the parameter gets; both are 1 when it is left out.
  puppet.eventsLeft = Math::ToInt(line.Number(2, 1));
  Animate(puppet, line);
  puppet.GetComponent<Animator>()->SetTrigger("SkillWaitEnd");
}

void SetEffect(Puppet& puppet, const PlayLine& line) { puppet.effect = line.arguments[1]; }

void ExpectAt(Driver&, const PlayLine& line) {
  const Vector3 position = FirstMatch(line.arguments[0])->Position();
  // Height is left out. With the default distance of 1, a figure at 3.6 4.8 passes for 3 4, being
  // exactly 1 away or nearer within rounding.
  if (Vector2::Distance({position.x, position.z}, {line.Number(1), line.Number(2)}) <= line.Number(3, 1)) return;
  throw std::runtime_error(Format("{0} is at {1:F1} {2:F1}", line.arguments[0], position.x, position.z));
}

const PlayCommandTable commands{
    {"walk FIGURES X Z", ForFigures<Walk>},
    {"chase FIGURES OBJECT", ForFigures<Chase>},
    {"animate FIGURES PARAMETER [VALUE]", ForFigures<Animate>},
    {"cast FIGURES PARAMETER [EVENTS]", ForFigures<Cast>},
    {"blow-effect FIGURES TEMPLATE", ForFigures<SetEffect>},
    {"expect-at OBJECT X Z [DISTANCE]", ExpectAt},
};

}  // namespace
