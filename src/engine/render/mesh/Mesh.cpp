/*
 * Keeps what is derived from a mesh's vertices in step with them, and walks its linked forms to
 * free or list them. An edit must end in Changed, or the version and bounds stay those of the old
 * vertices.
 */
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
  // The ball spans the box's diagonal: a unit cube gets a radius of about 0.87.
  _bounds = {(low + high) / 2, Vector3::Distance(low, high) / 2};
  _box = {low, high};
}

void Mesh::ForgetDeviceCopies(std::span<const Mesh* const> kept) {
  // Being kept spares only this mesh's own copy; its forms are still visited and must be listed
  // themselves.
  if (std::ranges::find(kept, this) == kept.end()) deviceCopy = nullptr;
  for (const Ptr<Mesh>& form : {middle, coarse, distant, shadow, plain, halo}) {
    if (form) form->ForgetDeviceCopies(kept);
  }
}

std::vector<const Mesh*> Mesh::PlainForms() const {
  // A form may be listed twice, for instance when the coarse one also serves as the shadow.
  std::vector<const Mesh*> forms;
  // The detail is chosen first, and then its plain twin.
  for (const Mesh* detail : std::initializer_list<const Mesh*>{this, coarse.Get(), middle.Get(), distant.Get()}) {
    if (detail) forms.push_back(detail->plain ? detail->plain.Get() : detail);
  }
  // Shadows and halos never have a texture.
  forms.push_back(shadow ? shadow.Get() : coarse ? coarse.Get() : this);
  if (halo) forms.push_back(halo->plain ? halo->plain.Get() : halo.Get());
  return forms;
}
