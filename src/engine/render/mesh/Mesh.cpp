#include "engine/render/mesh/Mesh.h"

#include <atomic>

uint64_t Mesh::NextVersion() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  closed = false;
  Changed();
}

void Mesh::Changed() {
  _version = NextVersion();
  _bounds = {};
  _box = {};
  if (vertices.empty()) return;

  Vector3 low = vertices.front().position, high = low;
  for (const MeshVertex& vertex : vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], vertex.position[axis]);
      high[axis] = std::max(high[axis], vertex.position[axis]);
    }
  }
  _bounds = {(low + high) / 2, Vector3::Distance(low, high) / 2};
  _box = {low, high};
}

void Mesh::ForgetDeviceCopies() {
  deviceCopy = nullptr;
  for (const Ptr<Mesh>& form : {middle, coarse, shadow, plain, halo}) {
    if (form) form->ForgetDeviceCopies();
  }
}
