#include <gmock/gmock.h>

#include "base/Sort.h"
#include "base/Vector.h"

using testing::ElementsAre;

TEST(StableSort, KeepsEqualItemsInOrderAndEveryItemUnderAnyComparator) {
  std::vector<int> items{31, 12, 33, 14, 25, 16, 27};
  StableSort(items, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(items, ElementsAre(12, 14, 16, 25, 27, 31, 33));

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
  for (const Vector3 angles : {Vector3{30, 200, 45}, Vector3{330, 10, 350}, Vector3{90, 40, 0}}) {
    EXPECT_TRUE(near(Quaternion::Euler(angles).EulerAngles(), angles)) << angles.x;
  }
}
