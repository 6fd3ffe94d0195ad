/*
 * Sets and reports the cursor's state on the platform, and packs and unpacks gzip data. The text
 * forms wrap the binary ones.
 */
#include "framework/core/data/SystemUtils.h"

#include "base/Compression.h"
#include "engine/platform/Platform.h"

namespace Qv::SystemUtils {

void CursorShow(bool show) { Platform::Get().cursorVisible = show; }

void CursorLock(eCursorLockState::e state) {
  // A reference, so the assignments below change the platform's own setting.
  CursorMode& mode = Platform::Get().cursorMode;
  switch (state) {
    case eCursorLockState::LockToCenter: mode = CursorMode::Locked; break;
    case eCursorLockState::LockToWindow: mode = CursorMode::Confined; break;
    default: mode = CursorMode::Free;
  }
}

eCursorLockState::e GetCursorState() {
  switch (Platform::Get().cursorMode) {
    case CursorMode::Locked: return eCursorLockState::LockToCenter;
    case CursorMode::Confined: return eCursorLockState::LockToWindow;
    // Any mode other than the two above reads as free, mirroring CursorLock.
    default: return eCursorLockState::Free;
  }
}

Bytes BinaryToGZip(ByteView data) {
  constexpr int kQuickLevel = 3;
  return Compression::Gzip(data, kQuickLevel);
}

Bytes StringToGZip(std::string_view text) { return BinaryToGZip(AsBytes(text)); }

std::optional<Bytes> GZipToBinary(ByteView packed) {
  try {
    return Compression::Gunzip(packed);
  } catch (const DataError&) {
    // Damaged input becomes an empty optional, which stays distinct from data that unpacks to zero
    // bytes. Other exceptions pass through.
    return std::nullopt;
  }
}

std::optional<std::string> GZipToString(ByteView packed) {
  const auto data = GZipToBinary(packed);
  if (!data) return std::nullopt;
  // Copied into a string because the unpacked bytes are gone once this returns.
  return std::string(AsText(*data));
}

}  // namespace Qv::SystemUtils
