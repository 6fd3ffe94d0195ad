/*
 * Shows how far a piece of equipment has been raised, as a row of marks, with the text of its
 * effect. Init resets the marks, lights those reached, chooses the step to describe and fills the
 * step's numbers into the localised text. It then starts one routine that decides on scrolling
 * and, for a preview of the next step, another that blinks that step's mark. The parser reads
 * _showLimitDescStep, so Init has to set it before parsing.
 */
#include "ui/widgets/character/UIElement_DescEquipLimit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

/// A longer text scrolls.
constexpr float kScrollHeight = 130;
constexpr float kScrollCheckDelay = 0.1f;
constexpr int kAbilityPasses = 3;

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// Percent formats may put a blank before the sign, so "15 %" becomes "15%". The colour tag has no
// blanks and comes through whole.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// The colour marks values that change from step to step; fixed ones stay plain.
std::string Highlighted(bool grows, const std::string& format, float value) {
  const std::string number = Format(format, value);
  return grows ? Format("<color=#F1B700>{0}</color>", number) : number;
}

/// The 1-based ability number of a placeholder such as "[AV:2]"; -1 without one.
int AbilityIndexOf(const std::string& placeholder) {
  const size_t colon = placeholder.find(':');
  if (colon == std::string::npos) return -1;
  int number = 0;
  bool any = false;
  for (size_t i = colon + 1; i < placeholder.size() && std::isdigit(static_cast<unsigned char>(placeholder[i])); ++i) {
    number = number * 10 + (placeholder[i] - '0');
    any = true;
  }
  // "[AV:12]" gives 11, the index into the list. "[AV:0]" gives -1 like a placeholder without a
  // number, and callers reject both.
  return any ? number - 1 : -1;
}

}  // namespace

DEFINE_COMPONENT(UIElement_DescEquipLimit)

void UIElement_DescEquipLimit::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipLimitText);
  OPTIONAL_FIELDS(f, _stepRoot, _stepImg, _scrollRect, _maxAlpha, _minAlpha, _tweenTime);
}

void UIElement_DescEquipLimit::StopBlink() {
  if (_tweenCoroutine) _tweenCoroutine.Stop();
  _tweenCoroutine = {};
}

// Blinking stops first, since it may have left a mark half faded; full alpha is then restored
// before the marks are hidden.
void UIElement_DescEquipLimit::Refresh() {
  StopBlink();
  for (const Ref<Image> mark : _stepImg) {
    Color colour = mark->GetColor();
    colour.a = 1;
    mark->SetColor(colour);
    SafeActive(mark->Object(), false);
  }
  SafeActive(_stepRoot, true);
}

void UIElement_DescEquipLimit::Init(const Ptr<ServerData_Item_Equip>& pEquip, bool bisNextLimit) {
  Refresh();
  // Without a piece the marks stay hidden and the text is left as it was.
  if (!pEquip) return;
  const int limit = pEquip->limit;
  // The template may have fewer marks than the limit, so both bounds are tested. A limit of 3
  // lights marks 0, 1 and 2.
  for (int i = 0; i < std::ssize(_stepImg) && i < limit; ++i) SafeActive(_stepImg[i]->Object(), true);

  Ref<Image> blinking;
  _showLimitDescStep = limit;
  // For a limit of 2 below the top step, marks 0 and 1 stay lit, mark 2 blinks and the text
  // describes step 3.
  if (bisNextLimit && limit < kTopStep) {
    if (limit >= 0 && limit < std::ssize(_stepImg)) {
      blinking = _stepImg[limit];
      SafeActive(blinking->Object(), true);
    }
    _showLimitDescStep = limit + 1;
  } else if (bisNextLimit) {
    // At the top there is no next step to preview, so the whole row is hidden.
    SafeActive(_stepRoot, false);
  }

  std::string text;
  // For whole numbers this is the same test as limit >= kTopStep, so the text matches the hidden
  // row above.
  if (bisNextLimit && limit > kTopStep - 1) {
    text = Localised("Item_Equipment_Limit_Max");
  } else {
    const auto row =
        GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, pEquip->tId, false).As<GameItemData_Equipment>();
    // The entry for step 1 serves for all steps; the parser derives the shown step's values from
    // it and _showLimitDescStep. If the item or the entry is missing, the text stays empty and its
    // area is hidden below.
    const auto step = row ? GameTable_Limit::Instance()->GetEquipStepLimitListData(row->equipLimit, 1) : nullptr;
    if (step) text = ParseEquipLimitDesc(Localised(step->localDesc), step);
  }

  // The text starts at the top of its scroll area, which scrolls only when the text is longer than it.
  if (_scrollRect) _scrollRect->SetVerticalPosition(1);
  SafeEnable(_scrollRect, false);
  _equipLimitText->SetText(text);
  // Steps that do nothing of their own leave no text, and an empty area would only make the panel look unfinished.
  SafeActive(_scrollRect ? _scrollRect->Object() : _equipLimitText->Object(), !text.empty());
  StartRoutine(EnableScrollWhenLong());
  if (blinking) _tweenCoroutine = StartRoutine(Blink(blinking));
}

Routine UIElement_DescEquipLimit::EnableScrollWhenLong() {
  // The height of a new text is known only after layout, so it is measured after a short wait and
  // a forced layout update.
  co_await Seconds(kScrollCheckDelay);
  _equipLimitText->Transform()->UpdateLayout();
  SafeEnable(_scrollRect, _equipLimitText->PreferredHeight() > kScrollHeight);
}

Routine UIElement_DescEquipLimit::Blink(Ref<Image> mark) {
  bool fadingOut = true;
  float t = 0;
  // The loop has no end of its own; StopBlink ends it.
  while (true) {
    co_await EndOfFrame();
    // The cap keeps a long stall from adding more than one second to the fade.
    t += std::min(Time::Delta(), 1.f);
    const float progress = std::clamp(t / _tweenTime, 0.f, 1.f);
    const float from = static_cast<float>(fadingOut ? _maxAlpha : _minAlpha);
    const float to = static_cast<float>(fadingOut ? _minAlpha : _maxAlpha);
    Color colour = mark->GetColor();
    // The settings run from 0 to 255 and the colour from 0 to 1. Halfway from 255 down to 55, this
    // gives 155 / 255, about 0.61.
    colour.a = (from + (to - from) * progress) / 255;
    mark->SetColor(colour);
    const int alpha = static_cast<int>(colour.a * 255);
    // On reaching either end the direction turns and the time starts again from zero.
    if (alpha <= _minAlpha) {
      fadingOut = false;
      t = 0;
    } else if (alpha >= _maxAlpha) {
      fadingOut = true;
      t = 0;
    }
  }
}

std::optional<std::string> UIElement_DescEquipLimit::GetLocalstringParameter(const std::string& szText,
                                                                             std::string_view szTag) {
  // The tag comes without its closing bracket, so "[AV" finds "[AV:1]" in "Attack +[AV:1]" and the
  // whole placeholder is returned. Only the first match counts, and one that is never closed gives
  // nothing.
  const size_t start = szText.find(szTag);
  if (start == std::string::npos) return std::nullopt;
  const size_t end = szText.find(']', start);
  if (end == std::string::npos) return std::nullopt;
  return szText.substr(start, end - start + 1);
}

std::string UIElement_DescEquipLimit::ParseEquipLimitDesc(std::string szDesc,
                                                          const Ptr<EquipLimitListData>& pData) const {
  if (szDesc.empty() || !pData) return {};
  using Limit = GameTable_Limit;
  const int s = _showLimitDescStep;
  if (const auto& condition = pData->condition) {
    if (const auto placeholder = GetLocalstringParameter(szDesc, "[CV")) {
      // A whole number takes precedence, and the fraction is used only when that is zero. If
      // neither is set, the placeholder stays in the text.
      if (condition->IntValue != 0) {
        szDesc = ReplaceAll(szDesc, *placeholder,
                            Format("{0}", Limit::GetEquipLimitCondition_IntValue(pData, condition, s)));
      } else if (condition->floatValue > 0) {
        const float value = Limit::GetEquipLimitCondition_FloatValue(pData, condition, s);
        szDesc = ReplaceAll(szDesc, *placeholder,
                            WithoutBlanks(Highlighted(pData->conditionValueIncrement != 0, "{0:P0}", value)));
      }
    }
    if (const auto placeholder = GetLocalstringParameter(szDesc, "[CT"); placeholder && condition->cooltime > 0) {
      const float value = Limit::GetEquipLimitCondtion_CoolTime(pData, condition, s);
      szDesc = ReplaceAll(szDesc, *placeholder, Highlighted(pData->conditionCoolTimeIncrement != 0, "{0:F0}", value));
    }
  }
  const auto& abilities = pData->abilityList;
  const auto& increments = pData->equipAbilityIncrementList;
  // The list of increments may be shorter than that of abilities; a missing entry gives a default
  // one instead of reading past the end.
  const auto increment = [&](int n) { return n < std::ssize(increments) ? increments[n] : EquipAbilityParemeter{}; };
  // A pass handles the first "[AV" and the first "[AB" still in the text. A text with "[AV:1]" and
  // "[AV:2]" therefore needs two passes, and three different ones need all three.
  for (int pass = 0; pass < kAbilityPasses; ++pass) {
    if (const auto placeholder = GetLocalstringParameter(szDesc, "[AV")) {
      const int n = AbilityIndexOf(*placeholder);
      if (n >= 0 && n < std::ssize(abilities) && abilities[n] && abilities[n]->value != 0) {
        const float value = Limit::GetEquipLimitAbility_Value(pData, abilities[n], s, n);
        const bool grows = increment(n).ValueIncrement != 0;
        // A growing value with a negative base loses its sign, so -0.15 is shown as 15%, while a
        // fixed -0.15 is shown as -15%.
        const float shown = grows && abilities[n]->value < 0 ? std::fabs(value) : value;
        szDesc = ReplaceAll(szDesc, *placeholder, WithoutBlanks(Highlighted(grows, "{0:P0}", shown)));
      }
    }
    if (const auto placeholder = GetLocalstringParameter(szDesc, "[AB")) {
      const int n = AbilityIndexOf(*placeholder);
      // The number comes from the text and the abilities from a table, so the index is checked
      // before use. Without a buff time the placeholder stays.
      if (n >= 0 && n < std::ssize(abilities) && abilities[n] && abilities[n]->buffTime > 0) {
        const float value = Limit::GetEquipLimitAbility_BuffTime(pData, abilities[n], s, n);
        szDesc = ReplaceAll(szDesc, *placeholder, Highlighted(increment(n).BuffTimeIncrement != 0, "{0:F0}", value));
      }
    }
  }
  return szDesc;
}
