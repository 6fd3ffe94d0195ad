// scratch: prints a hash of every active object's position and rotation
#include <cstdio>
#include <cstring>
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tools/drive/PlayCommand.h"

namespace {
void Mix(uint64_t& hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Each byte is mixed in before the multiplication, so the order of the bytes counts as well as
  // their values.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}
void Visit(Ref<SceneObject> object, uint64_t& hash, int& count) {
  // An inactive object ends its whole branch: its children are neither hashed nor counted.
  if (!object->IsActiveSelf()) return;
  const Vector3 p = object->Position();
  const Quaternion q = object->Rotation();
  // Copied into one array so that just these seven floats are hashed, bit for bit; even 0 and -0
  // give different results.
  float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
  Mix(hash, v, sizeof v);
  ++count;
  for (int i = 0; i < object->ChildCount(); ++i) Visit(object->Child(i), hash, count);
}
void PoseHash(Driver&, const PlayLine&) {
  uint64_t hash = 14695981039346656037ull;
  int count = 0;
  for (const Ref<SceneObject> root : Scene::AllRoots()) Visit(root, hash, count);
  std::fprintf(stderr, "POSEHASH %016llx objects %d\n", (unsigned long long)hash, count);
}
const PlayCommandTable kCommands{{"pose-hash", PoseHash}};
}
