#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Enum.h"

namespace Qv {

struct eCursorLockState {
  PLAIN_ENUM(e, Free, LockToCenter, LockToWindow);
};

/// The mouse cursor, and plain gzip.
namespace SystemUtils {

void CursorShow(bool show);
void CursorLock(eCursorLockState::e state);
eCursorLockState::e GetCursorState();
inline bool GetCursorState(eCursorLockState::e state) { return GetCursorState() == state; }

Bytes BinaryToGZip(ByteView data);
Bytes StringToGZip(std::string_view text);
// Damaged data gives nothing.
std::optional<Bytes> GZipToBinary(ByteView packed);
std::optional<std::string> GZipToString(ByteView packed);

}  // namespace SystemUtils
}  // namespace Qv
