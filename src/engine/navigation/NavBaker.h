#pragma once

#include <vector>

#include "base/Bytes.h"
#include "base/Vector.h"

/// A level's ground as convex outlines: what can be walked on, and what stands on it for good.
struct NavGeometry {
  using Outline = std::vector<Vector3>;
  struct Block {
    Outline footprint;
    float height = 0;
  };

  std::vector<Outline> floors;
  std::vector<Block> blocks;
  /// How far the mesh keeps from edges and blocks.
  float agentRadius = 0.4f;

  /// Reads a `<NavMesh>` document. Throws a `DataError` that names the file and line.
  static NavGeometry Parse(std::string_view xml, std::string_view fileName);
};

/// Rasterises the geometry into the tiles that `NavMesh` loads. Throws `DataError` when nothing is walkable.
Bytes BakeNavMesh(const NavGeometry& geometry);
