#include "server/core/Content.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/assets/Resources.h"

namespace Server {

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
  return std::ranges::any_of(forbiddenWords,
                             [&](const std::string& word) { return Strings::ContainsIgnoreCase(text, word); });
}

}  // namespace Server
