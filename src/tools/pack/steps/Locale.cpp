// The many files of content/locale become one sheet. Those in content/locale/system also become the system texts,
// which ship with the program because the start-up speaks before it has downloaded anything.

#include "tools/pack/steps/Locale.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "tools/pack/Csv.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

/// One key with its text in each language, in the order of the settings.
struct Entry {
  std::string key;
  std::vector<std::string> texts;
  Where where;
  bool isSystemText = false;
};

const std::vector<Json::Member>& Languages(const Packer& packer) { return packer.Settings()["languages"].Members(); }

std::vector<Entry> ReadEntries(Packer& packer) {
  std::vector<std::string> headings = {"key"};
  for (const auto& language : Languages(packer)) headings.push_back(language.key);

  std::vector<Entry> entries;
  packer.ForEachSource("locale", ".csv", [&](const Source& source) {
    const std::vector<CsvRow> rows = ReadCsv(source);
    if (rows[0].cells != headings) {
      throw ContentError(source.At(rows[0].line), "the headings must be " + Strings::Join(",", headings));
    }
    for (const CsvRow& row : std::span(rows).subspan(1)) {
      Entry entry{row.cells[0], {}, source.At(row.line), source.address.starts_with("system/")};
      for (const std::string& cell : std::span(row.cells).subspan(1)) {
        entry.texts.push_back(Strings::Replace(cell, "\\n", "\n"));
      }
      entries.push_back(std::move(entry));
    }
  });
  return entries;
}

/// The format has no escapes, so a text that would not read back as written is refused.
std::string SystemTextLine(const Entry& entry, const std::string& text) {
  if (text.find_first_of("\\\"") != text.npos) {
    throw ContentError(entry.where, "a system text can hold neither a backslash nor a straight double quote");
  }
  return Format("{0};\"{1}\"\n", entry.key, Strings::Replace(text, "\n", "[n]"));
}

void PackLocale(Packer& packer) {
  const std::vector<Entry> entries = ReadEntries(packer);

  // The system texts number their languages from 1, and the sheet's column c holds language c - 1. The filler column
  // makes the two agree.
  std::vector<std::vector<std::string>> sheet = {{"Tid", ""}};
  for (const auto& language : Languages(packer)) sheet[0].push_back(language.value.AsString());
  for (const Entry& entry : entries) {
    auto& row = sheet.emplace_back(std::vector<std::string>{entry.key, ""});
    row.insert(row.end(), entry.texts.begin(), entry.texts.end());
    packer.DefineText(entry.key);
  }
  packer.AddSheet(kLocaleSheet, kLocaleSheet, sheet, {"locale"});

  for (size_t index = 0; index < Languages(packer).size(); ++index) {
    std::string file = "[Tid];[Text]\n";
    for (const Entry& entry : entries) {
      if (entry.isSystemText) packer.Try(entry.where, [&] { file += SystemTextLine(entry, entry.texts[index]); });
    }
    packer.Add(Format("Tables/SystemLocale/{0:D2}_{1}.txt", index + 1, Languages(packer)[index].value.AsString()),
               AsBytes(file), {"locale/system"});
  }
}

bool IsKeyCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool LooksLikeKey(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsKeyCharacter);
}

void CheckEntries(Packer& packer) {
  std::map<std::string, Where> firstUse;
  for (const Entry& entry : ReadEntries(packer)) {
    if (Strings::IsBlank(entry.key)) packer.Error(entry.where, "the key is empty");
    const auto [first, isNew] = firstUse.emplace(Strings::ToLower(entry.key), entry.where);
    if (!isNew) packer.Error(entry.where, Format("'{0}' is already defined at {1}", entry.key, first->second));

    for (size_t index = 0; index < entry.texts.size(); ++index) {
      if (entry.texts[index].empty()) {
        packer.Error(entry.where,
                     Format("'{0}' has no {1} text", entry.key, Languages(packer)[index].value.AsString()));
      }
      const auto pieces = Strings::Split(entry.texts[index], '|');
      for (size_t nested = 1; nested + 1 < pieces.size(); nested += 2) packer.RequireText(pieces[nested], entry.where);
    }
  }
}

/// Requires each key that stands between `opening` and a closing quote. One that goes on with '+' is only the start of
/// a key, and one on a comment line only an example.
void RequireKeysAfter(Packer& packer, const Source& source, std::string_view opening) {
  const std::string_view text = source.text;
  for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
    const size_t start = at + opening.size();
    const size_t end = text.find('"', start);
    if (end == text.npos) return;
    const std::string_view key = text.substr(start, end - start);
    const bool goesOn = Strings::Trimmed(text.substr(end + 1)).starts_with('+');
    const bool isComment = Strings::Trimmed(text.substr(text.rfind('\n', at) + 1)).starts_with("//");
    if (LooksLikeKey(key) && !goesOn && !isComment) packer.RequireText(key, source.AtOffset(start));
  }
}

void CheckLocale(Packer& packer) {
  CheckEntries(packer);
  for (const char* folder : {"templates", "scenes"}) {
    packer.ForEachSource(folder, ".xml", [&](const Source& source) {
      for (const char* opening : {"=\"@", "localKey=\""}) RequireKeysAfter(packer, source, opening);
    });
  }
  for (const char* extension : {".h", ".cpp"}) {
    packer.ForEachSource("../src", extension, [&](const Source& source) {
      for (const Json& function : packer.Settings()["textKeyFunctions"].Items()) {
        RequireKeysAfter(packer, source, function.AsString() + "(\"");
      }
    });
  }
}

const Step build("locale", Stage::Build, PackLocale);
const Step check("locale", Stage::Check, CheckLocale);

}  // namespace
}  // namespace Pack
