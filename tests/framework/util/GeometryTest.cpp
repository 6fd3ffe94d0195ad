#include "engine/navigation/NavMesh.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/util/LogicUtils.h"
#include "framework/core/util/MathUtils.h"
#include "framework/core/util/QvObjectShaker.h"
#include "framework/core/util/QvParabola.h"
#include "support/engine/Ground.h"

namespace Qv {
namespace {

using namespace MathUtils;
using GeometryTest = WorldTest;

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << arg.x << " " << arg.y << " " << arg.z;
  return Vector3::Distance(arg, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 2e-3f;
}

TEST_F(GeometryTest, SightUsesTheLinearAngleAndAStrictRange) {
  EXPECT_NEAR(GetInnerDegree({1, 0, 0}, {0.7071f, 0.7071f, 0}), 26.36f, 0.01f);
  const auto sees = [](float degrees, float distance) {
    return LogicUtils::CheckSight({}, Vector3::Forward(), Quaternion::Euler(0, degrees, 0) * Vector3{0, 0, distance}, 5,
                                  90);
  };
  EXPECT_TRUE(sees(59, 4));
  EXPECT_FALSE(sees(61, 4));
  EXPECT_FALSE(sees(0, 5));

  const auto a = SceneObject::Create("A"), b = SceneObject::Create("B");
  b->SetPosition({0, 0, 2});
  EXPECT_TRUE(LogicUtils::IsInRange(a, b, 3));
  EXPECT_FALSE(LogicUtils::IsInRange(a, b, 1));
  EXPECT_FALSE(LogicUtils::CheckSight(b, a, 3, 90));
}

TEST_F(GeometryTest, RectanglesIncludeTheirBorder) {
  const Vector3 a{0, 0, 0}, b{8, 0, 0}, c{8, 0, 6}, d{0, 0, 6};
  EXPECT_TRUE(LogicUtils::IsPointInRectangle({8, 0, 1}, a, c, b, d));
  EXPECT_FALSE(LogicUtils::IsPointInRectangle({4, 0, 6.1f}, a, c, b, d));
  EXPECT_FALSE(LogicUtils::IsPointInRectangle({4, 3.5f, 3}, a, c, b, d));
  EXPECT_TRUE(LogicUtils::IsLineInRectangle({-1, 0, 1}, {9, 0, 5}, a, b, c, d));
  EXPECT_FALSE(LogicUtils::IsLineInRectangle({-3, 0, 1}, {1, 0, -3}, a, b, c, d));
}

TEST_F(GeometryTest, LinesAndPlanesMeetWhereTheyShould) {
  const Vector3 x = Vector3::Right(), y = Vector3::Up(), z = Vector3::Forward();
  Vector3 point, other;
  ASSERT_TRUE(LogicUtils::PlanePlaneIntersection(point, other, y, y * 2, x, x * 3));
  EXPECT_THAT(point, IsAt(3, 2, 0));
  ASSERT_TRUE(LogicUtils::LineLineIntersection(point, {0, 0, 2}, x * 2, {5, 0, 0}, z));
  EXPECT_THAT(point, IsAt(5, 0, 2));
  EXPECT_FALSE(LogicUtils::LineLineIntersection(point, {0, 1, 2}, x, {5, 0, 0}, z));
  ASSERT_TRUE(LogicUtils::LinePlaneIntersection(point, {1, 4, 1}, -y, y, y));
  EXPECT_THAT(point, IsAt(1, 1, 1));
  EXPECT_THAT(LinePlaneIntersect({1, 1, 1}, -y, y, y), IsAt(0, 0, 0));

  EXPECT_THAT(ProjectPointOnLineSegment(x, x * 3, {9, 1, 0}), IsAt(3, 0, 0));
  EXPECT_THAT(ProjectPointOnLineSegment(x, x * 3, {-9, 1, 0}), IsAt(1, 0, 0));
  EXPECT_THAT(ClosestPointsOnTwoLines({4, 0, 0}, x, y, x * 2).second, IsAt(4, 1, 0));
  const IntersectPoints clamped = ClosestPointsOnSegmentToLine({}, x, {5, 1, 7}, z);
  EXPECT_THAT(clamped.first, IsAt(1, 0, 0));
  EXPECT_THAT(clamped.second, IsAt(5, 1, 0));
  PlaneFrom3Points(other, point, {}, z * 3, x * 3);
  EXPECT_THAT(other, IsAt(0, 1, 0));
  EXPECT_THAT(point, IsAt(1, 0, 1));
  EXPECT_NEAR(SignedVectorAngle(z, -x, y), -90, 1e-3);
  EXPECT_THAT(SlerpPivot(y, y + x, y + z * 3, 0.5f), IsAt(1.4142, 1, 1.4142));
}

TEST_F(GeometryTest, PlacesObjectsAndMarkers) {
  Quaternion rotation;
  Vector3 position;
  TransformWithParent(rotation, position, Quaternion::Euler(0, 90, 0), {10, 0, 0}, {}, {}, {}, {0, 0, 2});
  EXPECT_THAT(position, IsAt(12, 0, 0));
  const auto object = SceneObject::Create("Prop");
  PreciseAlign(object, Vector3::Forward(), Vector3::Up(), {0, 5, 0}, Vector3::Right(), Vector3::Up(), {1, 0, 0});
  EXPECT_THAT(object->Position(), IsAt(0, 5, -1));

  Screen::SetDisplaySize(1920, 1080);
  float angle = 0;
  EXPECT_THAT(ScreenPointEdgeClamp({9000, 540}, 50, angle), IsAt(1870, 540, 0));
  EXPECT_NEAR(angle, 90, 1e-3);
  EXPECT_THAT(ScreenPointEdgeClamp({960, 540}, 50, angle), IsAt(960, 540, 0));
}

TEST_F(GeometryTest, AccelerationNeedsAFullWindowOfDistinctTimes) {
  Vector3 estimate;
  const auto sample = [&](float x) { return LinearAcceleration(estimate, {x, 0, 0}, 3); };
  for (const float x : {0.0f, 1.0f}) {
    EXPECT_FALSE(sample(x));
    Step(1, 0.25f);
  }
  ASSERT_TRUE(sample(4));
  EXPECT_THAT(estimate, IsAt(16, 0, 0));
  EXPECT_FALSE(sample(5));
}

TEST_F(GeometryTest, NavigationNeedsRoomOnAllSides) {
  SpawnGround(R"(<Floor size="10 10"/>)");
  NavHit hit;
  EXPECT_TRUE(LogicUtils::IsNavigationAvailable({1, 0.5f, 1}, 2, hit));
  EXPECT_THAT(hit.position, IsAt(1, 0, 1));
  EXPECT_FALSE(LogicUtils::IsNavigationAvailable({-4, 0, 0}, 2, hit));
  EXPECT_FALSE(LogicUtils::IsNavigationAvailable({4, 0, 0}, 1.2f, hit));
}

TEST_F(GeometryTest, AParabolaRisesFallsAndBounces) {
  QvParabola flight;
  flight.Initialize({0, 0, 0}, Vector2{0, 5}, 30 * Deg2Rad, 10);
  EXPECT_THAT(flight.YMaxPosition(), IsAt(0, 1.2755, 4.4185));
  EXPECT_THAT(flight.YZeroPosition(), IsAt(0, 0, 8.837));
  EXPECT_TRUE(std::isnan(flight.YToTime(2)));
  EXPECT_THAT(flight.Reflect(0, Vector3::Up()), IsAt(0, 0.4619, 0.8869));
  EXPECT_EQ(flight.SimulateLocal(0.7f).z, 1);

  flight.SetDirection({1, 1, 1});
  EXPECT_NEAR(flight.YAngleDegree(), 26.565f, 1e-2);
  EXPECT_THAT(QvParabola::ToDirFromAXZ(flight.YAngleRadian(), 1, 1), IsAt(0.5774, 0.5774, 0.5774));
  EXPECT_NEAR(QvParabola::ToVelocity(0, 0, 1, 0.7854f), 6.93f, 1e-2);
}

TEST_F(GeometryTest, AShakeFadesAndReturnsToRestEvenWhenRestarted) {
  Step();
  const auto object =
      Spawn(R"(<Template position="3 0 0"><QvObjectShaker _shakeValue="1" _shake_AxisY="true"/></Template>)");
  const auto shaker = object->GetComponent<QvObjectShaker>();
  shaker->StartShake();
  Step(2);
  shaker->StartShake();
  int displaced = 0;
  for (float strength = 1; object->Position().y != 0 && displaced < 50; strength *= 0.7f, ++displaced) {
    EXPECT_NEAR(std::abs(object->Position().y), strength, 1e-4);
    Step();
  }
  EXPECT_EQ(displaced, 13);
  EXPECT_EQ(object->Position(), (Vector3{3, 0, 0}));
}

}  // namespace
}  // namespace Qv
