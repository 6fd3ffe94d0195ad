/*
 * Tests light effects driven by quality, platform, lifetime, waves and the time of day, and a
 * scrolling texture. Objects are spawned from markup, the frames or the clock are moved, and the
 * resulting values are read from the light, the environment or the material. The clock maps
 * seconds to a fraction of the day, and its gradients are read at that fraction, so the expected
 * numbers can be worked out by hand.
 */
#include "engine/render/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "framework/presentation/effects/QvLightEffect.h"
#include "framework/presentation/effects/QvTimeOfDay.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace Qv;

class LightEffectsTest : public FrameworkTest {
 protected:
  // The effect sits on the same object as the light, which is orange so that a tint shows
  // differently in red and green. The Ref becomes empty when the light is destroyed.
  static Ref<Light> LightWith(const std::string& effect) {
    return Spawn(R"(<Template><Light color="1 .5 0"/>)" + effect + "</Template>")->GetComponent<Light>();
  }
  static Ref<QvTimeOfDay> Clock(const std::string& settings) {
    return Spawn("<Template><QvTimeOfDay " + settings + "/></Template>")->GetComponent<QvTimeOfDay>();
  }
};

TEST_F(LightEffectsTest, ALightFollowsTheQualityLevel) {
  const Ref<Light> light = LightWith(R"(<QvLightEffect _requireRenderingQuality="1" _castShadow="true"
      _requireShadowQuality="2" _rangeOverwrapOnMobile="true" _rangeOverwrap="3"/>)");
  EXPECT_EQ(light->range, 3);
  // Level 0 is below both requirements, level 1 allows the light without shadows, and level 2
  // allows both. The change reaches the spawned light without a frame passing.
  for (const int level : {0, 1, 2}) {
    QvAfxPref::SetQuality(level);
    EXPECT_EQ(light->IsEnabled(), level >= 1);
    EXPECT_EQ(light->shadows, level == 2);
  }
}

TEST_F(LightEffectsTest, ALightForAnotherPlatformStaysOff) {
  const Ref<Light> light = LightWith(R"(<QvLightEffect _enablePlatform="EnableOnlyPC"/>)");
  QvAfxPref::SetQuality(2);
  EXPECT_FALSE(light->IsEnabled());
  EXPECT_FALSE(LightWith(R"(<QvLightEffect _enablePlatform="EnableOnlyPC" _disableGameObjectTogether="true"/>)")
                   ->Object()
                   ->IsActiveSelf());
  // With no Light beside it, the effect has nothing to drive and disables itself.
  EXPECT_FALSE(Spawn("<Template><QvLightEffect_Wave/></Template>")->GetComponent<QvLightEffect>()->IsEnabled());
}

TEST_F(LightEffectsTest, ADynamicLightTintsWithoutCompoundingAndRemovesItself) {
  const Ref<Light> light = LightWith(R"(<QvLightEffect_Dynamic _lightColorByLifeTime="#fff #000"/>)");
  Step(29);
  // Halfway from white to black the tint is 0.5, which turns red 1 into 0.5 and green 0.5 into
  // 0.25. Tinting last frame's result again would be nearly black by now.
  EXPECT_NEAR(light->color.r, 0.5f, 0.02f);
  EXPECT_NEAR(light->color.g, 0.25f, 0.02f);
  Step(33);
  EXPECT_FALSE(light);
}

TEST_F(LightEffectsTest, AWaveSwingsBetweenLowAndHigh) {
  const Ref<Light> light =
      LightWith(R"(<QvLightEffect_Wave effect_Wave_Low_Intensity.value=".5" effect_Wave_High_Intensity.value="2"/>)");
  // Samples 30 frames apart are a quarter of a wave apart. The middle of 0.5 and 2 is 1.25, passed
  // on the way up and on the way down.
  for (const float expected : {1.25f, 2.0f, 1.25f, 0.5f, 1.25f}) {
    Step(30);
    EXPECT_NEAR(light->intensity, expected, 0.08f);
  }
}

TEST_F(LightEffectsTest, TheClockTellsTheHourFromItsStart) {
  const Ref<QvTimeOfDay> clock = Clock(R"(_tod_StartHourCriteria="6")");
  // A day lasts 600 seconds here, so 300 is 12 hours after the start at 6. At 599 the clock reads
  // 29.96 hours, which wraps to 5.96: hour 5, minute 57.
  clock->SetTod_CurrentTime(300);
  EXPECT_EQ(clock->GetGameTime(), 18);
  clock->SetTod_CurrentTime(599);
  EXPECT_EQ(clock->GetGameTime_Hour(), 5);
  EXPECT_EQ(clock->GetGameTime_Minute(), 57);
}

TEST_F(LightEffectsTest, EventsFireInOrderEachDayButNotForSkippedHours) {
  const Ref<QvTimeOfDay> clock = Clock(R"(_tod_LengthOfDay="2")");
  std::string heard;
  // The events are added out of order. They fire by hour, and the two at noon keep the order in
  // which they were added. The one at hour 0 is not heard at the start or after the day changes.
  for (const auto& event : {std::pair{12.0f, 'a'}, {0.0f, 'x'}, {6.0f, 'b'}, {12.0f, 'c'}}) {
    clock->AddTimeEvent({event.first, [&heard, event] { heard += event.second; }});
  }
  clock->onDayChanged.Add(clock.Get(), [&] { heard += '|'; });
  clock->Init();
  // A second Init must not make the events fire twice.
  clock->Init();
  StepFor(2.2f);
  EXPECT_EQ(heard, "bac|");
  // The jump to 0.9 of 2 seconds passes over the event at hour 6, which stays silent. Noon still
  // lies ahead, so its two events follow.
  clock->SetTod_CurrentTime(0.9f);
  StepFor(0.5f);
  EXPECT_EQ(heard, "bac|ac");
}

TEST_F(LightEffectsTest, TheClockDrivesLightsFogAndAmbient) {
  const Ref<SceneObject> scene = Spawn(R"(<Template><Environment/>
    <QvTimeOfDay _fog_ColorGradient="#000 #f00" _ambient_ColorGradient="#fff0 #ffff">
      <_lightElement _light="Sun" _light_MaxIntensity="4" _light_ColorGradient="0:#fff0 .5:#ffff"
                     _eular_TimeStart="0" _eular_TimeNoon="80 0 0"/>
    </QvTimeOfDay>
    <Object name="Sun"><Light/></Object></Template>)");
  const Ref<Light> linked = LightWith(R"(<QvLightEffect _todLinked="true" _todLinkedColor="#000 #00f"/>)");
  const Ref<SceneObject> sun = scene->Child(0);
  QvTimeOfDay::Instanced()->SetTod_CurrentTime(0);
  // The gradient starts with alpha 0, which leaves the sun no intensity, so its whole object is
  // switched off.
  EXPECT_FALSE(sun->IsActiveSelf());

  // 150 of 600 seconds is a quarter of the day, halfway to noon. Half of 80 degrees is 40, and
  // alpha 0.5 of the maximum 4 is 2. Gradients over the full day stand at 0.25.
  QvTimeOfDay::Instanced()->SetTod_CurrentTime(150);
  Step();
  EXPECT_TRUE(sun->IsActiveSelf());
  EXPECT_NEAR(sun->EulerAngles().x, 40, 0.01f);
  EXPECT_FLOAT_EQ(sun->GetComponent<Light>()->intensity, 2);
  EXPECT_FLOAT_EQ(Environment::Current().fogColor.r, 0.25f);
  EXPECT_FLOAT_EQ(Environment::Current().ambientIntensity, 0.25f);
  // The lamp's own blue is 0, so this value shows that the linked gradient replaces the colour
  // instead of tinting it.
  EXPECT_FLOAT_EQ(linked->color.b, 0.25f);
}

TEST_F(LightEffectsTest, ATextureScrollsInGameTimeOnACopyOfTheMaterial) {
  const Ptr<Material> material =
      Spawn(R"(<Template><MeshRenderer/><QvUVAnimation _uvAnimationSpeed=".1 0"/></Template>)")
          ->GetComponent<MeshRenderer>()
          ->material;
  Step(60);
  // With the scale at 0 another 60 frames add nothing, so the offset stays at one second's worth,
  // 0.1.
  Time::SetScale(0);
  Step(60);
  EXPECT_NEAR(material->textureOffset.x, 0.1f, 0.005f);
  EXPECT_EQ(Material::Load("Lit")->textureOffset.x, 0);
}

}  // namespace
