// Each level scene gets the picture "Texture/Minimap/" + its name, drawn from its navigation mesh.

#include <pugixml.hpp>

#include "base/Format.h"
#include "engine/navigation/NavBaker.h"
#include "tools/pack/Packer.h"
#include "tools/pack/media/SvgPicture.h"

namespace Pack {
namespace {

// Width and height of the picture. The square of the world that Drawing is given is stretched over
// it, whatever its size.
constexpr int kPixels = 384;
// Counted in pixels of the finished picture, so Drawing turns it into world units: with a mapSize
// of 96 the stroke is 7 * 96 / 384 = 1.75 wide. A stroke is centred on its outline and the floors
// cover the inner half, so about 3.5 pixels stay visible.
constexpr float kEdgePixels = 7;
constexpr const char* kEdgeColor = "#9FD8FF";
constexpr const char* kGroundColor = "#35508F";
constexpr const char* kBlockColor = "#141B3C";

// The height is dropped and z is negated, because y grows downwards in SVG while +z is up on the
// map: a corner at x 3, z 2 is written as "3.00,-2.00 ".
std::string Polygon(const NavGeometry::Outline& outline) {
  std::string points;
  for (const Vector3 corner : outline) points += Format("{0:F2},{1:F2} ", corner.x, -corner.z);
  return "<polygon points='" + points + "'/>";
}

/// The square of the world around `centre`, with +z up.
std::string Drawing(const NavGeometry& ground, Vector3 centre, float size) {
  // The floors are used twice, first stroked and then filled. Blocks get no stroke and come last,
  // so they lie over the ground.
  std::string floors, blocks;
  for (const NavGeometry::Outline& floor : ground.floors) floors += Polygon(floor);
  for (const NavGeometry::Block& block : ground.blocks) blocks += Polygon(block.footprint);

  // All edges go under all floors, which leaves only the outer ones to be seen.
  return Format(
             "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}' viewBox='{1:F2} {2:F2} {3:F2} {3:F2}'>",
             kPixels, centre.x - size / 2, -centre.z - size / 2, size) +
         Format("<g stroke='{0}' stroke-width='{1:F2}' stroke-linejoin='round'>{2}</g>", kEdgeColor,
                kEdgePixels * size / kPixels, floors) +
         Format("<g fill='{0}'>{1}</g><g fill='{2}'>{3}</g></svg>", kGroundColor, floors, kBlockColor, blocks);
}

void DrawMinimap(Packer& packer, const Source& scene) {
  pugi::xml_document document;
  document.load_buffer(scene.text.data(), scene.text.size());
  const pugi::xml_node stage = document.child("Scene").find_child_by_attribute("Use", "template", "Levels/Stage");
  // If no node uses the template, `stage` is null and its attributes read as 0 and as empty text,
  // so that case ends in the error below as well.
  const float size = stage.attribute("mapSize").as_float();
  Vector3 centre;
  if (size <= 0 || !ParseValue(stage.attribute("mapCentre").value(), centre))
    throw ContentError(scene.At(), "a level's scene uses Levels/Stage, with a ground, a mapCentre and a mapSize");

  const std::string groundFile = Format("navigation/Levels/{0}.xml", stage.attribute("ground").value());
  const std::optional<std::string> ground = Files::ReadText(packer.ContentFolder() / groundFile);
  if (!ground) throw ContentError(scene.AtOffset(stage.offset_debug()), "there is no " + groundFile);

  // The finished drawing is also the text that the cached picture is registered with, so a changed
  // colour, size or ground changes that text. Rasterizing is left to the callback, which keeps its
  // own copy of the drawing.
  const std::string svg = Drawing(NavGeometry::Parse(*ground, groundFile), centre, size);
  packer.AddCached("Texture/Minimap/Levels/" + scene.address + std::string(PictureFile::kExtension), svg, scene.At(),
                   [svg] { return ToBytes(RasterizeSvg(svg, "").Serialize()); });
}

const Step step("minimaps", Stage::Build, [](Packer& packer) {
  packer.ForEachSource("scenes/Levels", ".xml", [&](const Source& scene) { DrawMinimap(packer, scene); });
});

}  // namespace
}  // namespace Pack
