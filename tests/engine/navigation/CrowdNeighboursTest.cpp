#include "engine/navigation/CrowdNeighbours.h"

#include <gtest/gtest.h>

#include "base/Random.h"

namespace {

// A crowd packed round the origin, so that its squares have negative coordinates too, and agents that stand on the
// borders between squares.
std::vector<Vector3> Crowd(int count, float spread, uint32_t seed) {
  RandomGenerator random(seed);
  std::vector<Vector3> positions;
  for (int i = 0; i < count; ++i) {
    positions.push_back({random.Range(-spread, spread), random.Range(-1.0f, 1.0f), random.Range(-spread, spread)});
  }
  for (const Vector3 border : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{-1, 0, 1}})
    positions.push_back(border);
  return positions;
}

TEST(CrowdNeighbours, FindsTheSameAgentsInTheSameOrderAsAWalkThroughTheWholeCrowd) {
  constexpr float kReach = 1;
  for (const auto& [count, spread] : {std::pair{0, 1.0f}, {1, 1.0f}, {40, 1.0f}, {200, 4.0f}, {200, 40.0f}}) {
    SCOPED_TRACE(testing::Message() << count << " agents over " << spread);
    const std::vector<Vector3> positions = Crowd(count, spread, count);
    const auto reaches = [&](uint32_t a, uint32_t b) {
      return (positions[a] - positions[b]).WithY(0).SqrMagnitude() <= kReach * kReach;
    };
    CrowdNeighbours neighbours;
    neighbours.Build(positions, kReach, reaches);
    for (uint32_t agent = 0; agent < positions.size(); ++agent) {
      std::vector<uint32_t> expected;
      for (uint32_t other = 0; other < positions.size(); ++other) {
        if (other != agent && reaches(agent, other)) expected.push_back(other);
      }
      const std::span<const uint32_t> found = neighbours.Of(agent);
      EXPECT_EQ(std::vector(found.begin(), found.end()), expected) << "agent " << agent;
    }
  }
}

}  // namespace
