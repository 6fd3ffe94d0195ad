/*
 * Mounts the bundle files of the save folder over the built-in resources, and supplies the folder
 * path and digests that patching uses.
 */
#include "startup/patch/AssetBundleManager.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "framework/core/data/FileUtils.h"

namespace vuvIva {

static constexpr int kSlotCount = 1000;

std::string FilePath::localAssetPath() { return Qv::FileUtils::PersistentPath() + "/"; }

std::string HashUtil::MD5(ByteView data) { return Crypto::ToHex(Crypto::Md5(data)); }

std::string HashUtil::SHA1(ByteView data) { return Crypto::ToHex(Crypto::Sha1(data)); }

bool AssetBundleManager::IsBundleName(std::string_view fileName) {
  if (fileName == "tables" || fileName == "scenario") return true;
  if (!Strings::Contains(fileName, "scenes_") && !Strings::Contains(fileName, "assetbundle_")) return false;
  // The number starts after the first underscore: "scenes_12" gives 12 and passes,
  // "assetbundle_1000" is out of range, and a text without a number becomes -1 and fails.
  const int slot = Strings::ParseInt(fileName.substr(fileName.find('_') + 1)).value_or(-1);
  return slot >= 0 && slot < kSlotCount && !Strings::Contains(fileName, ".");
}

void AssetBundleManager::InitializeFromFile() {
  if (std::exchange(initialized, true)) return;
  const auto files = Qv::FileUtils::GetFile(FilePath::localAssetPath(), Qv::FileUtils::SearchOption::TopDirectoryOnly);
  // Backwards, since a later mount wins.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    if (!IsBundleName(Qv::FileUtils::GetFileNameAndExist(*file))) continue;
    // A file that does not open as a bundle is passed over, and the others are still mounted.
    if (const Ptr<Bundle> bundle = Bundle::Open(*file)) Resources::MountBundle(bundle);
  }
}

}  // namespace vuvIva
