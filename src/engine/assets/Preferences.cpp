/*
 * Holds the preferences in memory as one JSON object, read from the save folder on first use.
 * Edits change that copy and raise `changed`; Save writes the whole object and lowers the flag,
 * and does nothing when it is down. Choosing another folder drops the copy together with unsaved
 * edits, so the next access reads from the new place.
 */
#include "engine/assets/Preferences.h"

#include <cstdlib>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace {

std::filesystem::path saveFolder;
std::optional<Json> values;
bool changed = false;

std::filesystem::path DefaultSaveFolder() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "nightwarden";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/nightwarden";
}

std::filesystem::path StoreFile() { return SaveFolder::Path() / "preferences.json"; }

Json& Values() {
  if (values) return *values;
  // When there is no text to read, the store starts empty without a warning. Text that does not
  // parse, or is no object, gets the warning but leaves `changed` alone, so the damaged file stays
  // on disk until an edit is saved.
  values = Json::TryParse(Files::ReadText(StoreFile()).value_or("{}"));
  if (!values || !values->IsObject()) {
    Log::Warning(StoreFile().string() + " is damaged; starting with default preferences");
    values = Json::Object();
  }
  return *values;
}

}  // namespace

std::filesystem::path SaveFolder::Path() {
  if (saveFolder.empty()) saveFolder = DefaultSaveFolder();
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(saveFolder, reportedByTheFirstWrite);
  return saveFolder;
}

void SaveFolder::Set(std::filesystem::path folder) {
  saveFolder = std::move(folder);
  values.reset();
  changed = false;
}

namespace Preferences {

bool Has(std::string_view key) { return Values().Contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Has(key) ? Values()[key].AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) { return Values()[key].AsInt(fallback); }

void SetString(std::string_view key, std::string_view value) {
  Values().Set(key, value);
  changed = true;
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Remove(std::string_view key) { changed |= Values().Remove(key); }

void RemoveAll() {
  // Replaces the copy without reading the file first.
  values = Json::Object();
  changed = true;
}

void Save() {
  if (!changed) return;
  Files::WriteText(StoreFile(), Values().Dump(2));
  changed = false;
}

}  // namespace Preferences
