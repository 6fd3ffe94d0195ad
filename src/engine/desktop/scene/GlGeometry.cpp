#include "engine/desktop/scene/GlGeometry.h"

#include <GLES3/gl3.h>

#include "engine/desktop/GlDevice.h"

namespace {

struct Attribute {
  GLint count;
  GLenum type;
  bool normalized;
  size_t offset;
};

/// Attributes take the locations 0, 1, 2 and so on.
void DescribeVertex(size_t size, std::initializer_list<Attribute> attributes) {
  GLuint location = 0;
  for (const auto& [count, type, normalized, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalized, size, reinterpret_cast<const void*>(offset));
  }
}

}  // namespace

GlGeometry::GlGeometry() {
  glGenVertexArrays(1, &_layout);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
}

GlGeometry::~GlGeometry() {
  if (!GlDevice::IsAlive() || _context != GlDevice::Generation()) return;
  glDeleteVertexArrays(1, &_layout);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, unsigned usage) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  GlDevice::CountUpload(vertices.size() + indices.size_bytes());
}

GlGeometry& GlGeometry::Of(Mesh& mesh) {
  const auto* known = static_cast<GlGeometry*>(mesh.deviceCopy.get());
  if (!known || known->_context != GlDevice::Generation()) mesh.deviceCopy = std::make_unique<GlGeometry>();
  GlGeometry& copy = static_cast<GlGeometry&>(*mesh.deviceCopy);
  if (std::exchange(copy._meshVersion, mesh.Version()) == mesh.Version()) return copy;

  copy.Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
  DescribeVertex(sizeof(MeshVertex), {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                      {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                      {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                      {2, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joint)}});
  return copy;
}

void GlGeometry::UploadStream(const RenderQueue& queue) {
  using Vertex = RenderQueue::StreamVertex;
  Upload(std::as_bytes(std::span(queue.streamVertices)), queue.streamIndices, GL_STREAM_DRAW);
  DescribeVertex(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                  {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}});
}

void GlGeometry::Draw(size_t firstIndex, size_t indexCount, uint32_t copies) const {
  glBindVertexArray(_layout);
  const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  if (copies == 1) return glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, GLsizei(copies));
}
