/*
 * Loads baked tiles into a Detour tile cache and navigation mesh, answers questions about the
 * ground and carves boxes out of it afterwards. The constructor checks the parameters, then adds
 * the layers one at a time and builds a mesh tile from each. SamplePosition and LocateGoal both
 * rest on Locate, and the latter remembers its last answers. Carve and Restore go through
 * RebuildTiles, which raises the revision that outdates those answers and the paths of NavPath.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include "base/Log.h"
#include "engine/navigation/NavTiles.h"

namespace {

// Detour packs salt, tile and polygon into 32 bits and wants at least 10 for the salt, which
// leaves 22 for the other two.
constexpr int kPolygonRefBits = 22;
constexpr int kMaxLayers = 1 << 14;
constexpr int kMaxSearchNodes = 2048;
constexpr float kRayStartReach = 0.25f;
/// A box that ends just above the ground still carves it.
constexpr float kCarvingDepth = 1;

// Detour's default filter passes a polygon only when it has a flag set, so without this the
// queries would find no ground.
struct MarkWalkable : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
    std::fill_n(flags, params->polyCount, 1);
  }
};

void Require(bool condition) {
  if (!condition) throw DataError("damaged navigation mesh");
}

template <class T>
T Read(ByteView& bytes) {
  Require(bytes.size() >= sizeof(T));
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes = bytes.subspan(sizeof value);
  return value;
}

dtCompressedTileRef ReadLayer(ByteView& bytes, dtTileCache& cache) {
  constexpr int kGridsPerLayer = 3;
  const int size = Read<int>(bytes);
  ByteView layer = bytes;
  const auto header = Read<dtTileCacheLayerHeader>(layer);
  // The grids are the heights, areas and connections, a byte for each cell: 64 by 64 cells make
  // 12288 bytes after the header. Together with the next check this keeps the copy below within
  // the input.
  Require(size == static_cast<int>(sizeof header) + kGridsPerLayer * header.width * header.height);
  Require(size <= std::ssize(bytes));

  auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
  std::memcpy(copy, bytes.data(), size);
  bytes = bytes.subspan(size);
  dtCompressedTileRef tile = 0;
  // Once added, the data belongs to the cache, which frees it with dtFree. After a failure it
  // still belongs to this function, and the tile stays 0, so the check that follows throws.
  if (dtStatusFailed(cache.addTile(copy, size, DT_COMPRESSEDTILE_FREE_DATA, &tile))) dtFree(copy);
  Require(tile != 0);
  return tile;
}

}  // namespace

// The order matters: the cache points to the three helpers above it and the query to the mesh, and
// members are destroyed from the last to the first.
struct NavMesh::Detour {
  dtTileCacheAlloc allocator;
  NavTiles::PlainStorage storage;
  MarkWalkable markWalkable;
  dtTileCache cache;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMesh::NavMesh(ByteView baked) : _detour(std::make_unique<Detour>()) {
  Detour& detour = *_detour;
  Require(Read<int>(baked) == NavTiles::kMagic);
  const auto params = Read<dtTileCacheParams>(baked);
  Require(params.maxTiles > 0 && params.maxTiles <= kMaxLayers);
  Require(params.maxObstacles > 0 && params.maxObstacles <= UINT16_MAX);
  Require(dtStatusSucceed(detour.cache.init(&params, &detour.allocator, &detour.storage, &detour.markWalkable)));

  // 100 layers get 128 slots, which take 7 bits, and 32768 polygons each, which take 15. Dividing
  // by 100 instead would give 41943 polygons, which need 16 bits and leave the salt too few.
  const int tileSlots = static_cast<int>(std::bit_ceil<unsigned>(params.maxTiles));
  const dtNavMeshParams meshParams{.orig = {params.orig[0], params.orig[1], params.orig[2]},
                                   .tileWidth = params.width * params.cs,
                                   .tileHeight = params.height * params.cs,
                                   .maxTiles = tileSlots,
                                   .maxPolys = (1 << kPolygonRefBits) / tileSlots};
  Require(dtStatusSucceed(detour.mesh.init(&meshParams)));
  for (int i = 0; i < params.maxTiles; ++i) {
    Require(dtStatusSucceed(detour.cache.buildNavMeshTile(ReadLayer(baked, detour.cache), &detour.mesh)));
  }
  Require(dtStatusSucceed(detour.query.init(&detour.mesh, kMaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

dtNavMeshQuery* NavMesh::Query() const { return &_detour->query; }
const dtQueryFilter* NavMesh::Filter() const { return &_detour->filter; }

std::optional<NavMesh::Spot> NavMesh::Locate(Vector3 position, float reach) const {
  constexpr float kMaxReach = 1000;
  if (!std::isfinite(position.x + position.y + position.z)) return std::nullopt;
  reach = std::min(reach, kMaxReach);
  const Vector3 extents(reach, reach, reach);
  Spot spot{};
  // The search takes polygons that touch a box, so the spot can lie farther off than the reach;
  // SamplePosition measures the distance again for that reason.
  Query()->findNearestPoly(&position.x, &extents.x, Filter(), &spot.polygon, &spot.position.x);
  if (spot.polygon == 0) return std::nullopt;
  return spot;
}

std::optional<NavMesh::Spot> NavMesh::LocateGoal(Vector3 goal) const {
  constexpr float kGoalReaches[] = {1, 8, 64};
  // A failed search is remembered too. Goals are compared bit by bit, and an unused entry has
  // revision -1, which no count from 0 upward matches.
  const auto isSame = [&](const LocatedGoal& located) {
    return located.revision == _revision && std::memcmp(&located.goal, &goal, sizeof goal) == 0;
  };
  if (const auto found = std::ranges::find_if(_goals, isSame); found != _goals.end()) return found->spot;
  std::optional<Spot> spot;
  for (const float reach : kGoalReaches) {
    if ((spot = Locate(goal, reach))) break;
  }
  _goals[_nextGoal] = {goal, _revision, spot};
  _nextGoal = (_nextGoal + 1) % _goals.size();
  return spot;
}

std::optional<NavHit> NavMesh::SamplePosition(Vector3 position, float maxDistance) const {
  const auto spot = Locate(position, maxDistance);
  if (!spot || Vector3::Distance(position, spot->position) > maxDistance) return std::nullopt;
  return NavHit{spot->position, Vector3::Distance(position, spot->position)};
}

std::optional<NavHit> NavMesh::Raycast(Vector3 from, Vector3 to) const {
  // Rays start at chest height too, so the ground may lie well below.
  constexpr float kMaxDrop = 4;
  const Vector3 extents(kRayStartReach, kMaxDrop, kRayStartReach);
  Spot start{};
  Query()->findNearestPoly(&from.x, &extents.x, Filter(), &start.polygon, &start.position.x);
  if (start.polygon == 0 || (start.position - from).WithY(0).Magnitude() > kRayStartReach) return NavHit{from, 0};

  dtRaycastHit hit{};
  if (dtStatusFailed(Query()->raycast(start.polygon, &start.position.x, &to.x, Filter(), 0, &hit)))
    return NavHit{from, 0};
  if (hit.t >= 1) return std::nullopt;
  Vector3 edge = start.position + (to - start.position) * hit.t;
  // The ray ignores height, so the point on its straight line may hang above or below the ground.
  if (const auto ground = Locate(edge, kMaxDrop)) edge.y = ground->position.y;
  return NavHit{edge, Vector3::Distance(start.position, edge)};
}

std::vector<NavMesh::Triangle> NavMesh::Triangulate() const {
  std::vector<Triangle> triangles;
  const dtNavMesh& mesh = _detour->mesh;
  for (int index = 0; index < mesh.getMaxTiles(); ++index) {
    const dtMeshTile& tile = *mesh.getTile(index);
    if (!tile.header) continue;
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
      const auto corner = [&](int i) {
        const float* point = tile.verts + polygon.verts[i] * 3;
        return Vector3{point[0], point[1], point[2]};
      };
      for (int i = 2; i < polygon.vertCount; ++i) {
        triangles.push_back({{corner(0), corner(i - 1), corner(i)}, DT_TILECACHE_WALKABLE_AREA - polygon.getArea()});
      }
    }
  }
  return triangles;
}

NavMesh::Carving NavMesh::Carve(const Box& box) {
  // The tile cache lets one obstacle touch only a few tiles, so a long box is carved in pieces.
  const dtTileCacheParams& params = *_detour->cache.getParams();
  const float maxPiece = params.width * params.cs / 2;
  // Carving does not keep the agent's radius by itself, so the box grows by it on each side. With
  // tiles of 12.8 and a radius of 0.4, a box 10 by 1 becomes 10.8 by 1.8 and splits into two
  // pieces 5.4 long, centred 2.7 to either side.
  const Vector3 size(std::abs(box.size.x) + 2 * params.walkableRadius, std::abs(box.size.y) + 2 * kCarvingDepth,
                     std::abs(box.size.z) + 2 * params.walkableRadius);
  // A box with more area than the obstacle slots could cover carves nothing, and neither does one
  // with a NaN size.
  if (!(size.x * size.z < maxPiece * maxPiece * params.maxObstacles)) return {};
  const int columns = static_cast<int>(std::ceil(size.x / maxPiece));
  const int rows = static_cast<int>(std::ceil(size.z / maxPiece));
  const Vector3 half(size.x / columns / 2, size.y / 2, size.z / rows / 2);
  const Quaternion turn = Quaternion::Euler(0, box.yaw, 0);

  Carving carving;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vector3 offset((2 * column + 1 - columns) * half.x, 0, (2 * row + 1 - rows) * half.z);
      const Vector3 center = box.center + turn * offset;
      dtObstacleRef piece = 0;
      if (dtStatusFailed(_detour->cache.addBoxObstacle(&center.x, &half.x, box.yaw * Math::kDegToRad, &piece))) {
        Log::Error("[Navigation] Too many obstacles");
        // The pieces carved so far are returned, so that Restore can still take them out.
        return carving;
      }
      carving.push_back(piece);
      // The cache queues a limited number of changes, so each piece is worked off before the next
      // is added.
      RebuildTiles();
    }
  }
  return carving;
}

void NavMesh::Restore(const Carving& carving) {
  for (const dtObstacleRef piece : carving) {
    _detour->cache.removeObstacle(piece);
    RebuildTiles();
  }
}

void NavMesh::RebuildTiles() {
  // One update rebuilds at most one tile, so it is called until nothing is waiting.
  for (bool upToDate = false; !upToDate;) _detour->cache.update(0, &_detour->mesh, &upToDate);
  ++_revision;
}
