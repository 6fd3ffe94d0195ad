#include "engine/desktop/GlDevice.h"

#include <GLES3/gl3.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/desktop/PageLayers.h"
#include "engine/platform/Device.h"

namespace {

/// How many threads the software renderer rasterises with at once: as many as it is told to start, or else one for
/// each processor that the game may run on, but never more than those processors. None for a device that draws in
/// hardware.
int SoftwareRasterThreads() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || std::string_view(renderer).find("llvmpipe") == std::string_view::npos) return 0;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                             ? CPU_COUNT(&allowed)
                             : std::max(1, int(std::thread::hardware_concurrency()));
  const char* told = std::getenv("LP_NUM_THREADS");
  if (!told) return processors;
  // None means that the thread that draws rasterises as well.
  return std::clamp(int(std::strtol(told, nullptr, 10)), 1, processors);
}

constexpr std::string_view kShaderPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
/// Uploads go through a unit of their own, so that they disturb no binding of a draw in preparation.
constexpr int kUploadUnit = 15;

bool contextAlive = false;
/// Atlases outlive a context, and must not take their old names into the next one.
int contextCount = 0;
/// The program in use, which the thread's context keeps until another is.
thread_local GLuint programInUse = 0;
/// Its address tells the contexts apart, one to a thread.
thread_local const char thisContext = 0;
/// The names of textures gone while another context may still read them.
bool keepTextureNames = false;
std::vector<GLuint> keptTextureNames;

GLuint CompileShader(GLenum stage, std::string_view name, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kShaderPrelude.data(), source.data()};
  const GLint lengths[] = {GLint(kShaderPrelude.size()), GLint(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  char message[2048] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glDeleteShader(shader);
  throw std::runtime_error("the shader " + std::string(name) + " does not compile: " + message);
}

/// A texture's storage on the device and, for a render target, its frame buffer.
class GlTexture : public DeviceCopy {
 public:
  explicit GlTexture(Texture& texture) {
    const bool mipmapped = texture.filter == Texture::Filter::Mipmapped && !texture.IsRenderTarget();
    const int fullChain = std::bit_width(unsigned(std::max(texture.Width(), texture.Height())));
    _levels = mipmapped ? std::min(fullChain, texture.maxMipLevel + 1) : 1;
    const GLint filter = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only tiled textures recede into the distance, where the step between two mipmaps would show.
    const GLint mipFilter = wrap == GL_REPEAT ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const bool gray = texture.PixelFormat() == Texture::Format::Gray;

    glGenTextures(1, &name);
    GlDevice::CountObjects(&DeviceObjects::textures, 1);
    BindForUpload();
    glTexStorage2D(GL_TEXTURE_2D, _levels, gray ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    _bytes = GlDevice::TextureBytes(texture.Width(), texture.Height(), texture.BytesPerPixel(), _levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (gray) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }

    if (texture.IsRenderTarget()) {
      CreateFrameBuffer(static_cast<RenderTarget&>(texture));
      GlDevice::CountTextureBytes(_bytes);
      return;
    }
    GlDevice::CountTextureBytes(_bytes);
    texture.TakeChanges();
    Upload(texture, std::array{PixelRect{0, 0, texture.Width(), texture.Height()}});
  }

  ~GlTexture() override {
    if (!contextAlive || _context != contextCount) return;
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    if (keepTextureNames) {
      keptTextureNames.push_back(name);
    } else {
      glDeleteTextures(1, &name);
    }
    GlDevice::CountObjects(&DeviceObjects::textures, -1);
    GlDevice::CountTextureBytes(-_bytes);
  }

  static GlTexture& Of(Texture& texture) {
    const auto* copy = static_cast<GlTexture*>(texture.deviceCopy.get());
    if (!copy || copy->_context != contextCount) texture.deviceCopy = std::make_unique<GlTexture>(texture);
    return static_cast<GlTexture&>(*texture.deviceCopy);
  }

  void Upload(Texture& texture, std::span<const PixelRect> areas) {
    if (areas.empty()) return;
    BindForUpload();
    const GLenum format = texture.PixelFormat() == Texture::Format::Gray ? GL_RED : GL_RGBA;
    for (const PixelRect& area : areas) {
      const std::vector<uint8_t> pixels = PremultipliedCopy(texture, area);
      glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format, GL_UNSIGNED_BYTE,
                      pixels.data());
      GlDevice::CountUpload(pixels.size());
    }
    if (_levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  }

  GLuint name = 0, frameBuffer = 0;
  GLuint DepthBuffer() const { return _depthBuffer; }

 private:
  void BindForUpload() const {
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, name);
  }

  void CreateFrameBuffer(const RenderTarget& target) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    if (target.HasDepth()) {
      glGenRenderbuffers(1, &_depthBuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
      _bytes += GlDevice::TextureBytes(target.Width(), target.Height(), 4);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
    constexpr GLfloat kTransparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, kTransparent);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
  }

  static std::vector<uint8_t> PremultipliedCopy(Texture& texture, PixelRect area) {
    const size_t rowBytes = area.width * texture.BytesPerPixel();
    const PixelRows source = texture.RowsOf(area);
    std::vector<uint8_t> copy(rowBytes * area.height);
    for (int row = 0; row < area.height; ++row) std::copy_n(source.Row(row), rowBytes, &copy[row * rowBytes]);
    if (texture.PixelFormat() == Texture::Format::Gray) return copy;

    for (uint8_t *pixel = copy.data(), *end = pixel + copy.size(); pixel != end; pixel += 4) {
      if (pixel[3] == 255) continue;
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return copy;
  }

  int _context = contextCount;
  GLuint _depthBuffer = 0;
  int _levels = 1;
  int64_t _bytes = 0;
};

/// Depth and stencil are left as they are: whatever tests against them clears them first.
void ClearToBlack() {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void BlitInto(RenderTarget& from, PixelRect area) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTexture::Of(from).frameBuffer);
  glBlitFramebuffer(0, 0, from.Width(), from.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

DeviceTraffic& DeviceTraffic::operator+=(const DeviceTraffic& more) {
  drawCalls += more.drawCalls;
  programChanges += more.programChanges;
  uniformUploads += more.uniformUploads;
  meshVertices += more.meshVertices;
  meshTriangles += more.meshTriangles;
  uploadBytes += more.uploadBytes;
  return *this;
}

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _id(glCreateProgram()), _context(contextCount) {
  for (const GLuint shader :
       {CompileShader(GL_VERTEX_SHADER, name, vertexSource), CompileShader(GL_FRAGMENT_SHADER, name, fragmentSource)}) {
    glAttachShader(_id, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(_id);

  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) {
    GlDevice::CountObjects(&DeviceObjects::programs, 1);
    return;
  }
  char message[2048] = "";
  glGetProgramInfoLog(_id, sizeof message, nullptr, message);
  throw std::runtime_error("the shader " + std::string(name) + " does not link: " + message);
}

GlProgram::~GlProgram() {
  // A new program may be given the same name.
  if (programInUse == _id) programInUse = 0;
  // A name from an earlier context means nothing in this one, or another program.
  if (!contextAlive || _context != contextCount) return;
  glDeleteProgram(_id);
  GlDevice::CountObjects(&DeviceObjects::programs, -1);
}

void GlProgram::Use() const {
  if (programInUse != _id) {
    glUseProgram(programInUse = _id);
    GlDevice::traffic.programChanges++;
  }
  if (_sender && _sender != &thisContext) TakeOver();
}

void GlProgram::TakeOver() const {
  _sender = &thisContext;
  for (const auto& [location, held] : _values) {
    std::vector<std::byte> other = held.bytes;
    // The lowest bit of a texture unit, the sign of a float: either stays a value that the location may hold.
    other[held.type ? sizeof(float) - 1 : 0] ^= std::byte(held.type ? 0x80 : 1);
    Send(location, held.type, other);
    Send(location, held.type, held.bytes);
    GlDevice::traffic.uniformUploads += 2;
    GlDevice::CountUpload(2 * held.bytes.size());
  }
}

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

bool GlProgram::Changes(int location, Type type, std::span<const std::byte> values) {
  Held& known = _values[location];
  if (known.bytes.size() >= values.size() && std::equal(values.begin(), values.end(), known.bytes.begin()))
    return false;
  if (known.bytes.size() < values.size()) known.bytes.resize(values.size());
  std::ranges::copy(values, known.bytes.begin());
  known.type = type;
  _sender = &thisContext;
  GlDevice::traffic.uniformUploads++;
  GlDevice::CountUpload(values.size());
  return true;
}

void GlProgram::Send(int location, Type type, std::span<const std::byte> values) {
  const auto count = [&](size_t each) { return GLsizei(values.size() / (each * sizeof(float))); };
  if (!type) return glUniform1iv(location, count(1), reinterpret_cast<const GLint*>(values.data()));
  const auto* data = reinterpret_cast<const GLfloat*>(values.data());
  switch (*type) {
    case UniformType::Vector2: return glUniform2fv(location, count(2), data);
    case UniformType::Vector3: return glUniform3fv(location, count(3), data);
    case UniformType::Vector4: return glUniform4fv(location, count(4), data);
    case UniformType::Matrix4: return glUniformMatrix4fv(location, count(16), GL_FALSE, data);
  }
}

void GlProgram::Set(int location, std::span<const int> values) {
  if (location >= 0 && Changes(location, std::nullopt, std::as_bytes(values)))
    Send(location, std::nullopt, std::as_bytes(values));
}

void GlProgram::Set(int location, UniformType type, std::span<const float> values) {
  if (location >= 0 && Changes(location, type, std::as_bytes(values))) Send(location, type, std::as_bytes(values));
}

GlDevice::GlDevice() {
  Device::softwareRasterThreads = SoftwareRasterThreads();
  contextAlive = true;
  ++contextCount;
  programInUse = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  _pages = std::make_unique<PageLayers>();
  _pages->beforeChange = [this] { BeforeSharedUse(); };
  _white.SetPixel(0, 0, Color{1, 1, 1, 1});
  PrepareCopies();
}

// The driver prepares a program for each kind of copy when it first makes one, which in the middle of a battle (a
// portrait painted on first sight) takes longer than a frame. It tells the kinds apart by format, by whether each
// side of the source is a power of two, and by whether a mipmap is made from the first level or a later one, so each
// of these sizes has at least three levels.
void GlDevice::PrepareCopies() {
  RenderTarget into(1, 1, false);
  for (const int width : {6, 8}) {
    for (const int height : {6, 8}) {
      RenderTarget from(width, height, false);
      Blit(from, into);
      for (const Texture::Format format : {Texture::Format::Rgba, Texture::Format::Gray}) {
        Texture mipmapped(width, height, format);
        mipmapped.filter = Texture::Filter::Mipmapped;
        GlTexture::Of(mipmapped);
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Whatever is still on the device goes with the context.
GlDevice::~GlDevice() {
  for (void* fence : {_lastFrame, _lastPicture}) {
    if (fence) glDeleteSync(static_cast<GLsync>(fence));
  }
  _pages.reset();
  keptTextureNames.clear();
  contextAlive = false;
  objects = {};
}

bool GlDevice::IsAlive() { return contextAlive; }

int64_t GlDevice::TextureBytes(int width, int height, int bytesPerTexel, int levels) {
  int64_t bytes = 0;
  for (int level = 0; level < levels; ++level) {
    bytes += int64_t(std::max(1, width >> level)) * std::max(1, height >> level) * bytesPerTexel;
  }
  return bytes;
}

int GlDevice::Generation() { return contextCount; }

void GlDevice::BeginFrame(int width, int height, bool covered) {
  traffic = {};
  if (!_frame || _frame->Width() != width || _frame->Height() != height) {
    // Another context may still draw onto the frame of the old size.
    BeforeSharedUse();
    _frame = std::make_unique<RenderTarget>(width, height);
  }
  // Whatever draws first binds the frame itself.
  if (covered) return;
  BindTarget(nullptr);
  ClearToBlack();
}

void GlDevice::Present(PixelRect area) {
  BeforeSharedUse();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearToBlack();
  BlitInto(*_frame, area);
}

void GlDevice::EndFrame() { HandOver(_lastFrame); }

void GlDevice::HandOver(void*& last) {
  const auto previous = static_cast<GLsync>(std::exchange(last, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
  glFlush();
  if (!previous) return;
  glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(previous);
}

void GlDevice::BeforeSharedUse() const {
  if (beforeSharedUse) beforeSharedUse();
}

void GlDevice::KeepTextureNames(bool keep) {
  keepTextureNames = keep;
  if (keep || keptTextureNames.empty()) return;
  if (contextAlive) glDeleteTextures(GLsizei(keptTextureNames.size()), keptTextureNames.data());
  keptTextureNames.clear();
}

void GlDevice::BindTarget(RenderTarget* target) {
  BeforeSharedUse();
  RenderTarget& bound = target ? *target : *_frame;
  glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::Of(bound).frameBuffer);
  glViewport(0, 0, bound.Width(), bound.Height());
}

void GlDevice::BindTexture(int unit, Texture* texture) {
  const unsigned name = Send(texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

unsigned GlDevice::DepthBuffer(RenderTarget& target) { return GlTexture::Of(target).DepthBuffer(); }

unsigned GlDevice::Send(Texture* texture) {
  Texture& sent = texture ? *texture : _white;
  GlTexture& copy = GlTexture::Of(sent);
  const std::vector<PixelRect> changes = sent.TakeChanges();
  if (!changes.empty()) BeforeSharedUse();
  copy.Upload(sent, changes);
  return copy.name;
}

void GlDevice::Blit(RenderTarget& from, RenderTarget& to) {
  BindTarget(&to);
  BlitInto(from, {0, 0, to.Width(), to.Height()});
  BindTarget(&to);
}

Ptr<Texture> GlDevice::ReadBack(RenderTarget& target) {
  BeforeSharedUse();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTexture::Of(target).frameBuffer);
  const Ptr<Texture> picture = New<Texture>(target.Width(), target.Height());
  // A few rows at a time, so that the screen is not held twice over while it is read: a shot of a large screen was
  // the most that a battle ever held.
  constexpr int kRowsAtOnce = 64;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < target.Height(); y += kRowsAtOnce) {
    const PixelRect band{0, y, target.Width(), std::min(kRowsAtOnce, target.Height() - y)};
    pixels.resize(size_t(band.width) * band.height * 4);
    glReadPixels(band.x, band.y, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (&target == _frame.get()) {
      // The screen is opaque, whatever blending left in its alpha.
      for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    }
    picture->Write(band, pixels);
  }
  return picture;
}
