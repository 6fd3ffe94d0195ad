/*
 * Turns the text of an enumeration's declaration into a table of names and values, then looks
 * members up in either direction. The constructor fills the table from left to right and resolves
 * explicit values against the members already in it; lookups afterwards only read.
 */
#include "base/Enum.h"

#include <strings.h>

#include <stdexcept>

namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A shift is split and both sides evaluated, so "1 << 3" gives 8. Otherwise an earlier member's
// name is tried before a number; base 0 lets stoi read "0x10" as 16.
int Evaluate(std::string_view expression, const EnumInfo& earlier) {
  if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
    return Evaluate(Trim(expression.substr(0, shift)), earlier)
           << Evaluate(Trim(expression.substr(shift + 2)), earlier);
  }
  if (const std::optional<int> member = earlier.Find(expression, false)) return *member;

  size_t used = 0;
  const int value = std::stoi(std::string(expression), &used, 0);
  // stoi stops quietly at the first character it cannot use, so "4x" would pass as 4 without this
  // check.
  if (used != expression.size()) throw std::invalid_argument("enumeration value " + std::string(expression));
  return value;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view members) : _name(name) {
  int value = 0;
  while (!members.empty()) {
    const std::string_view member = members.substr(0, members.find(','));
    // The last member has no comma after it; the minimum keeps the cut inside the text.
    members.remove_prefix(std::min(members.size(), member.size() + 1));

    const size_t equals = member.find('=');
    if (equals != std::string_view::npos) value = Evaluate(Trim(member.substr(equals + 1)), *this);
    // Stored first, then advanced: "A, B = 4, C" gives 0, 4 and 5.
    _members.push_back({std::string(Trim(member.substr(0, equals))), value++});
  }
}

std::string_view EnumInfo::NameOf(int value) const {
  const auto index = static_cast<size_t>(value);
  // Where values equal positions this avoids the scan. A negative value becomes a huge index and
  // fails the bound; with "A = 1, B = 1", looking up 1 reaches B, sees A's equal value and leaves
  // the scan to find A.
  if (index < _members.size() && _members[index].value == value && (index == 0 || _members[index - 1].value < value)) {
    return _members[index].name;
  }
  for (const Member& member : _members) {
    if (member.value == value) return member.name;
  }
  return {};
}

// The exact pass runs first, so a name differing only in case cannot hide an exact match declared
// later.
std::optional<int> EnumInfo::Find(std::string_view name, bool ignoreCase) const {
  for (const Member& member : _members) {
    if (member.name == name) return member.value;
  }
  if (!ignoreCase) return std::nullopt;
  for (const Member& member : _members) {
    if (member.name.size() == name.size() && strncasecmp(member.name.data(), name.data(), name.size()) == 0) {
      return member.value;
    }
  }
  return std::nullopt;
}
