/*
 * Turns a skill's localized description into display text by filling its bracketed placeholders
 * with the numbers of one level. ParseDescriptionLocalstring finds each placeholder, Resolve looks
 * up what it points at in the level's values, and the formatting methods make text of the number.
 * A reference to a missing ability or parameter shows as zero.
 */
#include <cmath>
#include <optional>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

template <class T>
Ptr<T> ItemAt(const std::vector<Ptr<T>>& list, std::string_view number, int firstNumber) {
  // Text that is not a number becomes -1, which lies below either first number and so gives null.
  // Counting from 1, "2" gives index 1.
  const int64_t index = int64_t{Strings::ParseInt(number).value_or(-1)} - firstNumber;
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// What a placeholder stands for; nothing when it has too few parts.
std::optional<std::string> Resolve(std::string_view placeholder, const SkillValueData& values) {
  // Drops the brackets, so "[SV:1:2:V1:N0]" asks for abilValue of the first ability's second
  // parameter, in the format N0.
  const std::vector<std::string> parts = Strings::Split(placeholder.substr(1, placeholder.size() - 2), ':');
  if (placeholder.starts_with("[BT")) {
    if (parts.size() < 3) return std::nullopt;
    const Ptr<AbilTableData> ability = ItemAt(values.abils, parts[1], 0);
    return SkillTableData::GetLocalstringParamFormat(ability ? ability->buffEffect->duration : 0, parts[2]);
  }

  if (parts.size() < 5) return std::nullopt;
  const Ptr<AbilTableData> ability = ItemAt(values.abils, parts[1], 1);
  Ptr<AbilParamData> parameter;
  if (ability && parts[0] == "SV") parameter = ItemAt(ability->abilParam, parts[2], 1);
  if (ability && parts[0] == "BV") parameter = ItemAt(ability->buffEffect->abilParam, parts[2], 1);
  return SkillTableData::GetLocalstringParamValue(parameter, parts[3], parts[4]);
}

}  // namespace

std::string SkillTableData::ParseDescriptionLocalstring(int nLevel, bool bDetail) {
  const std::string written =
      Qv::QvLocaleTable::GetLocalstring(bDetail && !descDetailTid.empty() ? descDetailTid : descTid);
  const Ptr<SkillValueData> values = GetSkillValue(nLevel);

  // We search the text as written, so a malformed placeholder is passed over and stays for the translator to see.
  std::string text = written;
  for (const std::string_view start : {"[SV", "[BV", "[BT"}) {
    // Positions refer to `written` while replacements go into `text`, so they stay right however
    // long the inserted values are.
    for (size_t at = written.find(start); at != std::string::npos; at = written.find(start, at + 1)) {
      const std::string placeholder = GetLocalstringParameter(std::string_view(written).substr(at), start);
      // Empty means that no closing bracket follows, so no later placeholder of this kind can be
      // complete either.
      if (placeholder.empty()) break;
      if (const auto value = Resolve(placeholder, *values)) text = Strings::Replace(text, placeholder, *value);
    }
  }
  return text;
}

std::string SkillTableData::GetLocalstringParameter(std::string_view szText, std::string_view szStart) {
  const size_t begin = szText.find(szStart);
  // When szStart is not found, begin is npos, this search fails too and the answer is empty.
  const size_t end = szText.find(']', begin);
  return end == std::string_view::npos ? "" : std::string(szText.substr(begin, end - begin + 1));
}

std::string SkillTableData::GetLocalstringParamValue(const Ptr<AbilParamData>& pParam, std::string_view szValueKind,
                                                     std::string_view szFormat) {
  // Stays zero for a missing parameter or an unknown kind.
  float value = 0;
  if (pParam && szValueKind == "V1") value = pParam->abilValue;
  if (pParam && szValueKind == "V2") value = pParam->abilValue2;
  if (pParam && szValueKind == "T1") value = pParam->abilTime;
  if (pParam && szValueKind == "T2") value = pParam->abilTime2;
  return GetLocalstringParamFormat(value, szFormat);
}

std::string SkillTableData::GetLocalstringParamFormat(float fValue, std::string_view szFormat) {
  // The sign is dropped, so a value of -15 reads as 15 and the wording must say which way it goes.
  const float size = std::abs(fValue);
  return szFormat == "D" || szFormat == "N0" ? ToText(Math::ToInt(size), szFormat) : ToText(size, szFormat);
}
