/*
 * Chooses between Korean and English from the launch options and the environment, and looks up how
 * a language names itself.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <utility>

#include "engine/platform/LaunchOptions.h"

SystemLanguage DeviceLanguage() {
  std::string_view code = LaunchOptions::Get().language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first value that isn't empty wins, and the launch option comes before them all. With
    // LC_ALL empty and LANG set to ko_KR.UTF-8, the result is Korean.
    if (const char* value = std::getenv(variable); value && code.empty()) code = value;
  }
  return code.starts_with("ko") ? SystemLanguage::Korean : SystemLanguage::English;
}

std::string_view OwnName(SystemLanguage language) {
  static constexpr std::pair<SystemLanguage, std::string_view> kOwnNames[] = {
      {SystemLanguage::Korean, "한국어"},
      {SystemLanguage::English, "English"},
      {SystemLanguage::Japanese, "日本語"},
      {SystemLanguage::ChineseSimplified, "简体中文"},
      {SystemLanguage::ChineseTraditional, "繁體中文"},
      {SystemLanguage::German, "Deutsch"},
      {SystemLanguage::French, "Français"},
      {SystemLanguage::Spanish, "Español"},
  };
  for (const auto& [member, name] : kOwnNames)
    if (member == language) return name;
  return Enums::Name(language);
}
