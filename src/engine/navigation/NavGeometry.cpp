/*
 * Reads the XML form of a level's ground into the outlines that BakeNavMesh takes. Parse checks
 * the root and its radius, then sends each floor and block through ReadOutline, which shapes it
 * around the origin and afterwards turns and moves it into place. Bad input ends in Fail on the
 * element concerned.
 */
#include "engine/assets/XmlElement.h"
#include "engine/navigation/NavBaker.h"

namespace {

constexpr int kCircleCorners = 24;
constexpr float kMaxAgentRadius = 4;

/// A rectangle when the element has a size, a circle when it has a radius.
NavGeometry::Outline ReadOutline(const XmlElement& element) {
  NavGeometry::Outline outline;
  // A radius wins when a size is given as well. The circle's corners lie 15 degrees apart, so
  // corner 6 is a quarter turn from corner 0.
  if (element.Find("radius")) {
    const Vector3 spoke = Vector3::Forward() * element.Get<float>("radius");
    for (int i = 0; i < kCircleCorners; ++i)
      outline.push_back(Quaternion::Euler(0, 360.0f * i / kCircleCorners, 0) * spoke);
  } else {
    const Vector2 half = element.Get<Vector2>("size") / 2;
    outline = {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
  }
  const auto position = element.Get("position", Vector3{});
  const auto rotation = element.Get("rotation", Quaternion{});
  for (Vector3& corner : outline) {
    corner = position + rotation * corner;
    // The squared length also overflows for huge coordinates, so those are refused along with NaN
    // and infinity.
    if (!std::isfinite(corner.SqrMagnitude())) element.Fail("the outline is not finite");
  }
  return outline;
}

}  // namespace

NavGeometry NavGeometry::Parse(std::string_view xml, std::string_view fileName) {
  constexpr float kDefaultBlockHeight = 2;
  const XmlElement root = XmlElement::Parse(xml, fileName);
  if (root.name != "NavMesh") root.Fail("expected <NavMesh>");
  root.Allow({"agentRadius"});

  NavGeometry geometry;
  geometry.agentRadius = root.Get("agentRadius", geometry.agentRadius);
  // The negation refuses NaN too, which fails both comparisons.
  if (!(geometry.agentRadius >= 0 && geometry.agentRadius <= kMaxAgentRadius)) root.Fail("agentRadius is out of range");
  for (const XmlElement& element : root.children) {
    element.Allow({"position", "rotation", "size", "radius", "height"});
    if (element.name == "Floor") {
      geometry.floors.push_back(ReadOutline(element));
    } else if (element.name == "Block") {
      geometry.blocks.push_back({ReadOutline(element), element.Get("height", kDefaultBlockHeight)});
    } else {
      element.Fail("unknown element <" + element.name + ">");
    }
  }
  return geometry;
}
