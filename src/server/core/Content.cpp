/*
 * Loads the server's content and checks it up front, so that a missing or damaged sheet stops
 * MountContent with an error naming it instead of surfacing during play. It also reads the
 * server's JSON documents and answers questions about its settings.
 */
#include "server/core/Content.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "framework/core/tables/QvTableManager.h"
#include "framework/core/tables/QvTableSettings.h"

namespace Server {

void MountContent() {
  Resources::MountPackedBundles();
  const std::string bundles = (Resources::DataFolder() / "bundles").string();
  // Absent and unreadable are told apart, so the message names either the folder to fill or the
  // bundle to replace. Both checks precede Get, which needs the list.
  if (!Resources::Exists(Qv::QvTableSettings::kAddress))
    throw std::runtime_error(Format("{0}: no bundle holds the list of sheets", bundles));
  if (!Resources::Read(Qv::QvTableSettings::kAddress))
    throw std::runtime_error(
        Format("{0}: the list of sheets is damaged", Resources::Origin(Qv::QvTableSettings::kAddress)));
  const Qv::QvTableSettings& settings = Qv::QvTableSettings::Get();
  for (const std::string& entry : settings._userTableSettings) {
    std::string key;
    std::string name;
    Qv::UserTableSetting::ParseKeyAndName(entry, key, name);
    // As the table manager finds it.
    const std::string address =
        std::filesystem::path(settings._tableFileFolder + "/" + name).replace_extension().generic_string();
    // The address has no extension: folder `Tables` and name `Stage.csv` give `Tables/Stage`.
    if (!Resources::Exists(address))
      throw std::runtime_error(Format("{0}: no bundle holds the sheet {1}", bundles, name));
    const std::optional<Bytes> sheet = Resources::Read(address);
    // A sheet of zero bytes counts as damaged too.
    if (!sheet || sheet->empty())
      throw std::runtime_error(Format("{0}: the sheet {1} is damaged", Resources::Origin(address), name));
  }
}

// The name `settings` is looked up as `Server/settings` with the extension `.json`. A missing
// document throws here, and malformed text throws from the parser.
Json ReadDocument(std::string_view name) {
  const std::string address = "Server/" + std::string(name);
  const std::optional<std::string> text = Resources::ReadText(address, ".json");
  if (!text) throw std::runtime_error("there is no " + address + " in " + Resources::DataFolder().string());
  return Json::Parse(*text);
}

void Settings::Describe(Fields& f) {
  FIELDS(f, utcOffsetMinutes, deletionDays, nicknameMinLength, nicknameMaxLength, forbiddenWords, notices);
}

bool Settings::HasForbiddenWord(std::string_view text) const {
  // Matches inside longer words as well: `bad` forbids `Badger`. An empty list forbids nothing.
  return std::ranges::any_of(forbiddenWords,
                             [&](const std::string& word) { return Strings::ContainsIgnoreCase(text, word); });
}

}  // namespace Server
