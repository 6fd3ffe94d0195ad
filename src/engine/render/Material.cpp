/*
 * Builds materials from one-line declarations and shares them through a map keyed by the
 * declaration's exact text. `Load` takes a shader and perhaps a blend mode from the front, passes
 * the other words to `ReadWord`, and stores the material only once all of them were understood.
 * Properties are named colours in one list, and a plain number is kept in the red channel, so the
 * float and colour accessors work on the same entries.
 */
#include "engine/render/Material.h"

#include "base/Text.h"
#include "engine/render/Texture.h"

Material::Material(Shader shader, BlendMode blend)
    : shader(shader), blend(blend), renderQueue(blend == BlendMode::Opaque ? kOpaqueQueue : kTranslucentQueue) {
  SetFloat("_QueueOffset", 0);
}

namespace {

std::map<std::string, Ptr<Material>, std::less<>>& Loaded() {
  // Allocated and never deleted, so the map does not destroy its materials during static
  // destruction at exit.
  static auto& loaded = *new std::map<std::string, Ptr<Material>, std::less<>>;
  return loaded;
}

}  // namespace

Ptr<Material> Material::Load(std::string_view declaration) {
  auto& loaded = Loaded();
  // The text is compared as it stands: declarations that differ only in spacing give separate
  // materials.
  if (const auto known = loaded.find(declaration); known != loaded.end()) return known->second;

  const std::vector<std::string> words = Strings::SplitAny(declaration, Strings::WhiteSpace, Strings::Empties::Drop);
  const std::optional<Shader> shader = words.empty() ? std::nullopt : Enums::Parse<Shader>(words[0]);
  if (!shader) return nullptr;
  const std::optional<BlendMode> blend = words.size() < 2 ? std::nullopt : Enums::Parse<BlendMode>(words[1]);

  const Ptr<Material> material = New<Material>(*shader, blend.value_or(BlendMode::Opaque));
  // Without a blend mode the properties start one word earlier: in "Unlit _Color=#fa0" the second
  // word is already a property.
  for (size_t i = blend ? 2 : 1; i < words.size(); ++i) {
    if (!material->ReadWord(words[i])) return nullptr;
  }
  return loaded[std::string(declaration)] = material;
}

void Material::ForgetUnused() {
  // A count of 1 means that the map holds the only reference.
  std::erase_if(Loaded(), [](const auto& entry) { return entry.second.Shared().use_count() == 1; });
}

void Material::VisitLoaded(const std::function<void(const Material&)>& visit) {
  for (const auto& [declaration, material] : Loaded()) visit(*material);
}

bool Material::ReadWord(std::string_view word) {
  const size_t equals = word.find('=');
  if (equals == word.npos) return false;
  const std::string_view name = word.substr(0, equals), value = word.substr(equals + 1);
  if (name == "texture") return (texture = Texture::Load(value)) != nullptr;
  if (name == "tiling") return ParseValue(value, textureScale);

  const std::optional<float> number = Strings::ParseFloat(value);
  if (name == "queue" && number) {
    renderQueue = Math::ToInt(*number);
    return true;
  }
  // "_Dissolve=0.5" becomes {0.5, 0, 0, 0}, which `GetFloat` reads back from red; "#fa0" is no
  // number and is parsed as a colour.
  Color color{number.value_or(0), 0, 0, 0};
  if (!name.starts_with('_') || (!number && !ParseValue(value, color))) return false;
  SetColor(name, color);
  return true;
}

const Material::Property* Material::Find(std::string_view name) const {
  for (const Property& property : _properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const { return GetColor(name, {fallback}).r; }

Color Material::GetColor(std::string_view name, Color fallback) const {
  const Property* property = Find(name);
  return property ? property->value : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
  for (Property& property : _properties) {
    if (property.name != name) continue;
    property.value = value;
    return;
  }
  _properties.push_back({std::string(name), value});
}

int Material::EffectiveQueue() const { return renderQueue + Math::ToInt(GetFloat("_QueueOffset")); }
