#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace Qv {

/// Every display text by key and language. Keys ignore letter case, and a missing key is shown as it is.
class QvLocaleTable {
 public:
  /// Marks a key inside a text: "Buy |Item_Gold|".
  static constexpr char LOCALTABLE_SUBLOCALKEY = '|';

  static inline Event<> onLocaleTableLoadComplete;
  static inline Event<> onLanguageChanged;

  /// Loads the locale sheets from the table registry, once. Their texts win over those added before.
  static void Initialize();
  static bool Initialized();
  /// Forgets every text and language, as a program starts, so that the next `Initialize` reads the tables again.
  static void Forget();
  /// Adds a language from the system texts, which are needed before any sheet is there.
  static void AddExtraLocales(SystemLanguage eLang, const std::map<std::string, std::string>& vKeyText);

  static SystemLanguage CurrentLanguage();
  /// A language that is not loaded selects the default one. With `bRefreshAll`, raises `onLanguageChanged`.
  static void ChangeLanguage(SystemLanguage eLang, bool bRefreshAll);
  /// Whether its texts are loaded.
  static bool IsLanguageAvailable(SystemLanguage eLang);
  /// The loaded languages, in the order they came.
  static std::vector<SystemLanguage> EnableLanguageList();
  /// Whether the framework supports the language at all.
  static bool EnableLanguage(SystemLanguage eLanguage);

  /// The text in the current language with its nested keys resolved. A colour tag around the whole key is kept around
  /// the text. `bReplaceJosa` also settles Korean particles such as "(을)를".
  static std::string GetLocalstring(std::string_view szKey, bool bReplaceJosa = false);
  /// The text in a given language, exactly as written.
  static std::string GetLocalstring(SystemLanguage eLang, std::string_view szKey);

  /// Every key that has texts, in the order they were loaded.
  static const std::vector<std::string>& Keys();

  /// The font family that the project settings give the current language; empty for the game's own.
  static std::string GetCurrentLanguageFont();

  /// Throws DataError for a name that is no language.
  static SystemLanguage StringToSystemLanguage(std::string_view szLanguage);
  static std::string GetContryCodeAlpha3(SystemLanguage eCurrentLanguage);
};

}  // namespace Qv
