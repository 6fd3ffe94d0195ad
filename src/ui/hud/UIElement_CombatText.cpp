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

/// Keeps the numbers on the screen from covering one another. A new number always stands at its own target; an older
/// one that it would cover is lifted out of its way, and lifts in turn those above it, so a flurry of hits on one
/// target reads as a column with the newest at the bottom. Nearness is what the player sees, so it is measured between
/// the numbers' boxes on the screen: enemies a few metres apart far down the street stand as close there as two side by
/// side near the camera. A number lifted far from its target is put away early, since it is the oldest of its column.
class CombatTextCrowd {
 public:
  static void Add(Ref<UIElement_CombatText> text) {
    const double now = Time::Now();
    // Room for a crowd's worth of numbers, so that a fight does not allocate.
    if (_live.capacity() == 0) _live.reserve(kRoom);
    std::erase_if(_live, [&](const Live& live) {
      return !live.text || live.text == text || !live.text->Object()->IsActiveInHierarchy() ||
             now - live.time > kLifeSeconds || now < live.time;
    });

    std::vector<Rect>& settled = Settled();
    settled.clear();
    settled.push_back(text->ScreenBox().first);
    for (auto live = _live.rbegin(); live != _live.rend(); ++live) {
      auto [box, pixelsPerUnit] = live->text->ScreenBox();
      const float startY = box.y;
      // Each lift clears one box, so as many as there are boxes always suffice.
      for (size_t tries = 0; tries < settled.size(); ++tries) {
        const auto covered =
            std::find_if(settled.begin(), settled.end(), [&](const Rect& r) { return r.Overlaps(box); });
        if (covered == settled.end()) break;
        box.y = covered->y + covered->height + kGap * pixelsPerUnit;
      }
      const float lift = (box.y - startY) / pixelsPerUnit;
      if (lift <= 0) {
        settled.push_back(box);
        continue;
      }
      live->lift += lift;
      if (live->lift > kMostLift) {
        live->text->Object()->SetActive(false);
        continue;
      }
      live->text->LiftBy(lift);
      settled.push_back(box);
    }
    std::erase_if(_live, [](const Live& live) { return !live.text->Object()->IsActiveInHierarchy(); });
    _live.push_back({text, now, 0});
  }

 private:
  struct Live {
    Ref<UIElement_CombatText> text;
    double time;
    /// How far it has been lifted, in the number's units.
    float lift;
  };

  static std::vector<Rect>& Settled() {
    static std::vector<Rect> settled = [] {
      std::vector<Rect> room;
      room.reserve(kRoom);
      return room;
    }();
    return settled;
  }

  /// As long as a number shows.
  static constexpr double kLifeSeconds = 0.85;
  static constexpr size_t kRoom = 64;
  /// Between a number and the one lifted above it, in the number's units.
  static constexpr float kGap = 4;
  /// About five rows of digits.
  static constexpr float kMostLift = 320;
  static inline std::vector<Live> _live;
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

  _firstSlot = start;
  _endSlot = start + icons + length;
  MeasureDigits();
  _root->GetComponent<RectTransform>()->SetAnchoredPosition({});
  _worldPosUI->Init(vWorldPos, _root);
  CombatTextCrowd::Add(this);
}

void UIElement_CombatText::LiftBy(float units) {
  const Ref<RectTransform> rect = _root->GetComponent<RectTransform>();
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, units});
}

void UIElement_CombatText::MeasureDigits() {
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest(), height = 0;
  for (int slot = _firstSlot; slot < _endSlot; ++slot) {
    const Ref<RectTransform> rect = _imageDest.at(slot)->Transform();
    left = std::min(left, rect->AnchoredPosition().x - rect->Width() / 2);
    right = std::max(right, rect->AnchoredPosition().x + rect->Width() / 2);
    height = std::max(height, rect->Height());
  }
  if (_firstSlot >= _endSlot) left = right = 0;
  _digitsLeft = left;
  _digitsRight = right;
  _digitsHeight = height;
}

std::pair<Rect, float> UIElement_CombatText::ScreenBox() const {
  // The root's own scale pops the number in; what it stands in is the size that it settles at.
  const Ref<SceneObject> holder = _root->Parent();
  const float pixelsPerUnit = holder ? holder->WorldScale().x : 1;
  // Where the number stands now: over its target, risen and lifted.
  const Vector2 anchor = _root->Position().XY();
  const float left = _digitsLeft, right = _digitsRight, height = _digitsHeight;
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
