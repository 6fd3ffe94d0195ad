/*
 * Looks text up as a member's name first, then parses it as a number, which no member need have.
 */
#include "framework/core/util/NEnum.h"

#include "base/Text.h"

namespace Qv::NEnum {

std::optional<int> TryParse(const EnumInfo& type, std::string_view text, bool ignoreCase) {
  if (const auto value = type.Find(Strings::Trimmed(text), ignoreCase)) return value;
  return Strings::ParseInt(text);
}

}  // namespace Qv::NEnum
