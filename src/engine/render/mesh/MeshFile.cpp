#include "engine/render/mesh/MeshFile.h"

#include <pugixml.hpp>

#include <numeric>

#include "base/Bytes.h"
#include "base/Fields.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/mesh/Shapes.h"

namespace {

constexpr int kMaxNesting = 12;
constexpr int kMaxCopies = 256;
constexpr int kMaxSides = 64;
constexpr size_t kMaxVertices = 500'000;

ENUM(Detail, any, fine, coarse);

/// A level of detail: the elements that it takes, and the sides of round shapes whose number is not given, which follow
/// the square root of their radius.
struct Form {
  Detail detail;
  float sidesPerRoot;
  int fewestSides, mostSides;
  /// Round shapes of a smaller radius have fewer sides for it.
  float smallRadius = 0, smallSidesPerRoot = 0;
};
constexpr Form kFine{Detail::fine, 36, 5, 28}, kMiddle{Detail::fine, 24, 5, 20}, kCoarse{Detail::coarse, 17, 4, 14};
/// A figure in a crowd as small on screen as on a phone keeps the sides of its head and body, whose outlines and bands
/// of light would show fewer, but its smaller shapes, a hand, a foot, a horn or a hat's brim, span so few pixels there
/// that fewer sides leave them as they look.
constexpr Form kDistant{kCoarse.detail, kCoarse.sidesPerRoot, kCoarse.fewestSides, kCoarse.mostSides, 0.25f, 12};
/// A rigid mesh's large round shapes, such as a boat's hull, keep as many sides as close up: their outlines would show
/// fewer even as far off as a battle.
constexpr Form kRigidMiddle{Detail::fine, kMiddle.sidesPerRoot, kMiddle.fewestSides, kFine.mostSides};

/// Points written as "x y, x y".
template <class Point>
struct PointList : std::vector<Point> {};

template <class Point>
bool ParseValue(std::string_view text, PointList<Point>& list) {
  list.clear();
  for (const std::string& piece : Strings::Split(text, ',')) {
    if (!::ParseValue(Strings::Trimmed(piece), list.emplace_back())) return false;
  }
  return list.size() >= 2;
}

/// What an element hands down to the shapes inside it.
struct Finish {
  Color color = Color::White(), color2 = Color::White();
  float glow = 0, thin = 1, arc = 360;
  Vector3 facing, swell = Vector3::One();
  int sides = 0;
  bool faceted = false, twoSided = false, additive = false;

  void Describe(Fields& f) { FIELDS(f, glow, thin, arc, facing, swell, sides, faceted, twoSided, additive); }
};

/// What holds for one element only.
struct Element {
  std::string mesh, joint;
  Vector3 at, orbit, scale = Vector3::One(), step;
  Quaternion rotate, turn;
  int repeat = 1;
  float chance = 1, jitter = 0;
  bool mirror = false;
  Detail detail = Detail::any;

  std::string size = "1";
  Vector2 cut{0, 1};
  float radius = 0.5f, thickness = 0.1f, bevel = 0, taper = 1, ridge = 0;
  PointList<Vector2> profile, outline;
  PointList<Vector4> path;

  void Describe(Fields& f) {
    FIELDS(f, mesh, joint, at, orbit, scale, step, rotate, turn, repeat, chance, jitter, mirror, detail);
    FIELDS(f, size, cut, radius, thickness, bevel, taper, ridge, profile, outline, path);
  }

  template <class Size>
  Size SizeAs() const {
    Size value;
    if (!::ParseValue(size, value)) throw std::invalid_argument("bad size \"" + size + "\"");
    return value;
  }
};

using Palette = std::map<std::string, Color, std::less<>>;

/// Where in the description the builder stands.
struct Context {
  Finish finish;
  Palette palette;
  Matrix4 place;
  std::string joint;
  bool mirrored = false;
  float brightness = 1;
  int nesting = 0;
};

struct Document {
  std::string address, text;
  pugi::xml_document xml;

  [[noreturn]] void Fail(ptrdiff_t offset, std::string_view cause) const {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, std::max<ptrdiff_t>(offset, 0)), '\n');
    throw DataError("meshes/" + address + ".xml:" + std::to_string(line) + ": " + std::string(cause));
  }
};

/// A colour or a palette name, with an optional "*brightness".
Color ReadColor(std::string_view text, const Palette& palette) {
  const size_t star = text.find('*');
  const std::optional<float> factor = star == text.npos ? 1 : Strings::ParseFloat(text.substr(star + 1));
  const std::string_view name = text.substr(0, star);
  Color color;
  if (const auto named = palette.find(name); named != palette.end()) {
    color = named->second;
  } else if (!::ParseValue(name, color)) {
    throw std::invalid_argument("unknown colour \"" + std::string(name) + "\"");
  }
  if (!factor) throw std::invalid_argument("bad brightness in \"" + std::string(text) + "\"");
  return (color * *factor).WithAlpha(color.a);
}

std::string OtherSide(std::string joint) {
  if (joint.ends_with('R')) joint.back() = 'L';
  return Strings::Replace(joint, "RIGHT", "LEFT");
}

Matrix4 Scaling(Vector3 scale) { return Matrix4::Compose({}, {}, scale); }

template <class Point>
std::span<const Point> Required(const PointList<Point>& points, const char* name) {
  if (points.empty()) throw std::invalid_argument(std::string("missing ") + name);
  return points;
}

/// What of a corner a shader reads: everything; all but where it is on a texture, for a material without one; or only
/// its place, for a mesh drawn in one colour.
enum class Reads { kAll, kUntextured, kPlace };

/// Corners alike in everything that a shader reads become one vertex, which the driver then shades once. The vertices
/// keep the order in which the triangles first use them, and the triangles stay as they were.
void Weld(Mesh& mesh, Reads reads = Reads::kAll) {
  using Key = std::array<char, sizeof(float) * 8 + 4 + 2>;
  const auto keyOf = [reads](const MeshVertex& vertex) {
    Key key{};
    char* end = key.data();
    const auto add = [&](const auto& part) {
      end = std::copy_n(reinterpret_cast<const char*>(&part), sizeof(part), end);
    };
    // Adding nought makes -0 the same as 0, which every sum and product takes alike.
    for (int axis = 0; axis < 3; ++axis) add(vertex.position[axis] + 0.0f);
    add(vertex.joint);
    if (reads == Reads::kPlace) return key;
    for (int axis = 0; axis < 3; ++axis) add(vertex.normal[axis] + 0.0f);
    if (reads == Reads::kAll) {
      add(vertex.uv.x + 0.0f);
      add(vertex.uv.y + 0.0f);
    }
    add(vertex.color);
    add(vertex.glow);
    return key;
  };
  const auto hash = [](const Key& key) { return std::hash<std::string_view>{}({key.data(), key.size()}); };
  std::unordered_map<Key, uint32_t, decltype(hash)> welded(mesh.vertices.size(), hash);
  std::vector<MeshVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (uint32_t& index : mesh.indices) {
    const auto [entry, isNew] = welded.try_emplace(keyOf(mesh.vertices[index]), uint32_t(vertices.size()));
    if (isNew) vertices.push_back(mesh.vertices[index]);
    index = entry->second;
  }
  mesh.vertices = std::move(vertices);
}

/// The form's triangles with the corners alike in what a shader reads made one. Null where that spares none.
Ptr<Mesh> Welded(const Mesh& form, Reads reads) {
  const Ptr<Mesh> welded = New<Mesh>();
  welded->vertices = form.vertices;
  welded->indices = form.indices;
  welded->joints = form.joints;
  Weld(*welded, reads);
  if (welded->vertices.size() == form.vertices.size()) return nullptr;
  welded->Changed();
  return welded;
}

/// The triangles of the parts that are not closed, turned the other way. A part is closed when each of its edges is
/// crossed as often one way as the other by the triangles beside it.
std::vector<uint32_t> OpenPartsTurned(const Mesh& mesh) {
  std::vector<uint32_t> part(mesh.vertices.size());
  std::iota(part.begin(), part.end(), 0);
  const auto partOf = [&](uint32_t vertex) {
    while (part[vertex] != vertex) vertex = part[vertex] = part[part[vertex]];
    return vertex;
  };
  std::unordered_map<uint64_t, int> crossings;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (int side = 0; side < 3; ++side) {
      const uint32_t from = mesh.indices[i + side], to = mesh.indices[i + (side + 1) % 3];
      part[partOf(from)] = partOf(to);
      if (from != to) crossings[uint64_t(std::min(from, to)) << 32 | std::max(from, to)] += from < to ? 1 : -1;
    }
  }
  std::vector<bool> open(mesh.vertices.size());
  for (const auto& [edge, balance] : crossings) {
    if (balance != 0) open[partOf(uint32_t(edge))] = true;
  }
  std::vector<uint32_t> turned;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    if (open[partOf(mesh.indices[i])])
      turned.insert(turned.end(), {mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1]});
  }
  return turned;
}

/// A shadow has one colour and no swell, so that its shader reads only the places of the corners: those in one place
/// on one joint are one vertex. Its open parts, such as a plate, are given their other side, which closes every part:
/// along any line a closed part has as many triangles that face one way as the other, so the triangles that face the
/// viewer alone cover all that the shadow covers, and the driver need not set up the others. Null where the coarse
/// form, itself closed, serves.
Ptr<Mesh> Silhouette(Mesh& form) {
  Ptr<Mesh> shadow = Welded(form, Reads::kPlace);
  const std::vector<uint32_t> turned = OpenPartsTurned(shadow ? *shadow : form);
  if (!shadow && turned.empty()) {
    form.closed = true;
    return nullptr;
  }
  if (!shadow) {
    shadow = New<Mesh>();
    shadow->vertices = form.vertices;
    shadow->indices = form.indices;
    shadow->joints = form.joints;
  }
  shadow->indices.insert(shadow->indices.end(), turned.begin(), turned.end());
  shadow->closed = true;
  shadow->Changed();
  return shadow;
}

/// Round shapes repeat the corners of their seam and their poles at other places on a texture. Without one, which is
/// how nearly everything is drawn, those are one vertex, and the picture is the same.
void AddPlainForm(Mesh& form, const Ptr<Mesh>& coarse) {
  form.plain = Welded(form, Reads::kUntextured);
  if (!form.plain) return;
  // What is drawn coarsely under it is drawn without a texture as well.
  form.plain->coarse = coarse && coarse->plain ? coarse->plain : coarse;
}

/// Turns a description into triangles at one level of detail.
class Builder {
 public:
  Builder(const MeshFile::Reader& read, Form form, std::vector<std::string> joints) : _read(read), _form(form) {
    _solid->joints = std::move(joints);
  }

  Ptr<Mesh> Build(const std::string& address) {
    AddFile(address, {});
    Weld(*_solid);
    Weld(*_halo);
    _solid->Changed();
    _halo->Changed();
    if (!_halo->indices.empty()) _solid->halo = _halo;
    return _solid;
  }

 private:
  const Document& Open(const std::string& address) {
    const auto [entry, isNew] = _documents.try_emplace(address);
    Document& document = entry->second;
    if (!isNew) return document;

    std::optional<std::string> text = _read(address);
    if (!text) throw std::invalid_argument("no mesh \"" + address + "\"");
    document.address = address;
    document.text = std::move(*text);
    const pugi::xml_parse_result parsed = document.xml.load_string(document.text.c_str());
    if (!parsed) document.Fail(parsed.offset, parsed.description());
    if (!document.xml.child("Mesh")) document.Fail(0, "expected <Mesh>");
    return document;
  }

  void AddFile(const std::string& address, Context context) {
    if (++context.nesting > kMaxNesting) throw std::invalid_argument("\"" + address + "\" uses itself");
    const Document& document = Open(address);
    const pugi::xml_node root = document.xml.child("Mesh");
    try {
      // The colours of whoever uses the file come before its own.
      for (const pugi::xml_attribute color : root.attributes()) {
        context.palette.try_emplace(color.name(), ReadColor(color.value(), context.palette));
      }
    } catch (const std::invalid_argument& error) {
      document.Fail(root.offset_debug(), error.what());
    }
    AddChildren(document, root, context);
  }

  void AddChildren(const Document& document, pugi::xml_node parent, const Context& context) {
    for (const pugi::xml_node node : parent.children()) {
      try {
        AddElement(document, node, context);
      } catch (const std::invalid_argument& error) {
        document.Fail(node.offset_debug(), error.what());
      }
    }
  }

  static Element ReadAttributes(pugi::xml_node node, Context& context) {
    Element element;
    Finish& finish = context.finish;
    if (const auto color = node.attribute("color"))
      finish.color = finish.color2 = ReadColor(color.value(), context.palette);
    if (const auto color = node.attribute("color2")) finish.color2 = ReadColor(color.value(), context.palette);

    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string name = attribute.name();
      if (name == "color" || name == "color2") continue;
      Field field = FindField(element, name);
      if (!field) field = FindField(finish, name);
      if (field) {
        if (!field.type->Parse(attribute.value(), field.value)) throw std::invalid_argument("bad " + name);
      } else if (node.name() == std::string_view("Use")) {
        context.palette[name] = ReadColor(attribute.value(), context.palette);
      } else {
        throw std::invalid_argument("unknown attribute \"" + name + "\"");
      }
    }
    if (element.repeat > kMaxCopies || finish.sides > kMaxSides)
      throw std::invalid_argument("too many copies or sides");
    return element;
  }

  void AddElement(const Document& document, pugi::xml_node node, Context context) {
    const Element element = ReadAttributes(node, context);
    if (element.detail != Detail::any && element.detail != _form.detail) return;
    AddCopies(document, node, element, context);
    if (!element.mirror) return;
    context.mirrored = !context.mirrored;
    context.place = context.place * Scaling({-1, 1, 1});
    AddCopies(document, node, element, context);
  }

  void AddCopies(const Document& document, pugi::xml_node node, const Element& element, Context context) {
    if (!element.joint.empty()) {
      context.joint = context.mirrored ? OtherSide(element.joint) : element.joint;
      context.place = Scaling(context.finish.swell * Vector3{context.mirrored ? -1.0f : 1.0f, 1, 1});
    }
    const Quaternion orbit = Quaternion::Euler(element.orbit.x, element.orbit.y, 0);
    const Matrix4 own =
        Matrix4::Compose(element.at + orbit * Vector3{0, 0, element.orbit.z}, orbit * element.rotate, element.scale);
    const std::string_view kind = node.name();
    const float brightness = context.brightness;

    Matrix4 copyPlace = context.place;
    for (int copy = 0; copy < element.repeat; ++copy) {
      context.place = copyPlace * own;
      copyPlace = copyPlace * Matrix4::Compose(element.step, element.turn, Vector3::One());
      // Seeded by the place, so that both levels of detail leave out and shade the same copies.
      const Vector3 at = context.place.Translation();
      RandomGenerator dice(Math::RoundToInt(at.x * 7919 + at.y * 104729 + at.z * 1299709));
      if (dice.Value() > element.chance) continue;
      context.brightness = brightness * (1 + dice.Range(-element.jitter, element.jitter));

      if (kind == "Group") {
        AddChildren(document, node, context);
      } else if (kind == "Use") {
        AddFile(element.mesh, context);
      } else if (kind == "Halo") {
        AddHalo(element.radius, context);
      } else {
        AddShape(MakeShape(kind, element, context.finish), context);
      }
    }
  }

  int SidesFor(float radius, const Finish& finish) const {
    if (finish.sides >= 3) return finish.sides;
    const float root = std::sqrt(std::abs(radius));
    const float perRoot = std::abs(radius) < _form.smallRadius ? _form.smallSidesPerRoot : _form.sidesPerRoot;
    return Math::Clamp(Math::RoundToInt(root * perRoot), _form.fewestSides, _form.mostSides);
  }

  Shape MakeShape(std::string_view kind, const Element& element, const Finish& finish) const {
    const bool fine = _form.detail == Detail::fine;
    if (kind == "Box") return Shapes::Box(element.SizeAs<Vector3>(), fine ? element.bevel : 0, element.taper);
    if (kind == "Plane") return Shapes::Plane(element.SizeAs<Vector2>());
    if (kind == "Plate") return Shapes::Plate(Required(element.outline, "outline"), element.ridge);
    if (kind == "Disc")
      return Shapes::Disc(element.SizeAs<Vector2>(), SidesFor(element.SizeAs<Vector2>().y * 2, finish));
    if (kind == "Ring") {
      return Shapes::Ring(element.radius, element.thickness, SidesFor(element.radius, finish), fine ? 6 : 3);
    }
    if (kind == "Ball") {
      const Vector3 size = element.SizeAs<Vector3>();
      return Shapes::Ball(size, SidesFor(std::max(size.x, size.z) / 2, finish), element.cut);
    }
    if (kind == "Lathe") {
      const std::span<const Vector2> profile = Required(element.profile, "profile");
      return Shapes::Lathe(profile, SidesFor(std::ranges::max(profile, {}, &Vector2::x).x, finish), finish.arc);
    }
    if (kind == "Strand") {
      const std::span<const Vector4> path = Required(element.path, "path");
      const int sides = SidesFor(std::ranges::max(path, {}, &Vector4::w).w * finish.thin, finish);
      return Shapes::Strand(path, sides + sides % 2, fine ? 3 : 1, finish.thin, finish.facing);
    }
    throw std::invalid_argument("unknown shape <" + std::string(kind) + ">");
  }

  uint8_t JointIndex(const std::string& name) {
    std::vector<std::string>& joints = _solid->joints;
    const size_t index = std::ranges::find(joints, name) - joints.begin();
    if (index >= Mesh::kMaxJoints) throw std::invalid_argument("too many joints");
    if (index == joints.size()) joints.push_back(name);
    return index;
  }

  MeshVertex VertexAt(Vector3 position, float along, const Context& context) {
    const Color color = Math::Lerp(context.finish.color, context.finish.color2, along);
    return {.position = context.place.MultiplyPoint(position),
            .color = ChannelBytes((color * context.brightness).WithAlpha(color.a)),
            .joint = JointIndex(context.joint),
            .glow = static_cast<uint8_t>(Math::Clamp01(context.finish.glow) * 255)};
  }

  void AddShape(Shape shape, const Context& context) {
    if (context.finish.faceted) shape.Facet();
    if (context.finish.twoSided) shape.AddBackFaces();
    Mesh& mesh = context.finish.additive ? *_halo : *_solid;
    if (mesh.vertices.size() > kMaxVertices) throw std::invalid_argument("the mesh is too large");

    // Normals turn with the cofactors of the placement, which also keeps them upright under uneven scales.
    const Vector3 x = context.place.MultiplyVector(Vector3::Right()), y = context.place.MultiplyVector(Vector3::Up()),
                  z = context.place.MultiplyVector(Vector3::Forward());
    const Vector3 yz = Vector3::Cross(y, z), zx = Vector3::Cross(z, x), xy = Vector3::Cross(x, y);
    const float handedness = Math::Sign(Vector3::Dot(x, yz));
    if (handedness < 0) std::ranges::reverse(shape.indices);

    for (const uint32_t index : shape.indices) mesh.indices.push_back(mesh.vertices.size() + index);
    for (const Shape::Point& point : shape.points) {
      MeshVertex& vertex = mesh.vertices.emplace_back(VertexAt(point.position, point.along, context));
      vertex.uv = point.uv;
      if (context.finish.additive) continue;
      vertex.normal = (yz * point.normal.x + zx * point.normal.y + xy * point.normal.z).Normalized() * handedness;
    }
  }

  /// A soft ball of light that always faces the camera.
  void AddHalo(float radius, const Context& context) {
    constexpr std::array<Vector2, 3> kRadiusAndStrength{{{0, 1}, {0.35f, 0.35f}, {1, 0}}};
    constexpr int kSides = 12;
    const Shape disc = Shapes::Lathe(std::array<Vector2, 3>{{{0, 0}, {kRadiusAndStrength[1].x, 0}, {1, 0}}}, kSides);
    for (const uint32_t index : disc.indices) _halo->indices.push_back(_halo->vertices.size() + index);
    for (const Shape::Point& point : disc.points) {
      MeshVertex& vertex = _halo->vertices.emplace_back(VertexAt({}, 0, context));
      vertex.normal = Vector3{point.position.x, point.position.z, 0} * radius;
      vertex.color[3] *= kRadiusAndStrength[Math::RoundToInt(point.along * 2)].y;
    }
  }

  const MeshFile::Reader& _read;
  Form _form;
  std::map<std::string, Document> _documents;
  Ptr<Mesh> _solid = New<Mesh>(), _halo = New<Mesh>();
};

}  // namespace

std::optional<std::string> MeshFile::ReadResource(std::string_view address) {
  if (address == "Box" || address == "Ball" || address == "Plane")
    return "<Mesh><" + std::string(address) + "/></Mesh>";
  if (address == "Quad") return R"(<Mesh><Plane rotate="-90 0 0"/></Mesh>)";
  return Resources::ReadText("Meshes/" + std::string(address), ".xml");
}

Ptr<Mesh> MeshFile::Build(std::string_view address, const Reader& read) {
  try {
    const Ptr<Mesh> mesh = Builder(read, kFine, {}).Build(std::string(address));
    mesh->coarse = Builder(read, kCoarse, mesh->joints).Build(std::string(address));
    mesh->middle =
        Builder(read, mesh->joints.size() > 1 ? kMiddle : kRigidMiddle, mesh->joints).Build(std::string(address));
    mesh->middle->coarse = mesh->coarse;
    // A rigid mesh whose round shapes all have their sides given would only be drawn again as it is.
    if (mesh->joints.size() <= 1 && mesh->middle->indices.size() == mesh->indices.size()) mesh->middle = nullptr;
    mesh->joints = mesh->coarse->joints;
    if (mesh->joints.size() > 1) {
      mesh->distant = Builder(read, kDistant, mesh->joints).Build(std::string(address));
      // A figure without small round shapes, or whose sides are all given, would only be drawn again as it is.
      if (mesh->distant->indices.size() == mesh->coarse->indices.size()) mesh->distant = nullptr;
    }
    mesh->shadow = Silhouette(*mesh->coarse);
    AddPlainForm(*mesh->coarse, nullptr);
    if (mesh->distant) AddPlainForm(*mesh->distant, nullptr);
    AddPlainForm(*mesh, mesh->coarse);
    if (mesh->middle) AddPlainForm(*mesh->middle, mesh->coarse);
    return mesh;
  } catch (const std::invalid_argument& error) {
    throw DataError(error.what());
  }
}

namespace {

std::unordered_map<std::string, Ptr<Mesh>>& Loaded() {
  static auto& loaded = *new std::unordered_map<std::string, Ptr<Mesh>>;
  return loaded;
}

}  // namespace

Ptr<Mesh> Mesh::Load(std::string_view address) {
  Ptr<Mesh>& mesh = Loaded()[Strings::ToLower(address)];
  try {
    if (!mesh) mesh = MeshFile::Build(address, MeshFile::ReadResource);
  } catch (const DataError& error) {
    Log::Error(std::string("[Mesh] ") + error.what());
  }
  return mesh;
}

void Mesh::ForgetUnused(std::span<const Use> inUse) {
  std::erase_if(Loaded(), [&](const auto& entry) {
    const auto& [address, mesh] = entry;
    if (!mesh) return true;
    // The unit shapes cost nothing to keep, and code asks for them at any time.
    const bool unitShape = address == "box" || address == "ball" || address == "plane" || address == "quad";
    if (!unitShape && mesh.Shared().use_count() == 1) return true;
    // Otherwise held by a template, which lends it to whatever is made from it later. Either way only the copies that
    // the new scene draws stay on the device: a portrait is painted in the textured form, which a scene that draws the
    // mesh only without a texture never needs.
    bool used = false, textured = false;
    for (const Use& use : inUse) {
      if (use.mesh != mesh.Get()) continue;
      used = true;
      textured = textured || use.textured;
    }
    if (!used) {
      mesh->ForgetDeviceCopies();
    } else if (!textured) {
      mesh->ForgetDeviceCopies(mesh->PlainForms());
    }
    return false;
  });
}
