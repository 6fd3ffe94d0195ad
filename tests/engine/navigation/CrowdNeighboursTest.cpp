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
  // Every `wideEvery`th agent reaches `wide` instead of `small`: the wide ones must find the small ones that they reach
  // well beyond the small ones' squares. A straggler far away leaves the squares fewer and wider.
  struct Case {
    int count;
    float spread;
    float small, wide;
    int wideEvery;
    bool straggler;
  };
  for (const auto& [count, spread, small, wide, wideEvery, straggler] : {
           Case{0, 1, 0.5f, 0.5f, 1, false},
           {1, 1, 0.5f, 0.5f, 1, false},
           {40, 1, 0.5f, 0.5f, 1, false},
           {200, 4, 0.5f, 0.5f, 1, false},
           {200, 40, 0.5f, 0.5f, 1, false},
           {200, 4, 0.3f, 1.5f, 17, false},
           {200, 40, 0.2f, 6, 50, false},
           {200, 4, 0.3f, 1.1f, 7, true},
       }) {
    SCOPED_TRACE(testing::Message() << count << " agents over " << spread << ", every " << wideEvery << "th reaching "
                                    << wide << (straggler ? ", with a straggler" : ""));
    std::vector<Vector3> positions = Crowd(count, spread, count);
    if (straggler) positions.push_back({5000, 0, -3000});
    std::vector<float> reach;
    for (size_t i = 0; i < positions.size(); ++i) reach.push_back(i % wideEvery == 0 ? wide : small);
    const auto matters = [&](uint32_t a, uint32_t b) {
      const float contact = reach[a] + reach[b];
      return (positions[a] - positions[b]).WithY(0).SqrMagnitude() <= contact * contact;
    };
    CrowdNeighbours neighbours;
    neighbours.Build(positions, reach, matters);
    for (uint32_t agent = 0; agent < positions.size(); ++agent) {
      std::vector<uint32_t> expected;
      for (uint32_t other = 0; other < positions.size(); ++other) {
        if (other != agent && matters(agent, other)) expected.push_back(other);
      }
      const std::span<const uint32_t> found = neighbours.Of(agent);
      EXPECT_EQ(std::vector(found.begin(), found.end()), expected) << "agent " << agent;
    }
  }
}

}  // namespace
