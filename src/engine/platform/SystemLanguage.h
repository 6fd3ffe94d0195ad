#pragma once

#include <string_view>

#include "base/Enum.h"

/// The languages a device can be set to. Saved preferences hold the names, and the locale table's headings are them.
ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
     Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
     Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);

/// The language asked for at launch; otherwise Korean on a Korean desktop and English on any other.
SystemLanguage DeviceLanguage();

/// The language by its own name, as a list of languages shows it to whoever reads that language, whichever language
/// the list is shown in. A language without one here goes by its member name.
std::string_view OwnName(SystemLanguage language);
