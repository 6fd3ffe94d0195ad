/*
 * Checks the distance that ShapeGap computes between simple convex shapes, first against gaps
 * worked out by hand and then against Bullet itself. Small helpers build shapes and poses, and Gap
 * reduces both shapes to their cores before measuring; an empty answer means that the pair is left
 * to Bullet's general search. The long comparison draws random shapes, moves them to a chosen gap
 * by halving, and asks Bullet's own algorithm about the same pair.
 */
#include "engine/physics/ShapeGap.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

std::unique_ptr<btCollisionShape> Sphere(float radius) { return std::make_unique<btSphereShape>(radius); }
/// Upright, with the height of its straight part.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height) {
  return std::make_unique<btCapsuleShape>(radius, height);
}
// Takes half sizes. Bullet keeps the margin inside them, so a half size of 1 is a core of 0.96 and
// a margin of 0.04.
std::unique_ptr<btCollisionShape> Box(btVector3 half) { return std::make_unique<btBoxShape>(half); }

btTransform At(btVector3 position, btQuaternion turn = btQuaternion::getIdentity()) {
  return btTransform(turn, position);
}

std::optional<float> Gap(const btCollisionShape& first, const btTransform& firstPose, const btCollisionShape& second,
                         const btTransform& secondPose) {
  return ShapeGap(ShapeCore::Of(first), firstPose, ShapeCore::Of(second), secondPose);
}

TEST(ShapeGapTest, MeasuresBetweenTheCoresLessTheMargins) {
  const btQuaternion lying(btVector3(0, 0, 1), SIMD_HALF_PI);
  const auto figure = Capsule(0.45f, 0.9f);
  const auto ball = Sphere(0.5f);
  const auto crate = Box({1, 1, 1});  // Its margin of 0.04 rounds its edges.
  struct Case {
    const char* what;
    const btCollisionShape& first;
    btTransform firstPose;
    const btCollisionShape& second;
    btTransform secondPose;
    float gap;
  };
  // A figure's core is its segment of half length 0.45, and its margin is the radius. For the
  // figure lying across another, the nearest points are 0.8 apart in height and 0.6 in depth, so 1
  // - 0.9 = 0.1. For the figure above an edge, the segment ends at 1.26, which is 0.3 over the
  // box's core and 0.4 beside it: 0.5 - 0.45 - 0.04 = 0.01.
  const Case cases[] = {
      {"figures side by side", *figure, At({0, 0, 0}), *figure, At({1, 0.3f, 0}), 0.1f},
      {"a figure on another's head", *figure, At({0, 0, 0}), *figure, At({0, 3, 0}), 1.2f},
      {"a figure lying across another", *figure, At({0, 1.25f, 0}, lying), *figure, At({0.4f, 0, 0.6f}), 0.1f},
      {"a ball over a lying figure's middle", *figure, At({0, 0, 0}, lying), *ball, At({0.3f, 1, 0}), 0.05f},
      {"a ball beyond a lying figure's end", *figure, At({0, 0, 0}, lying), *ball, At({1.45f, 0, 0}), 0.05f},
      {"a ball before a face", *crate, At({0, 0, 0}), *ball, At({2, 0.5f, -0.5f}), 0.5f},
      {"a ball off a corner", *crate, At({0, 0, 0}), *ball, At({1.5f, 1.5f, 1.5f}), 0.54f * std::sqrt(3.0f) - 0.54f},
      {"a turned box", *crate, At({0, 0, 0}, btQuaternion(btVector3(0, 1, 0), SIMD_PI / 4)), *ball, At({2, 0, 0}),
       2 - std::sqrt(2.0f) * 0.96f - 0.54f},
      {"a figure beside a face", *figure, At({1.55f, 0.5f, 0}), *crate, At({0, 0, 0}), 0.1f},
      {"a figure above an edge", *figure, At({1.36f, 1.71f, 0}), *crate, At({0, 0, 0}), 0.01f},
      {"a figure lying over a face", *figure, At({0.3f, 1.55f, 0.2f}, lying), *crate, At({0, 0, 0}), 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Gap(c.first, c.firstPose, c.second, c.secondPose));
    EXPECT_NEAR(*Gap(c.first, c.firstPose, c.second, c.secondPose), c.gap, 1e-5f);
    EXPECT_NEAR(*Gap(c.second, c.secondPose, c.first, c.firstPose), c.gap, 1e-5f) << "either way round";
  }
}

TEST(ShapeGapTest, IsBelowZeroOnceTheShapesOverlap) {
  const auto figure = Capsule(0.45f, 0.9f);
  const auto crate = Box({1, 1, 1});
  EXPECT_LT(*Gap(*figure, At({0, 0, 0}), *figure, At({0.5f, 0.5f, 0})), 0);
  // Here the cores themselves cross. The test relies on the sign of the gap and not on a depth.
  EXPECT_LT(*Gap(*figure, At({0, 0.2f, 0}), *crate, At({0, 0, 0})), 0) << "its segment inside the box";
  EXPECT_LT(*Gap(*figure, At({1.3f, 0, 0}), *crate, At({0, 0, 0})), 0);
}

TEST(ShapeGapTest, LeavesTwoBoxesToTheGeneralSearch) {
  const auto crate = Box({1, 1, 1});
  // Even far apart, two boxes get no answer, and neither does a pair with a cone in it.
  EXPECT_FALSE(Gap(*crate, At({0, 0, 0}), *crate, At({5, 0, 0})));
  const auto cone = std::make_unique<btConeShape>(1, 2);
  EXPECT_FALSE(Gap(*cone, At({0, 0, 0}), *crate, At({5, 0, 0})));
}

/// Keeps the least distance that an algorithm reports.
struct LeastDistance : btManifoldResult {
  LeastDistance(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second)
      : btManifoldResult(&first, &second) {}
  // Does not call the base, so no point is stored. The least stays infinite when the algorithm
  // reports nothing, which then counts as being apart.
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    least = std::min(least, static_cast<float>(depth));
  }
  float least = std::numeric_limits<float>::infinity();
};

// A pair can add two to decided, one for each limit, but at most one to measured.
struct Agreement {
  int decided = 0, measured = 0;
};

/// The collision world decides a contact from the gap unless it lies within its tolerance of the limit, and otherwise
/// asks Bullet's algorithm for the pair: the two must agree everywhere else. The pairs are placed near touching, where
/// rounded edges and corners and the limits tell; with `thinBoxes`, every box is from 2 mm to 20 cm thick.
Agreement AgreeWithBullet(bool thinBoxes) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDispatcherInfo info;
  // With a fixed seed, a run of the same build meets the same cases, and the case number in a
  // failure can be found again.
  std::mt19937 random(26);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  const auto anyShape = [&](int kind) -> std::unique_ptr<btCollisionShape> {
    if (kind == 0) return Sphere(uniform(0.05f, 1));
    if (kind == 1) return Capsule(uniform(0.05f, 0.8f), uniform(0, 2));
    // Half the thickness: ten to the power of -3 to -1 is 1 mm to 10 cm. Drawing the power evenly
    // keeps the thinnest panes from being rare.
    const float thickness = thinBoxes ? std::pow(10.0f, uniform(-3, -1)) : uniform(0.05f, 2);
    return Box({thickness, uniform(0.05f, 2), uniform(0.05f, 2)});
  };
  const auto anyTurn = [&](bool upright) {
    return upright ? btQuaternion(btVector3(0, 1, 0), uniform(0, SIMD_2_PI))
                   : btQuaternion(uniform(0, SIMD_2_PI), uniform(0, SIMD_2_PI), uniform(0, SIMD_2_PI));
  };
  Agreement agreement;
  for (int i = 0; i < 20000; ++i) {
    // Nine rounds go through the pairings once. Skipping two boxes leaves 17778 of the 20000
    // rounds.
    const int firstKind = i % 3, secondKind = i / 3 % 3;
    if (firstKind == 2 && secondKind == 2) continue;
    const auto firstShape = anyShape(firstKind), secondShape = anyShape(secondKind);
    if (!ShapeGap(ShapeCore::Of(*firstShape), At({}), ShapeCore::Of(*secondShape), At({}))) continue;
    const btTransform firstPose = At({uniform(-5, 5), uniform(-1, 1), uniform(-5, 5)}, anyTurn(i % 2 == 0));
    btTransform secondPose = At({}, anyTurn(i % 4 == 0));
    // The gap grows along any line out from the first's centre, so halving finds where it is the one wanted.
    const btVector3 away = btVector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)).normalized();
    const float wanted = uniform(-0.1f, 0.05f);
    // Ten apart is beyond reach: a box's corner is at most 3.5 from its centre and a capsule's end
    // 1.8. Forty halvings use up the precision of a float. The pose is left at the last middle
    // tried, so the gap is measured anew there below.
    float near = 0, far = 10;
    for (int step = 0; step < 40; ++step) {
      secondPose.setOrigin(firstPose.getOrigin() + away * ((near + far) / 2));
      (*Gap(*firstShape, firstPose, *secondShape, secondPose) < wanted ? near : far) = (near + far) / 2;
    }

    btCollisionObject first, second;
    first.setCollisionShape(firstShape.get());
    second.setCollisionShape(secondShape.get());
    first.setWorldTransform(firstPose);
    second.setWorldTransform(secondPose);
    const btCollisionObjectWrapper a(nullptr, firstShape.get(), &first, firstPose, -1, -1);
    const btCollisionObjectWrapper b(nullptr, secondShape.get(), &second, secondPose, -1, -1);
    LeastDistance bullet(a, b);
    // Lets the algorithm report pairs that are still a little apart, which the comparison at the
    // limit of 0.01 needs.
    bullet.m_closestPointDistanceThreshold = 0.01f;
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    algorithm->processCollision(&a, &b, info, &bullet);
    // The dispatcher provided the memory that the algorithm was built in, so it is destroyed by
    // hand and the memory given back afterwards, in that order.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);

    const float gap = *Gap(*firstShape, firstPose, *secondShape, secondPose);
    const float tolerance = ShapeGapTolerance(ShapeCore::Of(*firstShape), ShapeCore::Of(*secondShape));
    SCOPED_TRACE(::testing::Message() << "kinds " << firstKind << secondKind << " margins " << firstShape->getMargin()
                                      << " " << secondShape->getMargin() << " case " << i << ", gap " << gap
                                      << ", Bullet's " << bullet.least);
    for (const float limit : {0.0f, 0.01f}) {
      // Between the two conditions lies the band around the limit where no verdict is checked. If
      // Bullet reported nothing, its infinite distance passes the first and fails the second.
      if (gap > limit + tolerance) EXPECT_GT(bullet.least, limit);
      if (gap <= limit - tolerance) EXPECT_LE(bullet.least, limit);
      agreement.decided += std::abs(gap - limit) >= tolerance;
    }
    if (bullet.least > 0 && bullet.least < 0.02f) {
      EXPECT_NEAR(gap, bullet.least, tolerance);
      ++agreement.measured;
    }
  }
  return agreement;
}

TEST(ShapeGapTest, DecidesAsBulletDoesAwayFromTheLimit) {
  const Agreement agreement = AgreeWithBullet(false);
  // 17778 pairs at two limits can give 35556 decisions. The floors keep the test from passing
  // merely because too many cases were skipped or fell close to a limit.
  EXPECT_GT(agreement.decided, 30000);
  EXPECT_GT(agreement.measured, 1500);
}

// Bullet narrows the margin of a box to a tenth of its least half size, and on one thinner than 8 cm its search may
// then end millimetres off: it finds a ball 3 mm deep in the face of a pane 1 cm thick 3 mm away from it.
TEST(ShapeGapTest, LeavesAThinBoxToTheGeneralSearch) {
  const auto pane = Box({0.005f, 1, 1});
  EXPECT_FALSE(Gap(*Sphere(0.25f), At({0.252f, 0, 0}), *pane, At({})));
  EXPECT_FALSE(Gap(*pane, At({}), *Capsule(0.25f, 1), At({0.252f, 0, 0})));
  // A half of 0.04 makes a box 8 cm thick, which still gets an answer.
  EXPECT_TRUE(Gap(*Sphere(0.25f), At({0.29f, 0, 0}), *Box({0.04f, 1, 1}), At({})));
  EXPECT_GT(AgreeWithBullet(true).decided, 10000) << "spheres and capsules, and boxes from 8 to 20 cm thick";
}

}  // namespace
