#pragma once

#include <map>

#include "base/JsonMapping.h"
#include "player/records/ServiceRecords.h"

namespace Server {

/// Mounts the packed bundles and makes sure that every sheet of the design tables can be read, so that the server
/// never answers from damaged tables. Throws, naming the file and the cause, when one cannot.
void MountContent();

/// content/server/NAME.json. Throws when it was not packed.
Json ReadDocument(std::string_view name);

/// The document as a record, read on first use. Use one record class for each document.
template <class T>
const T& Document(std::string_view name) {
  static const T record = [&] {
    T read;
    JsonMapping::FromJson(ReadDocument(name), read);
    return read;
  }();
  return record;
}

/// content/server/Settings.json.
struct Settings {
  int utcOffsetMinutes = 0;
  /// How long an account can be recovered after its deletion was asked for.
  int deletionDays = 0;
  int nicknameMinLength = 0;
  int nicknameMaxLength = 0;
  std::vector<std::string> forbiddenWords;
  /// By the language's name.
  std::map<std::string, Records<ServerData_NotificationList>> notices;
  void Describe(Fields& f);

  static const Settings& Get() { return Document<Settings>("Settings"); }
  bool HasForbiddenWord(std::string_view text) const;
};

}  // namespace Server
