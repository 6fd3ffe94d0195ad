#include "ui/hud/UIElement_CombatText.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"

DEFINE_COMPONENT(UIElement_CombatText)
DEFINE_COMPONENT(UIFeature_ImageNumber)

namespace {

constexpr float CRITRAIL_IMAGE_POSY = 0;
/// Room on either side of a number that the next one keeps free, in the number's units.
constexpr float kSideGap = 12;

/// Most significant first; all nines when there are more than `room`. An int's digits fit a string without allocating.
std::string DigitsThatFit(int value, int room) {
  std::string digits = std::to_string(std::max(value, 0));
  if (std::ssize(digits) > room) digits.assign(std::max(room, 0), '9');
  return digits;
}

/// Numbers that pop up close together on the screen in quick succession go down a staggered stair, so a flurry of hits
/// stays readable: the older ones have already begun to rise, so each new one starts a digit's height below the last
/// and leans the other way from it. Nearness is what the player sees, so it is measured between the numbers' boxes on
/// the screen: enemies a few metres apart far down the street stand as close there as two side by side near the camera.
class CombatTextStair {
 public:
  /// `box` is where the number would stand on its first step, in screen pixels, and `pixelsPerUnit` the scale of the
  /// offset that comes back, in the units of the number's own anchored position.
  static Vector2 Place(Rect box, float pixelsPerUnit) {
    const double now = Time::Now();
    // Room for a crowd's worth of hits, so that a fight does not allocate.
    if (_recent.capacity() == 0) _recent.reserve(kRoom);
    std::erase_if(_recent, [now](const Recent& r) { return now - r.time > kStairSeconds || now < r.time; });

    // The first step on which the number covers none that still stand; when every step is covered, the one whose
    // latest number in the way is the oldest, since that has risen furthest out of it.
    int step = 0;
    double bestBlocker = std::numeric_limits<double>::infinity();
    for (int candidate = 0; candidate < kSteps; ++candidate) {
      const Rect placed = Moved(box, Offset(candidate) * pixelsPerUnit);
      std::optional<double> latest;
      for (const Recent& r : _recent) {
        if (r.box.Overlaps(placed)) latest = r.time;
      }
      if (!latest) {
        step = candidate;
        break;
      }
      if (*latest < bestBlocker) {
        bestBlocker = *latest;
        step = candidate;
      }
    }
    _recent.push_back({Moved(box, Offset(step) * pixelsPerUnit), now});
    return Offset(step);
  }

 private:
  struct Recent {
    Rect box;
    double time;
  };

  static Vector2 Offset(int step) {
    if (step == 0) return {};
    return {step % 2 == 1 ? kLean : -kLean, -step * kStepHeight};
  }
  static Rect Moved(Rect box, Vector2 by) { return {box.x + by.x, box.y + by.y, box.width, box.height}; }

  /// About as long as a number rises; after that it has faded out of the way.
  static constexpr double kStairSeconds = 0.5;
  static constexpr size_t kRoom = 64;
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

  _worldPosUI->Init(vWorldPos, _root);
  const auto [box, pixelsPerUnit] = ScreenBox(start, start + icons + length);
  _root->GetComponent<RectTransform>()->SetAnchoredPosition(CombatTextStair::Place(box, pixelsPerUnit));
}

std::pair<Rect, float> UIElement_CombatText::ScreenBox(int firstSlot, int endSlot) const {
  // The root's own scale pops the number in; what it stands in is the size that it settles at.
  const Ref<SceneObject> holder = _root->Parent();
  const float pixelsPerUnit = holder ? holder->WorldScale().x : 1;
  const Vector2 anchor = _worldPosUI->Object()->Position().XY();
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest(), height = 0;
  for (int slot = firstSlot; slot < endSlot; ++slot) {
    const Ref<RectTransform> rect = _imageDest.at(slot)->Transform();
    left = std::min(left, rect->AnchoredPosition().x - rect->Width() / 2);
    right = std::max(right, rect->AnchoredPosition().x + rect->Width() / 2);
    height = std::max(height, rect->Height());
  }
  if (firstSlot >= endSlot) left = right = 0;
  // Numbers side by side keep a gap, so that their digits do not run together into one.
  const Vector2 size = Vector2{right - left + 2 * kSideGap, height} * pixelsPerUnit;
  const Vector2 centre = anchor + Vector2{(left + right) / 2, 0} * pixelsPerUnit;
  return {Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, pixelsPerUnit};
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
