/*
 * Sends vertices and indices to OpenGL buffers and draws them as triangles. Each upload binds the
 * vertex array, fills both buffers and then describes the vertex, which relies on the bindings the
 * upload leaves behind. The index width chosen while sending is kept for Draw, which works out its
 * byte offset and type from it. Meshes are sent again only when their version or the device's
 * generation changes, while the other uploads send on every call.
 */
#include "engine/desktop/scene/GlGeometry.h"

#include <GLES3/gl3.h>

#include <limits>

#include "engine/desktop/GlDevice.h"

namespace {

struct Attribute {
  GLint count;
  GLenum type;
  // Set for colours, whose bytes 0 to 255 reach the shader as 0 to 1. Joints leave it unset, so a
  // byte of 2 arrives as 2.0.
  bool normalized;
  size_t offset;
};

/// Attributes take the locations 0, 1, 2 and so on.
void DescribeVertex(size_t size, std::initializer_list<Attribute> attributes) {
  GLuint location = 0;
  for (const auto& [count, type, normalized, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the offset
    // counts from the start of that buffer.
    glVertexAttribPointer(location++, count, type, normalized, size, reinterpret_cast<const void*>(offset));
  }
}

}  // namespace

GlGeometry::GlGeometry() {
  glGenVertexArrays(1, &_layout);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  GlDevice::CountObjects(&DeviceObjects::geometries, 1);
}

GlGeometry::~GlGeometry() {
  // The names mean something only to the generation that made them: in a later one they could
  // belong to other objects.
  if (!GlDevice::IsAlive() || _context != GlDevice::Generation()) return;
  glDeleteVertexArrays(1, &_layout);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
  GlDevice::CountObjects(&DeviceObjects::geometries, -1);
}

void GlGeometry::Upload(std::span<const std::byte> vertices, size_t vertexCount, std::span<const uint32_t> indices,
                        unsigned usage) {
  // The layout comes first because the index buffer's binding is part of it: bound earlier, the
  // indices would go to whichever layout was in use.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  GlDevice::CountUpload(vertices.size());
  SendIndices(vertexCount, indices, usage);
}

std::span<const std::byte> GlGeometry::ShortenIndices(size_t vertexCount, std::span<const uint32_t> indices) {
  _indexSize = sizeof(uint32_t);
  // With 65536 vertices the highest index is 65535, which still fits two bytes; one vertex more
  // needs four. The span returned points into the caller's indices or into _shortIndices, so it
  // must be sent before either changes.
  if (vertexCount > std::numeric_limits<uint16_t>::max() + size_t(1)) return std::as_bytes(indices);
  _shortIndices.assign(indices.begin(), indices.end());
  _indexSize = sizeof(uint16_t);
  return std::as_bytes(std::span(_shortIndices));
}

void GlGeometry::SendIndices(size_t vertexCount, std::span<const uint32_t> indices, unsigned usage) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  const std::span<const std::byte> sent = ShortenIndices(vertexCount, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sent.size(), sent.data(), usage);
  _indexRoom = sent.size();
  GlDevice::CountUpload(sent.size());
  // A mesh's buffers are sent once, and need no copy kept.
  if (usage == GL_STATIC_DRAW) _shortIndices = {};
}

GlGeometry& GlGeometry::Of(Mesh& mesh) {
  const auto* known = static_cast<GlGeometry*>(mesh.deviceCopy.get());
  if (!known || known->_context != GlDevice::Generation()) mesh.deviceCopy = std::make_unique<GlGeometry>();
  GlGeometry& copy = static_cast<GlGeometry&>(*mesh.deviceCopy);
  // Stores the new version while comparing the old one, so an unchanged mesh returns here with
  // nothing sent.
  if (std::exchange(copy._meshVersion, mesh.Version()) == mesh.Version()) return copy;

  copy.Upload(std::as_bytes(std::span(mesh.vertices)), mesh.vertices.size(), mesh.indices, GL_STATIC_DRAW);
  DescribeVertex(sizeof(MeshVertex), {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                      {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                      {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                      {2, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joint)}});
  return copy;
}

void GlGeometry::UploadLitCopies(std::span<const LitVertex> vertices, std::span<const uint32_t> indices) {
  Upload(std::as_bytes(vertices), vertices.size(), indices, GL_STATIC_DRAW);
  // The offsets within MeshVertex hold here because it is the first member of LitVertex. The lamps
  // follow at location 5.
  DescribeVertex(sizeof(LitVertex), {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                     {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                     {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                     {2, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joint)},
                                     {3, GL_FLOAT, false, offsetof(LitVertex, lamps)}});
}

void GlGeometry::ReplaceIndices(std::span<const uint32_t> indices, size_t vertexCount, size_t most) {
  // Each time the device's storage of a new size, and this copy's of a new one, made the driver and the process
  // allocate: when a view moves, the triangles of every copy laid out are chosen again in the same picture.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  const std::span<const std::byte> sent = ShortenIndices(vertexCount, indices);
  // Room for 600 indices of two bytes is 1200 bytes. Sending 300 and then 450 fills 600 and then
  // 900 of them in the same storage. What lies behind the newest indices is stale, so draws must
  // stay within those sent last.
  const size_t room = std::max(most, indices.size()) * _indexSize;
  if (room != _indexRoom) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, room, nullptr, GL_DYNAMIC_DRAW);
    _indexRoom = room;
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, sent.size(), sent.data());
  GlDevice::CountUpload(sent.size());
}

void GlGeometry::UploadStream(std::span<const RenderQueue::StreamVertex> vertices, std::span<const uint32_t> indices) {
  using Vertex = RenderQueue::StreamVertex;
  Upload(std::as_bytes(vertices), vertices.size(), indices, GL_STREAM_DRAW);
  // Without a normal, uv takes location 1 and colour 2, where a mesh has them at 2 and 3, so the
  // two kinds need different shader inputs.
  DescribeVertex(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                  {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}});
}

void GlGeometry::Draw(size_t firstIndex, size_t indexCount, uint32_t copies) const {
  glBindVertexArray(_layout);
  // Index 300 starts at byte 600 with short indices and at byte 1200 with long ones.
  const auto* offset = reinterpret_cast<const void*>(firstIndex * _indexSize);
  const GLenum type = _indexSize == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  if (copies == 1) return glDrawElements(GL_TRIANGLES, indexCount, type, offset);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, type, offset, GLsizei(copies));
}
