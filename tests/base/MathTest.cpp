/*
 * Covers sorting, checked number conversion and rotations. Sorting must keep equal items in order
 * and lose nothing, even with a senseless comparator, and rotations are checked both within a
 * tolerance and bit for bit.
 */
#include <gmock/gmock.h>

#include "base/Sort.h"
#include "base/Vector.h"

using testing::ElementsAre;

TEST(StableSort, KeepsEqualItemsInOrderAndEveryItemUnderAnyComparator) {
  std::vector<int> items{31, 12, 33, 14, 25, 16, 27};
  // The comparator returns a signed difference of the tens, so 12, 14 and 16 are equal and keep
  // their order.
  StableSort(items, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(items, ElementsAre(12, 14, 16, 25, 27, 31, 33));

  // This answer contradicts itself for every pair, which std::sort would not permit. No order is
  // expected here, only that all items survive.
  StableSort(items, [](int, int) { return true; });
  EXPECT_THAT(items, testing::UnorderedElementsAre(12, 14, 16, 25, 27, 31, 33));
}

TEST(Math, ConversionsAreCheckedAndRoundHalfToEven) {
  for (const double unfit : {std::nan(""), 3e9, -3e9}) EXPECT_EQ(Math::ToInt(unfit), std::numeric_limits<int>::min());
  EXPECT_EQ(Math::ToInt(-2.9f), -2);
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  EXPECT_EQ(Math::RoundToInt(3.5f), 4);
}

TEST(Quaternion, IsLeftHandedAndRoundTripsThroughAngles) {
  const auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-2f; };
  EXPECT_TRUE(near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), -Vector3::Up()));
  EXPECT_TRUE(near(Quaternion::LookRotation({-1, 0, 0}).EulerAngles(), {0, 270, 0}));
  // The last set has a pitch of 90 degrees, where yaw and roll turn about the same axis; the
  // angles must still come back with a roll of 0.
  for (const Vector3 angles : {Vector3{30, 200, 45}, Vector3{330, 10, 350}, Vector3{90, 40, 0}}) {
    EXPECT_TRUE(near(Quaternion::Euler(angles).EulerAngles(), angles)) << angles.x;
  }
}

// Runs that were recorded before must repeat, so the turn of a set of angles keeps its every bit.
TEST(Quaternion, TurnsAnglesWithTheBitsOfTheLibrarysSineAndCosine) {
  const auto turn = [](float angle) {
    const float half = angle * (Math::kDegToRad / 2);
    return std::pair{std::sin(half), std::cos(half)};
  };
  for (float degrees = -1440; degrees <= 1440; degrees += 0.37f) {
    const Vector3 angles{degrees, -degrees * 0.61f, degrees * 1.7f + 3};
    const auto [sx, cx] = turn(angles.x);
    const auto [sy, cy] = turn(angles.y);
    const auto [sz, cz] = turn(angles.z);
    // The order matters: roll is applied first, then pitch, then yaw.
    const Quaternion expected = Quaternion{0, sy, 0, cy} * Quaternion{sx, 0, 0, cx} * Quaternion{0, 0, sz, cz};
    using Bits = std::array<uint32_t, 4>;
    // Comparing bits also tells 0 from -0, which == would not.
    ASSERT_EQ(std::bit_cast<Bits>(Quaternion::Euler(angles)), std::bit_cast<Bits>(expected)) << degrees;
  }
}
