#include "framework/core/util/RandomUtils.h"

#include <algorithm>
#include <numbers>

namespace Qv::RandomUtils {
namespace {

constexpr size_t kPreGeneratedCount = 100;

std::vector<float> randFloat;
size_t randFloatCurrentIndex = kPreGeneratedCount - 1;

}  // namespace

float GetPreGeneratedRandom(std::optional<int> seed) {
  if (randFloat.empty()) {
    // The generator starts unpredictably by itself. Seeding it from the clock would keep a seeded run from repeating.
    if (seed) Random::Seed(*seed);
    while (randFloat.size() < kPreGeneratedCount) randFloat.push_back(Random::Value());
  }
  randFloatCurrentIndex = (randFloatCurrentIndex + 1) % kPreGeneratedCount;
  return randFloat[randFloatCurrentIndex];
}

void ForgetPreGeneratedRandoms() {
  randFloat.clear();
  randFloatCurrentIndex = kPreGeneratedCount - 1;
}

// Braces fix the order of the draws.
Vector2 GetVector2(bool negativeX, bool negativeY) {
  return Vector2{Range(1.0f, negativeX), Range(1.0f, negativeY)}.Normalized();
}

Vector3 GetVector3(bool negativeX, bool negativeY, bool negativeZ) {
  return Vector3{Range(1.0f, negativeX), Range(1.0f, negativeY), Range(1.0f, negativeZ)}.Normalized();
}

Vector3 GetRandomVector(Vector3 vFoward, float fDegree) {
  const float spread = std::clamp(fDegree * 0.5f * (std::numbers::pi_v<float> / 180), 0.0f, 1.0f);
  const Vector3 right = vFoward + (Vector3{vFoward.z, vFoward.y, -vFoward.x} - vFoward) * spread;
  const Vector3 left = vFoward + (Vector3{-vFoward.z, vFoward.y, vFoward.x} - vFoward) * spread;
  return right + (left - right) * Random::Value();
}

Color GetRandomColor(bool bRandomAlpha) {
  return Color{Random::Value(), Random::Value(), Random::Value(), bRandomAlpha ? Random::Value() : 1.0f};
}

}  // namespace Qv::RandomUtils
