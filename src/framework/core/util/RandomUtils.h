#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Random.h"
#include "base/Vector.h"

/// Draws from the global generator. Whole numbers exclude the maximum; floats include it.
namespace Qv::RandomUtils {

inline int Range(int min, int max) { return Random::Range(min, max); }
inline float Range(float min, float max) { return Random::Range(min, max); }
inline int Range(int range, bool bUseNegative) { return Range(bUseNegative ? -range : 0, range); }
inline float Range(float range, bool bUseNegative) { return Range(bUseNegative ? -range : 0.0f, range); }

/// An index into the list.
template <class T>
int Range(const std::vector<T>& vArray) {
  return Range(0, static_cast<int>(vArray.size()));
}

/// An element of the list, or the type's default when it is empty.
template <class T>
T Array(const std::vector<T>& vArray) {
  return vArray.empty() ? T{} : vArray[Range(vArray)];
}

/// The next of a hundred values from 0 to 1 that are drawn once and then repeat. A seed in the first call reseeds the
/// global generator; later seeds are ignored.
float GetPreGeneratedRandom(std::optional<int> seed = std::nullopt);
/// Forgets the hundred values, as a program starts, so that the next call draws them again.
void ForgetPreGeneratedRandoms();

// Unit vectors; an axis is negative only where its flag allows.
Vector2 GetVector2(bool negativeX = true, bool negativeY = true);
Vector3 GetVector3(bool negativeX = true, bool negativeY = true, bool negativeZ = true);
/// A direction to either side of `vFoward`, not normalised; about 115 degrees reach the perpendiculars.
Vector3 GetRandomVector(Vector3 vFoward, float fDegree);
Color GetRandomColor(bool bRandomAlpha);

}  // namespace Qv::RandomUtils
