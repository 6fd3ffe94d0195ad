/*
 * Holds all localized texts in memory and resolves keys into the current language. Initialize
 * reads the text rows first, then the language columns, and the arrival of the main language sets
 * the default and, if none is current, the current language. AddExtraLocales can append a further
 * language later. Lookups go through Resolve, which strips a colour tag, picks the text by the
 * language's index and expands nested keys recursively. The state sits in one file-wide container,
 * which these functions use without a lock.
 */
#include "framework/core/locale/QvLocaleTable.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvTableManager.h"
#include "framework/core/tables/QvTableSettings.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/widgets/KoreanJosa.h"

namespace Qv {
namespace {

/// One key's texts, each at its language's index.
struct LocalstringContainer {
  // Index 0 is the sheet's column 1, because column 0 holds the key.
  std::vector<std::string> _locales;
};

struct LoadedLanguage {
  SystemLanguage language = SystemLanguage::Unknown;
  // Position in each key's _locales, not in the list of enabled languages.
  size_t index = 0;
};

// Everything that Forget drops. The event subscribers are kept elsewhere and survive it.
struct LocalHelperContainer {
  bool _initialized = false;
  LoadedLanguage _curLanguage;
  LoadedLanguage _defaultLanguage;
  std::vector<LoadedLanguage> _enableLanguage;
  QvTableKeyFastHash<LocalstringContainer> _localContainer;
} _container;

std::optional<LoadedLanguage> FindLanguage(SystemLanguage language) {
  for (const LoadedLanguage& loaded : _container._enableLanguage) {
    if (loaded.language == language) return loaded;
  }
  return std::nullopt;
}

/// Adopts the build's main language as the default when it arrives; true when this call did so.
bool RefreshDefaultLanguage(LoadedLanguage loaded) {
  // Other languages pass through without effect, so until the main language arrives the default
  // stays Unknown.
  if (loaded.language != GameHooks::Get().GetMainLanguage()) return false;
  const bool adopted = _container._defaultLanguage.language == SystemLanguage::Unknown;
  if (adopted) {
    QvDebug::PrintLog(eMessageType::Warning, Format("[QvLocaleTable] Change default language to {0}", loaded.language));
    _container._defaultLanguage = loaded;
  }
  // A language that is already current is left alone. Otherwise this call also raises the language
  // event, so the texts must be in place before it.
  if (QvLocaleTable::CurrentLanguage() == SystemLanguage::Unknown) {
    QvLocaleTable::ChangeLanguage(_container._defaultLanguage.language, true);
  }
  return adopted;
}

void LoadTexts(const QvTable& sheet) {
  for (int row = 0; row < sheet.RowsCount(); ++row) {
    const std::string key = sheet.Cell(row, 0);
    // Rows without a key are skipped, so they can serve as spacing in the sheet.
    if (key.empty()) continue;
    const auto texts = New<LocalstringContainer>();
    for (int column = 1; column < sheet.ColumnsCount(); ++column) texts->_locales.push_back(sheet.Cell(row, column));
    _container._localContainer.Add(key, texts, true);
  }
}

void LoadLanguages(const QvTable& sheet) {
  for (const SystemLanguage language : NEnum::ToList<SystemLanguage>()) {
    int column = 0;
    if (language == SystemLanguage::Unknown || FindLanguage(language)) continue;
    // The header cell has to match the language's name. A match in column 3 gives index 2, the
    // slot where LoadTexts put that column; column 0 is refused because it would give no valid
    // index.
    if (!sheet.ColumnKeyToIndex(ToText(language), column) || column == 0) continue;
    const LoadedLanguage loaded{language, static_cast<size_t>(column - 1)};
    _container._enableLanguage.push_back(loaded);
    RefreshDefaultLanguage(loaded);
  }
}

/// A key between "<color=...>" and "</color>", when that one tag spans the whole text.
struct ColoredKey {
  static constexpr std::string_view kClosingTag = "</color>";
  // Both views point into the text given to the constructor, which has to outlive this object.
  std::string_view openingTag;
  std::string_view key;

  explicit ColoredKey(std::string_view text) : key(text) {
    if (!text.starts_with("<color=") || !text.ends_with(kClosingTag)) return;
    const size_t start = text.find('>') + 1;
    // The first bracket after the opening tag must be the one that starts the final closing tag.
    // In "<color=red>Hi</color>" the key starts at 11 and the next bracket is at 13, which is 21 -
    // 8, so "Hi" is the key. With a second tag inside, the whole text stays the key.
    if (text.find_first_of("<>", start) != text.size() - kClosingTag.size()) return;
    openingTag = text.substr(0, start);
    key = text.substr(start, text.size() - kClosingTag.size() - start);
  }

  std::string Wrap(std::string text) const {
    return openingTag.empty() ? text : text.insert(0, openingTag).append(kClosingTag);
  }
};

/// The keys being resolved, innermost first. A key met again inside its own text is shown by name.
struct Nesting {
  const LocalstringContainer* texts;
  // Points into the caller's stack frame, so the chain is valid only while the recursion runs.
  const Nesting* outer;

  bool Includes(const LocalstringContainer* other) const { return texts == other || (outer && outer->Includes(other)); }
};

std::string Resolve(std::string_view keyOrColoredKey, const Nesting* outer);

// Replaces each key enclosed in a pair of bars by its resolved text and copies what lies between
// the pairs. "Buy ", bar, "item", bar, " now" becomes "Buy ", the text of "item", and " now".
std::string ResolveNestedKeys(std::string_view text, const Nesting& nesting) {
  constexpr char kBar = QvLocaleTable::LOCALTABLE_SUBLOCALKEY;
  std::string resolved;
  while (true) {
    const size_t open = text.find(kBar);
    const size_t close = open == text.npos ? open : text.find(kBar, open + 1);
    // A bar without a partner, or two bars side by side, ends the scan: the rest is copied as it
    // stands, including any pairs further on.
    if (close == text.npos || close == open + 1) return resolved.append(text);
    resolved.append(text.substr(0, open)).append(Resolve(text.substr(open + 1, close - open - 1), &nesting));
    text.remove_prefix(close + 1);
  }
}

std::string Resolve(std::string_view keyOrColoredKey, const Nesting* outer) {
  const ColoredKey colored(keyOrColoredKey);
  const auto [language, index] = _container._curLanguage;
  const auto texts = language == SystemLanguage::Unknown ? nullptr : _container._localContainer.Retrieve(colored.key);
  // An unknown key, a missing current language and a key inside its own text all give the bare
  // key, without its colour tag. The last case also stops keys that refer to each other from
  // recursing forever.
  if (!texts || (outer && outer->Includes(texts.Get()))) return std::string(colored.key);
  // A row too short for this language falls back to the key, so the index never reaches past the
  // end.
  const std::string_view text = index < texts->_locales.size() ? texts->_locales[index] : colored.key;
  // The tag goes on after nested keys are resolved, and so surrounds the complete text.
  return colored.Wrap(ResolveNestedKeys(text, {texts.Get(), outer}));
}

}  // namespace

void QvLocaleTable::Initialize() {
  if (_container._initialized) return;
  const std::string& key = QvTableSettings::Get()._table_LocalstringKey;
  if (const auto group = key.empty() ? nullptr : QvTableManager::Instance()->FindUserTableAll(key)) {
    // Texts first: adopting a language makes the listeners redraw.
    for (const auto& sheet : *group) LoadTexts(*sheet);
    // Only the first sheet's header defines the languages, so the other sheets in the group must
    // have their columns in the same order.
    LoadLanguages(*group->GetTable(0));
  }
  // Set even when no table was found, so a later Initialize does nothing until Forget has run.
  _container._initialized = true;
  Utils::SafeInvoke(onLocaleTableLoadComplete);
}

bool QvLocaleTable::Initialized() { return _container._initialized; }

void QvLocaleTable::Forget() { _container = {}; }

void QvLocaleTable::AddExtraLocales(SystemLanguage eLang, const std::map<std::string, std::string>& vKeyText) {
  // A language that is already loaded keeps its texts; the new ones are ignored.
  if (FindLanguage(eLang)) return;
  LoadedLanguage added{eLang, 1};
  // Takes the slot after the highest one in use: with indices 0 to 2 loaded, the new language gets
  // 3. It never gets 0, which supplies the placeholders below.
  for (const LoadedLanguage& loaded : _container._enableLanguage) added.index = std::max(added.index, loaded.index + 1);
  _container._enableLanguage.push_back(added);

  auto& allTexts = _container._localContainer;
  for (const auto& [key, texts] : allTexts) {
    const std::string placeholder = texts->_locales.empty() ? key : texts->_locales[0];
    // Rows too short for the new slot are padded with their first text, so a key that has no
    // translation in the added language shows that text instead of nothing.
    texts->_locales.resize(added.index + 1, placeholder);
  }
  for (const auto& [key, text] : vKeyText) {
    if (!allTexts.ContainsKey(key)) allTexts.Add(key, New<LocalstringContainer>());
    auto& locales = allTexts.Retrieve(key)->_locales;
    // For a key that exists only here, the slots of the other languages are filled with the key
    // itself.
    locales.resize(added.index + 1, key);
    locales[added.index] = text;
  }
  // Listeners are told only when the default was just adopted; otherwise the added language shows
  // once somebody changes to it.
  if (RefreshDefaultLanguage(added)) Utils::SafeInvoke(onLanguageChanged);
}

SystemLanguage QvLocaleTable::CurrentLanguage() { return _container._curLanguage.language; }

void QvLocaleTable::ChangeLanguage(SystemLanguage eLang, bool bRefreshAll) {
  const auto loaded = FindLanguage(eLang);
  // A language that is not loaded gives the default. If that is still Unknown, lookups return
  // their keys.
  _container._curLanguage = loaded.value_or(_container._defaultLanguage);
  QvDebug::PrintLog(eMessageType::Warning, Format(loaded ? "[QvLocaleTable] Change current language to {0}"
                                                         : "[QvLocaleTable] Change current language to default. ({0})",
                                                  CurrentLanguage()));
  // Without the refresh, new lookups use the new language while listeners keep the text they
  // already show.
  if (bRefreshAll) Utils::SafeInvoke(onLanguageChanged);
}

bool QvLocaleTable::IsLanguageAvailable(SystemLanguage eLang) { return FindLanguage(eLang).has_value(); }

std::vector<SystemLanguage> QvLocaleTable::EnableLanguageList() {
  std::vector<SystemLanguage> languages;
  for (const LoadedLanguage& loaded : _container._enableLanguage) languages.push_back(loaded.language);
  return languages;
}

bool QvLocaleTable::EnableLanguage(SystemLanguage eLanguage) {
  using enum SystemLanguage;
  // A fixed list, independent of the loaded table; IsLanguageAvailable answers for what is loaded.
  constexpr std::array kSupported = {Chinese, English, Japanese, Korean, ChineseSimplified, ChineseTraditional};
  return std::find(kSupported.begin(), kSupported.end(), eLanguage) != kSupported.end();
}

std::string QvLocaleTable::GetLocalstring(std::string_view szKey, bool bReplaceJosa) {
  std::string text = Resolve(szKey, nullptr);
  // Korean particles change with the word before them, so they are replaced only after nested keys
  // have been filled in.
  return bReplaceJosa && CurrentLanguage() == SystemLanguage::Korean ? UIUtils::KoreanJosa::Replace(text) : text;
}

std::string QvLocaleTable::GetLocalstring(SystemLanguage eLang, std::string_view szKey) {
  const auto loaded = FindLanguage(eLang);
  const auto texts = _container._localContainer.Retrieve(szKey);
  // Returns the stored text as it is: bars, colour-tagged keys and Korean particles are not
  // processed here.
  return loaded && texts && loaded->index < texts->_locales.size() ? texts->_locales[loaded->index]
                                                                   : std::string(szKey);
}

const std::vector<std::string>& QvLocaleTable::Keys() { return _container._localContainer.Keys(); }

std::string QvLocaleTable::GetCurrentLanguageFont() {
  const Ref<GEnv> settings = GEnv::Get();
  if (!settings) return {};
  for (const QvFont& registered : settings->_ui_RegistedFont) {
    // The first entry registered for the language wins; a language with no entry gets the default
    // font.
    if (registered.language == CurrentLanguage()) return registered.font;
  }
  return settings->_ui_DefaultFont;
}

SystemLanguage QvLocaleTable::StringToSystemLanguage(std::string_view szLanguage) {
  const auto language = NEnum::TryParse<SystemLanguage>(szLanguage, false);
  // Unlike a missing key, an unknown language name is an error that the caller has to handle.
  if (!language) throw DataError(Format("'{0}' is not a language.", szLanguage));
  return *language;
}

std::string QvLocaleTable::GetContryCodeAlpha3(SystemLanguage eCurrentLanguage) {
  switch (eCurrentLanguage) {
    case SystemLanguage::Korean: return "kor";
    case SystemLanguage::Japanese: return "jpn";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    // The three Chinese variants share one code, and every language not named here, Unknown
    // included, gives "eng".
    case SystemLanguage::ChineseTraditional: return "chn";
    default: return "eng";
  }
}

}  // namespace Qv
