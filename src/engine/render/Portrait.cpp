/*
 * Paints still pictures of figure templates. `MakeSprite` matches an address to one of `kFormats`
 * and returns a sprite that calls `Paint` for its pixels later. `Paint` works out a matrix for
 * each joint with `PosedMatrix`, frames them with `FrameView`, draws the mesh on an enlarged
 * canvas, reads it back at the final size and divides the alpha out of its colours. It leaves the
 * picture untouched when `RenderQueue::drawNow` is unset or the template lacks a part that it
 * needs.
 */
#include "engine/render/Portrait.h"

#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"

DEFINE_COMPONENT(Portrait)

namespace {

struct Format {
  std::string_view folder;
  int width, height;
  bool isFace;
  /// An illustration is shown larger than its native size.
  float pixelsPerUnit = 1;
};

constexpr Format kFormats[] = {{"Portraits/Face/", 256, 256, true}, {"Portraits/Illust/", 768, 1152, false, 1.5f}};
constexpr int kSupersampling = 2;
/// From the front, a little from above and from the figure's right.
constexpr Vector3 kViewAngles{5, 198, 0};
constexpr float kViewDistance = 20, kMargin = 1.05f;

/// Where a joint stands in the portrait's pose. The template itself is never moved.
Matrix4 PosedMatrix(Ref<SceneObject> joint, const Portrait& portrait) {
  // The recursion stops at the portrait's own object, whose transform is left out: poses are in
  // the figure's space.
  if (!joint || joint == portrait.Object()) return {};
  const auto turn = std::ranges::find(portrait.pose, joint->Name(), &Portrait::JointTurn::joint);
  // A turn replaces the joint's local rotation rather than adding to it.
  const Quaternion rotation = turn == portrait.pose.end() ? joint->LocalRotation() : turn->rotation;
  const Matrix4 posed =
      PosedMatrix(joint->Parent(), portrait) * Matrix4::Compose(joint->LocalPosition(), rotation, joint->LocalScale());
  const auto aim = std::ranges::find(portrait.aim, joint->Name(), &Portrait::JointTurn::joint);
  // An aimed joint keeps its posed position but drops the rotation inherited from its parents.
  // Joints below it follow, since they build on this result.
  return aim == portrait.aim.end() ? posed : Matrix4::Compose(posed.Translation(), aim->rotation, joint->WorldScale());
}

/// The whole mesh as the viewer sees it, across and up.
Rect Extent(const Mesh& mesh, std::span<const Matrix4> pose, Quaternion toViewer) {
  Vector2 low{Math::kInfinity, Math::kInfinity}, high = -low;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vector3 point = toViewer * pose[vertex.joint].MultiplyPoint(vertex.position);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect::FromCorners(low, high);
}

View FrameView(const Portrait& portrait, const Mesh& mesh, std::span<const Matrix4> pose, const Format& format) {
  const Quaternion rotation = Quaternion::Euler(kViewAngles);
  // Without such a joint this is the number of joints, which fails the test against `pose.size()`,
  // and the whole mesh is framed instead.
  const size_t head = std::ranges::find(mesh.joints, "Head") - mesh.joints.begin();
  Vector2 center;
  float halfHeight = 0;
  if (format.isFace && head < pose.size()) {
    center = (rotation.Inverse() * pose[head].MultiplyPoint(portrait.faceCenter)).XY();
    halfHeight = pose[head].MultiplyVector({0, portrait.faceRadius, 0}).Magnitude();
  } else {
    const Rect extent = Extent(mesh, pose, rotation.Inverse());
    // The larger need wins: an extent 3 wide and 2 high at 768 by 1152 needs a height of 3 * 1152
    // / 768 = 4.5, so half of it is 2.25, or 2.3625 with the margin.
    halfHeight = std::max(extent.height, extent.width * format.height / format.width) / 2 * kMargin;
    // Whatever the weapon adds, the feet stay at the bottom of the picture.
    center = {extent.Center().x, extent.y + halfHeight / kMargin};
  }
  return {{.orthographic = true, .orthographicSize = halfHeight, .farClip = 2 * kViewDistance},
          rotation * Vector3::From(center, -kViewDistance),
          rotation,
          Vector2{float(format.width), float(format.height)} * kSupersampling};
}

void WriteWithoutPremultiplying(Texture& from, Texture& to) {
  std::vector<uint8_t> pixels(from.Pixels().begin(), from.Pixels().end());
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // A channel of 64 at alpha 128 becomes 127. The cap is for colours above their alpha: 100 at
    // alpha 50 would give 510.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
  }
  to.Write({0, 0, to.Width(), to.Height()}, pixels);
}

void Paint(const std::string& figureAddress, const Format& format, Texture& picture) {
  const Ref<SceneObject> figure = RenderQueue::drawNow ? Templates::Load(figureAddress) : nullptr;
  if (!figure) return;
  const Ref<Portrait> portrait = figure->GetComponent<Portrait>();
  const Ref<SkinnedMeshRenderer> body = figure->GetComponentInChildren<SkinnedMeshRenderer>(true);
  if (!portrait || !body || !body->mesh || !body->material) return;

  std::vector<Matrix4> pose;
  for (const std::string& joint : body->mesh->joints) {
    // Only a stray corner of a weapon would show beside a face.
    const bool hidden = format.isFace && joint.starts_with("WEAPON");
    // A scale of zero shrinks the joint's vertices to one point, which shows nothing. The entry
    // itself must stay, as vertices refer to joints by their place in this list.
    pose.push_back(hidden ? Matrix4::Compose({}, {}, Vector3::Zero())
                          : PosedMatrix(figure->FindDescendant(joint), *portrait));
  }

  RenderQueue queue;
  queue.Begin(FrameView(*portrait, *body->mesh, pose, format));
  queue.backgroundColor = Color::Clear();
  queue.AddMesh(*body->mesh, *body->material, pose, {});
  // No `Finish`, which would choose the detail: a portrait has all of it at any quality.
  for (RenderQueue::MeshDraw& draw : queue.meshes) draw.inked = true;

  RenderTarget canvas(format.width * kSupersampling, format.height * kSupersampling);
  RenderQueue::drawNow(queue, &canvas);
  WriteWithoutPremultiplying(*RenderQueue::readBack(canvas, format.width, format.height), picture);
}

}  // namespace

Ptr<Sprite> Portrait::MakeSprite(std::string_view address) {
  for (const Format& format : kFormats) {
    if (!Strings::StartsWithIgnoreCase(address, format.folder)) continue;
    const std::string figure = "Figures/" + std::string(address.substr(format.folder.size()));
    if (!Resources::Exists(figure, ".xml")) return nullptr;

    // The painter outlives this call, so it holds its own copy of the figure's address; the format
    // may be a reference because `kFormats` lasts as long as the program.
    return Sprite::Painted(
        format.width, format.height, [figure, &format](Texture& into) { Paint(figure, format, into); },
        format.pixelsPerUnit);
  }
  return nullptr;
}

bool ParseValue(std::string_view text, Portrait::JointTurn& value) {
  text = Strings::Trimmed(text);
  const size_t space = text.find(' ');
  // "Head 0 10 0" gives the joint "Head" and leaves "0 10 0" for the rotation. The name is set
  // even when the text has no space and the result is false.
  value.joint = text.substr(0, space);
  return space != text.npos && ParseValue(text.substr(space + 1), value.rotation);
}
