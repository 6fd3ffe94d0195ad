#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

#include "engine/platform/LaunchOptions.h"

SystemLanguage DeviceLanguage() {
  std::string_view code = LaunchOptions::Get().language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && code.empty()) code = value;
  }
  return code.starts_with("ko") ? SystemLanguage::Korean : SystemLanguage::English;
}
