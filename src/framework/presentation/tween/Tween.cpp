/*
 * Computes easing from plain curves on 0 to 1 and combines them into the four directions at
 * compile time. Progress picks a curve by type and direction, and Ease fits it to a start, a
 * change and a duration. The table is indexed by enum value, so its order and that of the enums
 * must change together.
 */
#include "framework/presentation/tween/Tween.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Qv::Tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every curve below maps the share x of the duration to the share of the change.
using Curve = float (*)(float x);

// Plays the first curve in the first half and the second in the other, each at half height. For
// Power<2> and its mirror, 0.75 gives 0.5 + 0.75 / 2 = 0.875.
template <Curve First, Curve Second>
float Halves(float x) {
  return x < 0.5f ? First(2 * x) / 2 : 0.5f + Second(2 * x - 1) / 2;
}

// Runs the curve backwards and upside down: Power<2> at 0.5 gives 0.75 instead of 0.25.
template <Curve In>
float Mirrored(float x) {
  return 1 - In(1 - x);
}

template <int Exponent>
float Power(float x) {
  float result = x;
  for (int i = 1; i < Exponent; ++i) result *= x;
  return result;
}

float SineIn(float x) { return 1 - std::cos(x * kPi / 2); }
float SineOut(float x) { return std::sin(x * kPi / 2); }
float CircIn(float x) { return 1 - std::sqrt(1 - x * x); }

float ExpoRise(float x) { return std::exp2(10 * (x - 1)); }
float ExpoIn(float x) { return x == 0 ? 0 : ExpoRise(x) - 0.001f; }
// Without the test for 1 the curve would end at 1 - 1/1024 and not quite arrive.
float ExpoOut(float x) { return x == 1 ? 1 : 1 - std::exp2(-10 * x); }
float ExpoInOut(float x) { return x == 0 ? 0 : Halves<ExpoRise, ExpoOut>(x); }

float Back(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }
float BackIn(float x) { return Back(x, 1.70158f); }
float BackHalf(float x) { return Back(x, 2.5949094f); }

float Elastic(float x, float period) {
  if (x == 0 || x == 1) return x;
  return -ExpoRise(x) * std::sin((x - 1 - period / 4) * 2 * kPi / period);
}
float ElasticIn(float x) { return Elastic(x, 0.3f); }
float ElasticHalf(float x) { return Elastic(x, 0.45000002f); }

// The bounces of this family's In come at the end.
float BounceIn(float x) {
  // The factor is 2.75 squared, so neighbouring arcs meet at 1: at x = 1 / 2.75 both the first and
  // the second give 1.
  const auto arc = [x](float centre, float floor) { return 7.5625f * (x - centre) * (x - centre) + floor; };
  if (x < 1 / 2.75) return arc(0, 0);
  if (x < 2 / 2.75) return arc(1.5f / 2.75f, 0.75f);
  if (x < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

template <Curve Shape>
float Ease(float t, float b, float c, float d) {
  return c * Shape(t / d) + b;
}

using Directions = std::array<ITween, static_cast<size_t>(eTweenInOut::Max)>;

template <Curve In, Curve Out = Mirrored<In>, Curve InOut = Halves<In, Out>>
constexpr Directions Family() {
  return {{{Ease<In>}, {Ease<Out>}, {Ease<InOut>}, {Ease<Halves<Out, In>>}}};
}

constexpr std::array<Directions, static_cast<size_t>(eTweenType::Max)> kFamilies{
    Family<BackIn, Mirrored<BackIn>, Halves<BackHalf, Mirrored<BackHalf>>>(),
    Family<BounceIn>(),
    Family<CircIn>(),
    Family<Power<3>>(),
    Family<ElasticIn, Mirrored<ElasticIn>, Halves<ElasticHalf, Mirrored<ElasticHalf>>>(),
    Family<ExpoIn, ExpoOut, ExpoInOut>(),
    Family<Power<2>>(),
    Family<Power<4>>(),
    Family<Power<5>>(),
    Family<SineIn, SineOut>(),
    Family<Power<1>, Power<1>, Power<1>>(),
    Family<Power<7>>(),
    Family<Power<9>>(),
};

}  // namespace

const ITween& Function(eTweenType type, eTweenInOut inOut) {
  return kFamilies.at(static_cast<size_t>(type)).at(static_cast<size_t>(inOut));
}

// Settling a duration of 0 or less here also keeps Ease from dividing by zero.
float Progress(eTweenType type, eTweenInOut inOut, float elapsed, float duration) {
  return duration > 0 ? Function(type, inOut).ease(elapsed, 0, 1, duration) : 1;
}

}  // namespace Qv::Tween
