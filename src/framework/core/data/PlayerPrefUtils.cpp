/*
 * Stores each preference as encrypted text and reads it back. The typed templates in the header
 * build on this text form and take an empty result as a sign to use their default.
 */
#include "framework/core/data/PlayerPrefUtils.h"

#include "engine/assets/Preferences.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv::PlayerPrefUtils {

void Detail::Store(std::string_view key, std::string_view text) {
  Preferences::SetString(key, CryptUtils::EncryptString(text));
}

void Detail::LogUnreadable(std::string_view key) {
  QvDebug::PrintLog(eMessageType::Error, Format("The preference {0} holds a value of another kind.", key));
}

void GetPref(std::string_view key, std::string& value) {
  value.clear();
  // The value was cleared first and is assigned only after decryption succeeds, so a DataError
  // leaves it empty.
  try {
    value = CryptUtils::DecryptString(Preferences::GetString(key));
  } catch (const DataError& failure) {
    QvDebug::PrintLog(eMessageType::Error, Format("The preference {0} cannot be read: {1}", key, failure.what()));
  }
}

}  // namespace Qv::PlayerPrefUtils
