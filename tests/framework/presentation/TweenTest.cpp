/*
 * Checks easing curves against known numbers, then runs tweens inside spawned objects frame by
 * frame. The curve tests call the easing functions directly. The fixture's helper plays a
 * one-second tween and records its progress and its end in one list, so a test can compare the
 * order as well as the values. The last tests put listener components beside a tween and read the
 * positions and alpha they write.
 */
#include "engine/ui/UI.h"
#include "framework/presentation/tween/QvTweenData.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/tween/TweenComponents.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;
using testing::FloatNear;
using testing::Pointwise;

namespace {

using enum eTweenType;
constexpr eTweenInOut In = eTweenInOut::In, Out = eTweenInOut::Out, InOut = eTweenInOut::InOut,
                      OutIn = eTweenInOut::OutIn;

// The arguments of a curve are time, start, change and duration, so start 3 with change 2 must end
// at 5, not at 2.
TEST(Easing, EveryCurveRunsFromItsStartToItsEnd) {
  for (int family = 0; family < static_cast<int>(eTweenType::Max); ++family) {
    for (const eTweenInOut direction : {In, Out, InOut, OutIn}) {
      const auto ease = Tween::Function(eTweenType{family}, direction).ease;
      EXPECT_NEAR(ease(0, 3, 2, 0.7f), 3, 1e-5f) << family;
      // Expo stops a thousandth short of its end (0.999 for a change of 1). With a change of 2
      // that is 0.002, hence the wider tolerance.
      EXPECT_NEAR(ease(0.7f, 3, 2, 0.7f), 5, eTweenType{family} == Expo ? 0.0021f : 1e-5f) << family;
    }
  }
  EXPECT_THROW(Tween::Function(eTweenType::Max, In), std::out_of_range);
}

TEST(Easing, GivesKnownValues) {
  // Start 0, change 1 and duration 1 make the values plain fractions. The directions are built
  // from one another: Bounce In at 0.2 is 1 - Out(0.8) = 1 - 0.6975 = 0.3025, and InOut at 0.1 is
  // half of that, 0.15125.
  const std::tuple<eTweenType, eTweenInOut, float, float> kCases[] = {
      {Back, In, 0.5f, -0.0876975f},
      {Back, Out, 0.5f, 1.0876975f},
      {Back, InOut, 0.25f, -0.0996818f},
      {Bounce, In, 0.2f, 0.3025f},
      {Bounce, Out, 0.8f, 0.6975f},
      {Bounce, InOut, 0.1f, 0.15125f},
      {Elastic, Out, 0.1f, 1.25f},
      {Elastic, In, 0.9f, -0.25f},
      {Elastic, InOut, 0.4f, -0.1174616f},
      {Expo, In, 1, 0.999f},
      {Expo, OutIn, 1, 0.9995f},
      {Expo, InOut, 0.25f, 0.015625f},
      {Desimo, In, 0.5f, 0.001953125f},
      {Septieme, Out, 0.5f, 0.9921875f},
      {Quad, OutIn, 0.25f, 0.375f},
      {Cubic, InOut, 0.75f, 0.9375f},
      {Circ, Out, 0.4f, 0.8f},
      {Sine, InOut, 1 / 3.f, 0.25f},
  };
  for (const auto& [type, direction, time, value] : kCases) {
    EXPECT_NEAR(Tween::Function(type, direction).ease(time, 0, 1, 1), value, 1e-5f) << Enums::Name(type) << time;
  }
}

class Tweens : public FrameworkTest, public Tracked {
 protected:
  // Lies outside the progress values of 0 to 1, so an end can stand in the same list as the
  // reports.
  static constexpr float kEnded = -1;

  /// What a tween of one second reports over frames of 0.3 seconds.
  std::vector<float> Reports(const std::string& fields, int frames) {
    const auto tween = Spawn("<Template><TweenBase _during='1' " + fields + "/></Template>")->GetComponent<TweenBase>();
    std::vector<float> reports;
    tween->OnUpdateCallback.Add(this, [&](float progress) { reports.push_back(progress); });
    tween->OnEndCallback.Add(this, [&] { reports.push_back(kEnded); });
    tween->Play();
    Step(frames, 0.3f);
    // The callbacks hold the local vector by reference, so the tween must be gone before this
    // function returns.
    tween->OnUpdateCallback.Clear();
    tween->Object()->DestroyNow();
    return reports;
  }
};

TEST_F(Tweens, ReportEachRepeatTypeFrameByFrame) {
  // There is one report more than there are frames, and the first frame adds no time. At 1.2
  // seconds Loop carries the surplus over to 0.2, while PingPong folds it back to 0.8. A delay of
  // 0.5 costs two whole frames of 0.3, and the 0.1 left over is not added to the progress.
  const std::tuple<const char*, int, std::vector<float>> kCases[] = {
      {"", 7, {0, 0, .3f, .6f, .9f, kEnded, 1}},
      {"_resetTweenWhenEnd='true'", 7, {0, 0, .3f, .6f, .9f, 0, kEnded, 0}},
      {"_delayTime='0.5'", 4, {0, 0, 0, 0, .3f}},
      {"_repeatType='Loop'", 6, {0, 0, .3f, .6f, .9f, .2f, .5f}},
      {"_repeatType='Loop' _delayTime='0.1' _delayWhenFirst='false' _delayWhenRepeat='true'",
       7,
       {0, 0, .3f, .6f, .9f, .2f, .2f, .5f}},
      {"_repeatType='PingPong_Once'", 10, {0, 0, .3f, .6f, .9f, .8f, .5f, .2f, kEnded, 0}},
      {"_repeatType='PingPong_Loop'", 9, {0, 0, .3f, .6f, .9f, .8f, .5f, .2f, .1f, .4f}},
  };
  for (const auto& [fields, frames, expected] : kCases) {
    // Pointwise also compares the lengths, so a missing or an extra report fails.
    EXPECT_THAT(Reports(fields, frames), Pointwise(FloatNear(1e-4f), expected)) << fields;
  }
}

TEST_F(Tweens, OnlyRealTimeRunsWhileTheGameIsPaused) {
  TimeUtils::SetTimeScale(0, 11);
  EXPECT_EQ(Reports("", 3).back(), 0);
  EXPECT_FLOAT_EQ(Reports("_timeType='RealTime'", 3).back(), 0.6f);

  std::vector<float> reports;
  // The reports fit a run of half a second: 0.3 / 0.5 = 0.6, and the next frame, at 0.6 seconds,
  // is held at 1 before the end is told.
  Routines::Start(this, QvTweenData::Default().YieldProcessRealTime([&](float f) { reports.push_back(f); },
                                                                    [&] { reports.push_back(kEnded); }));
  Step(4, 0.3f);
  EXPECT_THAT(reports, Pointwise(FloatNear(1e-4f), std::vector<float>{0, 0.6f, 1, kEnded}));
}

TEST_F(Tweens, ListenersShareATweenThatReplaysWhenItsObjectIsShownAgain) {
  const Ref<SceneObject> object = Spawn(R"(<Template as='Panel' alpha='1'>
    <TweenBase _startType='OnEnable' _during='1' _tweenType='Back' _tweenInOut='Out'/>
    <TweenRecttransform _startPosition='100 0 0' _endPosition='200 0 0'/><TweenUICanvasGroup _endAlpha='0.5'/>
    <TweenUIColor/></Template>)");
  const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
  // No frame has run yet: enabling the object has already put it at the start position.
  EXPECT_EQ(rect->AnchoredPosition().x, 100);
  EXPECT_FALSE(object->GetComponent(*ComponentType::Find("TweenUIColor"))->IsEnabled()) << "it has no graphic";

  Step(3, 0.25f);
  // Three frames of 0.25 bring the tween to 0.5, where Back Out gives 1.0877, so 100 + 100 *
  // 1.0877 = 208.77. The position may overshoot, but the alpha below stays exactly at its end
  // value.
  EXPECT_NEAR(rect->AnchoredPosition().x, 208.77f, 0.01f);
  EXPECT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(rect->AnchoredPosition().x, 100);
}

TEST_F(Tweens, ListenersHearBeforeHandlersAndGoQuietWhenDestroyed) {
  const Ref<SceneObject> object = Spawn(R"(<Template as='Panel'>
    <TweenBase _during='1'/><TweenRecttransform _startPosition='0 0 0' _endPosition='100 0 0'/></Template>)");
  const Ref<TweenBase> tween = object->GetComponent<TweenBase>();
  const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
  std::vector<float> seen;
  // Reads the position instead of the progress: at progress 0.25 it must already find 25, which
  // proves that the listener moved the object first.
  tween->OnUpdateCallback.Add(this, [&](float) { seen.push_back(rect->AnchoredPosition().x); });
  tween->Play();
  Step(3, 0.25f);
  // The tween goes on and still calls the handler in the next two frames, but the position stays
  // at 50.
  object->GetComponent<TweenRecttransform>()->DestroyComponentNow();
  Step(2, 0.25f);
  // The object outlives this body, whose local vector the handler refers to.
  tween->OnUpdateCallback.Clear();
  EXPECT_THAT(seen, Pointwise(FloatNear(1e-3f), std::vector<float>{0, 0, 25, 50, 50, 50}));
}

}  // namespace
