#include "engine/desktop/scene/PostPass.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

/// As shares of the picture's height and of the way to its centre.
constexpr float kWidestFocusBlur = 0.003f, kLongestRadialBlur = 0.25f;

GLuint Attach(GLenum attachment, GLenum format, GLint filter, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, name, filter);
  for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

/// A capture's colour and its depth with stencil, four bytes a pixel each.
int64_t CaptureBytes(int width, int height) { return 2 * GlDevice::TextureBytes(width, height, 4); }

float RadialLength(const Material& blur) {
  return Math::Clamp01(blur.GetFloat("_radius") * blur.GetFloat("_density")) * kLongestRadialBlur;
}

/// The queue's radial blur, unless it has no length or no weight and would leave every pixel as it was.
const Material* RadialBlurOf(const RenderQueue& queue) {
  const Material* blur = queue.imageEffect.Get();
  if (!blur || blur->shader != Shader::RadialBlur) return nullptr;
  return RadialLength(*blur) > 0 && Math::Clamp01(blur->GetFloat("_weight")) > 0 ? blur : nullptr;
}

/// The share of a pixel's movement that the shader smears, and the widest smear, in the picture's units.
constexpr float kSmearPerMotion = 0.25f, kWidestSmear = 0.02f;
/// A smear shorter than this many pixels leaves the picture as it was, give or take its filtering.
constexpr float kLeastVisibleSmear = 0.5f;

/// The longest smear in pixels that motion blur would draw this frame, worked out as the shader does for points at the
/// centre and near the corners of the picture, at the near end of the range in focus: the action lies there, and
/// whatever lies further away moves less on the screen.
float LongestSmear(const RenderQueue& queue, const PostSettings& post) {
  const View& view = queue.view;
  const Matrix4 now = view.ViewProjection();
  if (std::ranges::equal(now.m, queue.previousViewProjection.m)) return 0;
  const float depth = std::max(post.focusDistance - post.focusRange, view.lens.nearClip);
  const auto onScreen = [](Vector4 clip) { return Vector2{clip.x, clip.y} * (1 / clip.w); };
  float longest = 0;
  for (const Vector2 place : {Vector2{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}) {
    const Vector3 world = view.ScreenToWorld(Vector3::From(place * view.size, depth));
    const Vector4 point{world.x, world.y, world.z, 1};
    const Vector4 before = queue.previousViewProjection * point, after = now * point;
    if (before.w <= 0 || after.w <= 0) return Math::kInfinity;
    // From -1 to 1 across the screen, as the shader has it, which then moves its samples by a share of the picture.
    const Vector2 moved = onScreen(before) - onScreen(after);
    const auto smear = [&](float distance, float pixels) {
      return std::min(std::abs(distance) * post.motionBlur * kSmearPerMotion, kWidestSmear) * pixels;
    };
    longest = std::max(longest, Vector2{smear(moved.x, view.size.x), smear(moved.y, view.size.y)}.Magnitude());
  }
  return longest;
}

/// The shader features that the effects need in this frame. Motion blur is left out while its smear would not show;
/// with the blur of what lies out of focus it smears that blur's taps.
bool Bulges(const PostSettings& post) { return post.lensDistortion != 0 || post.chromaticAberration > 0; }

unsigned FeaturesOf(const RenderQueue& queue, const PostSettings& post) {
  const bool smears = post.motionBlur > 0 && LongestSmear(queue, post) >= kLeastVisibleSmear;
  return (Bulges(post) ? Shaders::kLens : 0) | (post.depthOfField ? Shaders::kDepthBlur : 0) |
         (smears ? Shaders::kMotionBlur : 0) | (RadialBlurOf(queue) ? Shaders::kRadialBlur : 0);
}

bool Grades(const PostSettings& post) { return post.vignette != 0 || post.contrast != 0 || post.saturation != 0; }

/// Whether the blur of what lies out of focus can be drawn only where it spreads, parted from the rest by the depth
/// test: the pixels in focus get no spread, which the effects without that blur draw for a fraction of the texels. The
/// camera's smear moves the texels that a pixel reads but not the depth that decides its spread, and where nothing
/// spreads, the blur's last tap is the pixel itself, as it is for the smear alone. The lens has a pixel read the texel
/// of another depth than its own.
bool PartsFocus(unsigned features, const Lens& lens, const PostSettings& post) {
  return (features & Shaders::kDepthBlur) && !(features & Shaders::kLens) &&
         post.focusDistance + post.focusRange > lens.nearClip;
}

/// The depth in clip space beyond which the blur spreads, worked out from the distance as the shader works the
/// distance out from the depth. Beyond the far end nothing spreads.
float FocusCut(const Lens& lens, const PostSettings& post) {
  const float near = lens.nearClip, far = lens.farClip, start = post.focusDistance + post.focusRange;
  return std::min((far + near - 2 * near * far / start) / (far - near), 1.f);
}

/// Every combination of the effects whose blur out of focus the depth test parts, with and without that blur.
constexpr unsigned kPartedEffects[] = {Shaders::kDepthBlur, Shaders::kDepthBlur | Shaders::kRadialBlur,
                                       Shaders::kDepthBlur | Shaders::kMotionBlur,
                                       Shaders::kDepthBlur | Shaders::kRadialBlur | Shaders::kMotionBlur};

}  // namespace

bool PostPass::ChangesPicture(const RenderQueue& queue) {
  if (!queue.post && !queue.imageEffect) return false;
  const PostSettings post = queue.post.value_or(PostSettings{});
  return FeaturesOf(queue, post) != 0 || Grades(post);
}

bool PostPass::ReadsPicture(const RenderQueue& queue) {
  return FeaturesOf(queue, queue.post.value_or(PostSettings{})) != 0 || queue.clearMode == ClearMode::DepthOnly;
}

bool PostPass::HasLens(const RenderQueue& queue) { return queue.post && Bulges(*queue.post); }

void PostPass::Release() {
  if (!GlDevice::IsAlive()) return;
  for (Capture& capture : _captures) {
    glDeleteFramebuffers(1, &capture.frameBuffer);
    glDeleteTextures(1, &capture.color);
    glDeleteTextures(1, &capture.depth);
    if (capture.color) GlDevice::CountTextureBytes(-CaptureBytes(_width, _height));
    capture = {};
  }
}

void PostPass::Prepare(int width, int height, bool lens) {
  const std::tuple shape{std::has_single_bit(unsigned(width)), std::has_single_bit(unsigned(height)), lens};
  if (std::ranges::find(_preparedShapes, shape) != _preparedShapes.end()) return;
  _preparedShapes.push_back(shape);
  BeginCapture(width, height);
  Preparation preparation{.color = _captures[_capture].color,
                          .depth = _captures[_capture].depth,
                          .depthCopy = &_shaders.Find(Shaders::kDepthCopy)};
  constexpr unsigned kEffects = Shaders::kLens | Shaders::kDepthBlur | Shaders::kRadialBlur | Shaders::kMotionBlur;
  for (unsigned features = lens ? Shaders::kLens : 0; features <= kEffects; features += Shaders::kLens) {
    if (bool(features & Shaders::kLens) == lens)
      preparation.whole[features / Shaders::kLens] = &_shaders.Find(Shaders::kPost, features);
  }
  // Those parted by the depth test have no lens.
  for (size_t index = 0; index < std::size(kPartedEffects); ++index) {
    preparation.parted[index] = {&_shaders.Find(Shaders::kPost, kPartedEffects[index] & ~Shaders::kDepthBlur),
                                 &_shaders.Find(Shaders::kPost, kPartedEffects[index])};
  }
  RenderTarget scratch(1, 1);
  _device.BindTarget(&scratch);
  Warm(preparation);
  if (handsPreparations) _preparations.push_back(preparation);
}

void PostPass::Warm(const Preparation& preparation) {
  // In the state that Apply meets.
  for (const GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, preparation.depth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, preparation.color);
  glBindVertexArray(0);
  for (SceneProgram* program : preparation.whole) {
    if (!program) continue;
    program->Use();
    program->Set("uDepth", 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  // And parted by the depth test, after the caught depth is copied, as Apply does.
  for (const auto& programs : preparation.parted) {
    CopyDepth(*preparation.depthCopy);
    glDepthMask(GL_FALSE);
    for (const auto& [test, program] : {std::pair{GL_GEQUAL, programs[0]}, {GL_LESS, programs[1]}}) {
      glDepthFunc(test);
      program->Use();
      program->Set("uDepth", 1);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_DEPTH_TEST);
  }
  glDepthFunc(GL_LEQUAL);
}

void PostPass::CopyDepth(SceneProgram& program) {
  // Reading the caught depth has the driver finish the world either way. A copy of the buffer would then go row by row
  // on this thread while the rasteriser has nothing to do; a draw is shared out among the rasteriser's threads as this
  // one goes on with the picture.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  program.Use();
  program.Set("uDepth", 1);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  GlDevice::CountDrawCall();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void PostPass::BeginCapture(int width, int height) {
  if (width != _width || height != _height) {
    // Another context may still read a capture of the old size.
    _device.BeforeSharedUse();
    Release();
    _width = width;
    _height = height;
    for (Capture& capture : _captures) {
      glGenFramebuffers(1, &capture.frameBuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, capture.frameBuffer);
      capture.color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR, width, height);
      capture.depth = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, GL_NEAREST, width, height);
      GlDevice::CountTextureBytes(CaptureBytes(width, height));
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _captures[_capture].frameBuffer);
  glViewport(0, 0, width, height);
}

PostPass::Pass PostPass::Plan(const RenderQueue& queue, bool ontoDepth, bool handed) {
  const PostSettings post = queue.post.value_or(PostSettings{});
  const unsigned features = FeaturesOf(queue, post);
  const Lens& lens = queue.view.lens;
  const Material* radial = RadialBlurOf(queue);
  const float blur = post.depthOfField ? kWidestFocusBlur : 0;
  Pass pass{
      .color = _captures[_capture].color,
      .depth = _captures[_capture].depth,
      .program = &_shaders.Find(Shaders::kPost, features),
      .grade = {post.vignette, 1 + post.contrast / 100, 1 + post.saturation / 100},
      .lens = {post.lensDistortion, post.chromaticAberration},
      .focus = {lens.nearClip, lens.farClip, post.focusDistance + post.focusRange, 1 / std::max(post.focusRange, 0.1f)},
      .blur = {blur * _height / _width, blur, post.motionBlur},
      .toPrevious = queue.previousViewProjection * queue.view.ViewProjection().Inverse(),
      .radialBlur = radial != nullptr,
  };
  if (radial) {
    pass.radial = {RadialLength(*radial), Math::Clamp01(radial->GetFloat("_weight")), radial->GetFloat("_sight")};
  }
  if (ontoDepth && PartsFocus(features, lens, post)) {
    pass.inFocus = &_shaders.Find(Shaders::kPost, features & ~Shaders::kDepthBlur);
    pass.depthCopy = &_shaders.Find(Shaders::kDepthCopy);
    pass.cut = FocusCut(lens, post);
  }
  if (handed) _capture ^= 1;
  return pass;
}

void PostPass::Run(const Pass& pass) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, pass.depth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pass.color);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  if (!pass.inFocus) return Draw(pass, *pass.program, 1);

  // Most of a battle's picture lies in focus, where the blur would not spread: the depth test keeps its taps from being
  // shaded there at all.
  CopyDepth(*pass.depthCopy);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GEQUAL);
  Draw(pass, *pass.inFocus, pass.cut);
  glDepthFunc(GL_LESS);
  Draw(pass, *pass.program, pass.cut);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
}

void PostPass::Draw(const Pass& pass, SceneProgram& program, float depth) {
  program.Use();
  program.Set("uCut", Vector4{depth});
  program.Set("uDepth", 1);
  program.Set("uGrade", pass.grade);
  program.Set("uLens", pass.lens);
  program.Set("uFocus", pass.focus);
  program.Set("uBlur", pass.blur);
  program.Set("uToPrevious", pass.toPrevious);
  if (pass.radialBlur) program.Set("uRadial", pass.radial);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  GlDevice::CountDrawCall();
}
