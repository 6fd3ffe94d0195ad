#include "ui/hud/UIElement_CombatText.h"

#include <algorithm>
#include <array>

#include "engine/scene/Time.h"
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

/// Numbers that pop up on one spot in quick succession go down a staggered stair, so a flurry of hits stays readable:
/// the older ones have already begun to rise, so each new one starts a digit's height below the last and leans the
/// other way from it. A step is not shared while the number on it is still close by.
class CombatTextStair {
 public:
  static Vector2 Place(Vector3 worldPos) {
    const double now = Time::Now();
    // Room for a crowd's worth of hits, so that a fight does not allocate.
    if (_recent.capacity() == 0) _recent.reserve(kRoom);
    std::erase_if(_recent, [now](const Recent& r) { return now - r.time > kStairSeconds || now < r.time; });
    const auto isNear = [worldPos](const Recent& r) {
      return (r.position - worldPos).SqrMagnitude() < kNearMetres * kNearMetres;
    };
    // The first step that no number nearby still stands on; when all are taken, the step of the oldest of them, which
    // has risen furthest out of the way.
    std::array<bool, kSteps> taken{};
    int oldest = -1;
    for (const Recent& r : _recent) {
      if (!isNear(r)) continue;
      taken[r.step] = true;
      if (oldest < 0) oldest = r.step;
    }
    const auto free = std::ranges::find(taken, false);
    const int step = free != taken.end() ? static_cast<int>(free - taken.begin()) : oldest;
    _recent.push_back({worldPos, now, step});
    if (step == 0) return {};
    return {step % 2 == 1 ? kLean : -kLean, -step * kStepHeight};
  }

 private:
  struct Recent {
    Vector3 position;
    double time;
    int step;
  };
  /// About as long as a number rises; after that it has faded out of the way.
  static constexpr double kStairSeconds = 0.5;
  static constexpr size_t kRoom = 64;
  static constexpr float kNearMetres = 1.2f;
  static constexpr int kSteps = 3;
  static constexpr float kStepHeight = 72;
  static constexpr float kLean = 40;
  static inline std::vector<Recent> _recent;
};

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

  _root->GetComponent<RectTransform>()->SetAnchoredPosition(CombatTextStair::Place(vWorldPos));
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
