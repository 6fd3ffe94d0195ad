#pragma once

#include "base/Enum.h"

namespace Qv {

ENUM(eTweenType, Back, Bounce, Circ, Cubic, Elastic, Expo, Quad, Quart, Quint, Sine, Linear, Septieme, Desimo, Max);
ENUM(eTweenInOut, In, Out, InOut, OutIn, Max);

/// One easing curve: the value at time `t` of an animation that starts at `b`, changes by `c` and lasts `d`.
struct ITween {
  float (*ease)(float t, float b, float c, float d);
};

/// The table of easing curves: thirteen families, each in four directions.
namespace Tween {

/// Throws `std::out_of_range` for a `Max` member.
const ITween& Function(eTweenType type, eTweenInOut inOut);

/// The eased progress, from 0 to 1, after `elapsed` of `duration`. An animation without a duration is already over.
float Progress(eTweenType type, eTweenInOut inOut, float elapsed, float duration);

}  // namespace Tween
}  // namespace Qv
