#include "ui/hud/UIElement_CombatText.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"

DEFINE_COMPONENT(UIElement_CombatText)
DEFINE_COMPONENT(UIFeature_ImageNumber)

namespace {

constexpr float CRITRAIL_IMAGE_POSY = 0;

/// Most significant first; all nines when there are more than `room`. An int's digits fit a string without allocating.
std::string DigitsThatFit(int value, int room) {
  std::string digits = std::to_string(std::max(value, 0));
  if (std::ssize(digits) > room) digits.assign(std::max(room, 0), '9');
  return digits;
}

}  // namespace

void UIElement_CombatText::Describe(Fields& f) {
  FIELDS(f, _root, _imageDest, _worldPosUI, _imageFont_Numbers);
  OPTIONAL_FIELDS(f, m_criticalImg, m_goldImage);
}

void UIElement_CombatText::Init(Vector3 vWorldPos, int nValue) {
  const int slots = std::ssize(_imageDest);
  const int icons = std::ssize(m_goldImage);
  for (int slot = 0; slot < slots; ++slot) ShowInSlot(slot, nullptr);

  const std::string digits = DigitsThatFit(nValue, slots - icons);
  const int length = std::ssize(digits);
  if (icons > 0 && length < std::ssize(std::to_string(nValue))) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error,
                          "#로그 [UIElement_CombatText] 획득한 골드의 자릿수의 갯수가 10 초과입니다.");
  }

  const int start = std::min((slots - length) / 2, slots - length - icons);
  if (m_criticalImg) {
    const float x = _imageDest.at(start)->Transform()->AnchoredPosition().x;
    m_criticalImg->Transform()->SetAnchoredPosition({x, CRITRAIL_IMAGE_POSY});
  }
  for (int i = 0; i < length; ++i) ShowInSlot(start + icons + i, _imageFont_Numbers.at(digits[i] - '0'));
  for (int i = 0; i < icons; ++i) ShowInSlot(start + icons - 1 - i, m_goldImage[i]->GetSprite());

  _worldPosUI->Init(vWorldPos, _root);
}

void UIElement_CombatText::ShowInSlot(int slot, Ptr<Sprite> sprite) {
  _imageDest.at(slot)->SetAlpha(sprite ? 1 : 0);
  _imageDest.at(slot)->SetSprite(std::move(sprite));
}

void UIFeature_ImageNumber::Describe(Fields& f) { FIELDS(f, _imageDest_Root, _imageDest, _imageFont_Numbers); }

void UIFeature_ImageNumber::SetNumber(int nValue) {
  const std::string digits = DigitsThatFit(nValue, std::ssize(_imageDest));
  for (size_t slot = 0; slot < _imageDest.size(); ++slot) {
    Qv::Utils::SafeActive(_imageDest_Root.at(slot), slot < digits.size());
    if (slot < digits.size()) _imageDest[slot]->SetSprite(_imageFont_Numbers.at(digits[slot] - '0'));
  }
}
