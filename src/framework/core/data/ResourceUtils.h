#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Json.h"
#include "base/Ptr.h"
#include "engine/scene/SceneObject.h"

class SkinnedMeshRenderer;
class Texture;
namespace pugi {
class xml_document;
}

/// Assets by address: from the downloaded bundles once the game has mounted them, else from the built-in resources.
/// A missing asset gives nothing, and a warning once the bundles are ready.
namespace Qv::ResourceUtils {
namespace Detail {

/// Asked before every load, which gives the game its moment to mount the bundles.
bool AreBundlesReady();
void WarnNotLoaded(std::string_view address);

/// A sprite's `Load` would answer a placeholder where callers expect nothing.
template <class T>
Ptr<T> Find(std::string_view address) {
  if constexpr (requires { T::Find(address); }) return T::Find(address);
  return T::Load(address);
}

}  // namespace Detail

/// An object template.
Ref<SceneObject> Load(std::string_view address);

/// A component of a template's root, or an asset whose class has a static `Load`: a sprite, a texture, a sound.
template <class T>
auto Load(std::string_view address) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return Load(address);
  } else if constexpr (std::is_base_of_v<Component, T>) {
    const Ref<SceneObject> root = Load(address);
    return root ? root->GetComponent<T>() : Ref<T>();
  } else {
    const bool warn = Detail::AreBundlesReady();
    auto asset = Detail::Find<T>(address);
    if (!asset && warn) Detail::WarnNotLoaded(address);
    return asset;
  }
}

/// Lets go of an asset, which leaves memory with its last holder.
template <class T>
void SafeUnload(Ptr<T>& asset) {
  asset = nullptr;
}

/// The bytes of a text asset, as they are.
std::optional<Bytes> LoadBytes(std::string_view address);

struct TextAsset {
  /// The last part of its address.
  std::string name;
  std::string text;
};
/// Every resource in the folder, sorted by address.
std::vector<TextAsset> LoadAll(std::string_view address);

/// A document in the encrypted container; none, with a warning, when it is missing. Damage throws DataError.
std::optional<Json> LoadJsonFromResource(std::string_view address);
Json ConvertToJson(ByteView container);
/// A plain document of content/settings ("Settings/Crypt"). A program cannot run without these, so absence throws.
Json LoadSettings(std::string_view address);
/// A plain XML document; null, with a warning, when it is missing.
std::shared_ptr<pugi::xml_document> LoadXMLFromResource(std::string_view address);
std::shared_ptr<pugi::xml_document> ConvertToXML(std::string_view text);

/// Waits for the download, which happens once for an address unless `refresh` is set. A failure throws DataError.
Bytes LoadByteFromHTTP(std::string_view address, bool decrypt, bool refresh);
Json LoadJsonFromHTTP(std::string_view address, bool decrypt, bool refresh);

/// Copies a part of the screen at the end of a frame, after `wait` real seconds. Without a window it is black.
void CreateScreenShot(Callback<Ptr<Texture>> onShot, float wait, Rect area);
/// Gives the target the source's mesh, which then follows the target's own joints of the same names.
void RefreshSkinnedMeshBones(Ref<SkinnedMeshRenderer> source, Ref<SkinnedMeshRenderer> target);

}  // namespace Qv::ResourceUtils
