/*
 * Turns floor and block outlines into the byte stream that the NavMesh constructor reads.
 * BakeNavMesh measures the floors, cuts their bounds into square tiles and runs BakeTile on each,
 * which rasterises the floors, cuts out the blocks, shrinks the rest by the agent's radius and
 * splits it into layers. The layers collect in a buffer of their own, because the parameters
 * written ahead of them must state how many there are.
 */
#include "engine/navigation/NavBaker.h"

#include <Recast.h>

#include "engine/navigation/NavTiles.h"

namespace {

constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.1f;
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
constexpr int kAgentHeightCells = 18;
constexpr int kClimbCells = 4;
constexpr float kEdgeErrorCells = 1.3f;
constexpr float kMargin = 1;
// 800 units make 8000 cells of kCellHeight, which still fits the 13 bits that Recast gives a
// span's height.
constexpr float kMaxLevelSize = 800;
constexpr int kMaxCarvings = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw DataError("the navigation mesh could not be built");
}

// Blocks do not widen the bounds, since they only take ground away. There must be at least one
// floor point, or the result comes from the starting extremes.
std::pair<Vector3, Vector3> BoundsOf(const NavGeometry& geometry) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Vector3 low(kFar, kFar, kFar);
  Vector3 high(-kFar, -kFar, -kFar);
  for (const auto& floor : geometry.floors) {
    for (const Vector3& point : floor) {
      rcVmin(&low.x, &point.x);
      rcVmax(&high.x, &point.x);
    }
  }
  // Starting on a whole unit keeps round heights and edges on the grid.
  return {Vector3(std::floor(low.x - kMargin), std::floor(low.y - kMargin), std::floor(low.z - kMargin)),
          high + Vector3(kMargin, kMargin + kAgentHeightCells * kCellHeight, kMargin)};
}

void RasterizeFloors(rcContext& context, const NavGeometry& geometry, rcHeightfield& field) {
  // Heights are rounded up to the next cell, which would leave figures hovering over a floor that lies on the grid.
  const Vector3 sink(0, kCellHeight / 2, 0);
  for (const auto& floor : geometry.floors) {
    // An outline becomes a fan around its first corner, which covers it exactly because it is
    // convex: four corners give the triangles 0 1 2 and 0 2 3.
    for (size_t i = 2; i < floor.size(); ++i) {
      const Vector3 a = floor[0] - sink, b = floor[i - 1] - sink, c = floor[i] - sink;
      Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field, kClimbCells));
    }
  }
}

void AppendLayer(const rcHeightfieldLayer& layer, int column, int row, int index, Bytes& out) {
  dtTileCacheLayerHeader header{};
  header.magic = DT_TILECACHE_MAGIC;
  header.version = DT_TILECACHE_VERSION;
  header.tx = column;
  header.ty = row;
  header.tlayer = index;
  rcVcopy(header.bmin, layer.bmin);
  rcVcopy(header.bmax, layer.bmax);
  header.hmin = layer.hmin;
  header.hmax = layer.hmax;
  header.width = layer.width;
  header.height = layer.height;
  header.minx = layer.minx;
  header.maxx = layer.maxx;
  header.miny = layer.miny;
  header.maxy = layer.maxy;

  NavTiles::PlainStorage storage;
  unsigned char* data = nullptr;
  int size = 0;
  Require(
      dtStatusSucceed(dtBuildTileCacheLayer(&storage, &header, layer.heights, layer.areas, layer.cons, &data, &size)));
  AppendInt32(out, size);
  out.insert(out.end(), data, data + size);
  dtFree(data);
}

/// Appends the layers of one tile and returns how many there are.
int BakeTile(const NavGeometry& geometry, Vector3 origin, float top, int column, int row, Bytes& out) {
  const int radiusCells = static_cast<int>(std::lround(geometry.agentRadius / kCellSize));
  // The erosion has to see past the tile's sides, or it would take them for edges of the floor and
  // leave gaps between tiles. A radius of 0.4 is 2 cells, so the border is 5 and the field 64 + 10
  // = 74 cells wide.
  const int borderCells = radiusCells + 3;
  const float border = borderCells * kCellSize;
  const int cells = kTileCells + 2 * borderCells;
  const Vector3 low = origin + Vector3{column * kTileSize - border, 0, row * kTileSize - border};
  const Vector3 high(low.x + cells * kCellSize, top, low.z + cells * kCellSize);

  rcContext context(false);
  Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, cells, cells, &low.x, &high.x, kCellSize, kCellHeight));
  RasterizeFloors(context, geometry, *field);

  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kAgentHeightCells, kClimbCells, *field, *open));
  // Blocks go before the erosion, so that the agent's radius is kept from them as from the floor's
  // own edges. The cut starts kMargin below the first corner, to catch ground that lies a little
  // lower.
  for (const auto& [footprint, height] : geometry.blocks) {
    const float base = footprint.front().y;
    rcMarkConvexPolyArea(&context, &footprint.front().x, static_cast<int>(footprint.size()), base - kMargin,
                         base + height, RC_NULL_AREA, *open);
  }
  Require(rcErodeWalkableArea(&context, radiusCells, *open));

  Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
  // The border cells are left out of the layers again, and floors above one another end up in
  // separate layers.
  Require(rcBuildHeightfieldLayers(&context, *open, borderCells, kAgentHeightCells, *layers));
  for (int index = 0; index < layers->nlayers; ++index) AppendLayer(layers->layers[index], column, row, index, out);
  return layers->nlayers;
}

}  // namespace

Bytes BakeNavMesh(const NavGeometry& geometry) {
  if (geometry.floors.empty()) throw DataError("the navigation mesh has no floor");
  const auto [low, high] = BoundsOf(geometry);
  const Vector3 size = high - low;
  // Put as a negation so that a NaN size is refused too.
  if (!(size.x < kMaxLevelSize && size.y < kMaxLevelSize && size.z < kMaxLevelSize)) {
    throw DataError("the navigation mesh is too large");
  }

  Bytes layers;
  int layerCount = 0;
  // Tiles are 12.8 units wide, so a depth of 20 takes rows 0 and 1, and the last one reaches past
  // the bounds.
  for (int row = 0; row * kTileSize < size.z; ++row) {
    for (int column = 0; column * kTileSize < size.x; ++column) {
      layerCount += BakeTile(geometry, low, high.y, column, row, layers);
    }
  }
  if (layerCount == 0) throw DataError("nothing on the navigation mesh is wide enough to walk on");

  const dtTileCacheParams params{.orig = {low.x, low.y, low.z},
                                 .cs = kCellSize,
                                 .ch = kCellHeight,
                                 .width = kTileCells,
                                 .height = kTileCells,
                                 .walkableHeight = kAgentHeightCells * kCellHeight,
                                 .walkableRadius = geometry.agentRadius,
                                 .walkableClimb = kClimbCells * kCellHeight,
                                 .maxSimplificationError = kEdgeErrorCells,
                                 .maxTiles = layerCount,
                                 .maxObstacles = kMaxCarvings};
  Bytes out;
  AppendInt32(out, NavTiles::kMagic);
  // The structure is stored as it lies in memory, so the reader must share its layout.
  const auto raw = std::bit_cast<std::array<uint8_t, sizeof params>>(params);
  out.insert(out.end(), raw.begin(), raw.end());
  out.insert(out.end(), layers.begin(), layers.end());
  return out;
}
