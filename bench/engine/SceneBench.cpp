/*
 * Times two costs of the scene engine: stepping a frame over ten thousand nearly idle components,
 * and cloning a tree of objects built from a template. Both use one small component, whose text
 * and reference fields give the clone something to carry over.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/CountAllocations.h"

namespace {

class BenchCounter : public Component {
  COMPONENT(BenchCounter, Component)

  void Describe(Fields& f) override { FIELDS(f, _frames, _label, _target); }
  // One increment is all the work here, so the frame's time is mostly the engine's own cost of
  // reaching each component.
  void OnFrame() override { ++_frames; }

 private:
  int _frames = 0;
  std::string _label;
  Ref<SceneObject> _target;
};
DEFINE_COMPONENT(BenchCounter)

void IdleFrameOf10000Components(benchmark::State& state) {
  for (int i = 0; i < 10000; ++i) SceneObject::Create("Counter")->AddComponent<BenchCounter>();
  RunCountingAllocations(state, [] { FrameLoop::Step(1.0f / 60); });
  FrameLoop::Shutdown();
}
BENCHMARK(IdleFrameOf10000Components)->Unit(benchmark::kMillisecond);

void CloneTemplateOf200Objects(benchmark::State& state) {
  // Twenty rows, each one object with nine cells, make 20 * (1 + 9) = 200 objects.
  Resources::Provide("Bench/Rows.xml", R"(<Template><Repeat count="20">
    <Object name="Row${i}"><BenchCounter label="row" target="Cell8"/>
      <Repeat count="9" var="j"><Object name="Cell${j}"><BenchCounter label="cell" target=".."/></Object></Repeat>
    </Object>
  </Repeat></Template>)");
  const Ref<SceneObject> original = Templates::Load("Bench/Rows");
  for (auto _ : state) {
    original->Clone();
    // The timer rests while the scene is cleared, so that only Clone is measured.
    state.PauseTiming();
    FrameLoop::Shutdown();
    FrameLoop::Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(CloneTemplateOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
