/*
 * Keeps one copy of the settings for the whole process, filled by Set or by the first successful
 * Get. ToJsonText writes the same three fields that Get reads, so the names "folder", "localeKey"
 * and "sheets" must change in both together.
 */
#include "framework/core/tables/QvTableSettings.h"

#include "base/Json.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv {
namespace {

std::optional<QvTableSettings> current;

}  // namespace

const QvTableSettings& QvTableSettings::Get() {
  if (current) return *current;
  const auto document = ResourceUtils::LoadJsonFromResource(kAddress);
  if (!document) {
    // Not remembered: the bundle that holds the tables may still be mounted later.
    QvDebug::PrintLog(eMessageType::Error, "[TableMan] The list of sheets is missing; are the bundles mounted?");
    // Static, since callers receive a reference. It lists no sheets, so LoadUserTables stops
    // early.
    static const QvTableSettings none;
    return none;
  }
  QvTableSettings settings;
  settings._tableFileFolder = (*document)["folder"].AsString();
  settings._table_LocalstringKey = (*document)["localeKey"].AsString();
  for (const Json& entry : (*document)["sheets"].Items()) settings._userTableSettings.push_back(entry.AsString());
  // The reference points into the shared copy: Set changes what it shows, and Forget ends its
  // life.
  return current.emplace(std::move(settings));
}

void QvTableSettings::Set(QvTableSettings settings) { current = std::move(settings); }

void QvTableSettings::Forget() { current.reset(); }

std::string QvTableSettings::ToJsonText() const {
  const Json sheets = Json::Array({_userTableSettings.begin(), _userTableSettings.end()});
  return Json::Object({{"folder", _tableFileFolder}, {"localeKey", _table_LocalstringKey}, {"sheets", sheets}}).Dump();
}

}  // namespace Qv
