#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace vuvIva {

namespace FilePath {
/// The folder of the downloaded bundles and the patch lists, with its closing slash.
std::string localAssetPath();
}  // namespace FilePath

/// Digests as lower-case hexadecimal.
namespace HashUtil {
std::string MD5(ByteView data);
std::string SHA1(ByteView data);
}  // namespace HashUtil

/// Puts the downloaded bundles in front of the built-in resources, so that every load by address finds them first.
class AssetBundleManager {
 public:
  /// Opens the bundles in the save folder, once for the process. Of two that hold an address, the first by name
  /// answers.
  static void InitializeFromFile();

  /// "tables", "scenario", or "scenes_" or "assetbundle_" with a number below 1000.
  static bool IsBundleName(std::string_view fileName);

 private:
  static inline bool initialized = false;
};

}  // namespace vuvIva
