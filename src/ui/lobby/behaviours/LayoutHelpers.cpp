/*
 * Keeps parts of the interface in step with the screen, the language and the lists they belong to.
 * The safe area is read once on waking, so a later change of screen shape takes another
 * ApplySafeArea(). The popup masks and the empty message are worked out anew each frame, and the
 * language choice each time its object is enabled. The scroll fades store thresholds in Init() and
 * compare them with the position that the scroll view reports.
 */
#include "ui/lobby/behaviours/LayoutHelpers.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "startup/DefineSymbolsManager.h"

DEFINE_COMPONENT(UIHelper_ScreenSafeAreaController)
DEFINE_COMPONENT(MaskCanvas)
DEFINE_COMPONENT(UIHelper_LocalizedObject)
DEFINE_COMPONENT(UIHelper_ScrollViewEmptyMessage)
DEFINE_COMPONENT(UIHelper_ScrollViewTobBottomAlpha)

using Qv::Utils::SafeActive;

void UIHelper_ScreenSafeAreaController::Describe(Fields& f) {
  FIELDS(f, _bAutoAdjust);
  OPTIONAL_FIELDS(f, _rectTransform);
}

void UIHelper_ScreenSafeAreaController::OnWake() {
  if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
  if (_bAutoAdjust) ApplySafeArea();
}

void UIHelper_ScreenSafeAreaController::ApplySafeArea() {
  // OnWake() may have found no RectTransform, and then there is nothing to fit.
  if (!_rectTransform) return;
  // Anchors are fractions of the parent, so pixels are divided by the screen size: a safe area
  // from y 60 to 2300 on a screen 2400 high gives 0.025 and about 0.958.
  const Vector2 perPixel{1.f / Screen::Width(), 1.f / Screen::Height()};
  _rectTransform->SetAnchors(Screen::SafeArea().Min() * perPixel, Screen::SafeArea().Max() * perPixel);
  // With offset and size delta at zero the edges lie exactly on the anchors; values left from the
  // layout would push them off.
  _rectTransform->SetAnchoredPosition({});
  _rectTransform->SetSizeDelta({});
}

Rect MaskCanvas::GetSafeArea() { return Screen::SafeArea(); }

float MaskCanvas::GetSafeAreaY() {
  const Rect safe = GetSafeArea();
  // A difference of up to one pixel counts as none. With 2400 pixels of height and a safe area
  // from 0 to 2300, the middle is 1150 and the result -50.
  return Screen::Height() - safe.height <= 1 ? 0 : safe.Center().y - Screen::Size().y / 2;
}

void MaskCanvas::Describe(Fields& f) { OPTIONAL_FIELDS(f, _topMask, _bottomMask, _setActiveMaskList); }

void MaskCanvas::OnWake() {
  if (!_topMask || !_bottomMask) return;
  const Rect safe = GetSafeArea();
  const float scale = Qv::QvGlobalUI::Instance()->CanvasScaled().y;
  // Pixels become canvas units through the scale: 100 pixels above the safe area at scale 2 move
  // the top mask down by 50. The shift is added to the present position, so running this twice
  // would move the masks twice.
  _topMask->SetAnchoredPosition(_topMask->AnchoredPosition() - Vector2{0, (Screen::Height() - safe.Max().y) / scale});
  _bottomMask->SetAnchoredPosition(_bottomMask->AnchoredPosition() + Vector2{0, safe.y / scale});
}

void MaskCanvas::OnFrame() {
  if (Scene::Active()->Name() == "B_GameTitle") return;
  const auto fillsScreen = [](Ref<Qv::UIPopup> popup) { return popup && popup->IsFullscreenPopup(); };
  SafeActive(_setActiveMaskList, std::ranges::any_of(Qv::QvUIManager::OpenedPopupList(), fillsScreen));
}

void UIHelper_LocalizedObject::OnEnable() {
  SystemLanguage language = Qv::QvLocaleTable::CurrentLanguage();
  if (useDefaultLanguage || language == SystemLanguage::Unknown) language = DefineSymbolsManager::GetMainLanguage();
  for (const LocalizedImageData& entry : datas) SafeActive(entry.obj, entry.language == language);
  // Without a match every object is hidden by now, so the first is brought back. The check for an
  // empty list guards front().
  if (!datas.empty() && std::ranges::count(datas, language, &LocalizedImageData::language) == 0)
    SafeActive(datas.front().obj, true);
}

void UIHelper_ScrollViewEmptyMessage::Describe(Fields& f) {
  FIELDS(f, _content, _root_EmptyMsg);
  OPTIONAL_FIELDS(f, _other_emptyMsg);
}

void UIHelper_ScrollViewEmptyMessage::OnFrame() {
  // An active other message settles it, and the loop is not entered. The message itself must not
  // be a child of _content, or it would count as an entry.
  bool shown = !_other_emptyMsg || !_other_emptyMsg->IsActiveSelf();
  for (int i = 0; shown && i < _content->ChildCount(); ++i) shown = !_content->Child(i)->IsActiveSelf();
  _root_EmptyMsg->SetActive(shown);
}

void UIHelper_ScrollViewTobBottomAlpha::Describe(Fields& f) {
  FIELDS(f, _isRayoutVertical, _topAlphaVal, _bottomAlphaVal);
  OPTIONAL_FIELDS(f, _topAlphaImg, _bottomAlphaImg);
}

void UIHelper_ScrollViewTobBottomAlpha::OnStart() {
  GetComponent<ScrollView>()->onValueChanged.Add(this, &UIHelper_ScrollViewTobBottomAlpha::MoveScroll);
}

// Only stores the thresholds; the images change when the next scroll event reaches MoveScroll().
void UIHelper_ScrollViewTobBottomAlpha::Init(float length, int count, float addTod, float addBottom) {
  const Ref<LinearLayout> rows = GetComponent<ScrollView>()->Content()->GetComponent<LinearLayout>();
  _isRayoutVertical = rows->IsVertical();
  const Edges& padding = rows->Padding();
  const float first = length + addTod + (_isRayoutVertical ? padding.top : padding.left);
  const float last = length + addBottom + (_isRayoutVertical ? padding.bottom : padding.right);
  const float total = first + last + (rows->Gap() + length) * (count - 2);
  _topAlphaVal = 1 - first / total;
  _bottomAlphaVal = last / total;
}

// With thresholds of 0.8 and 0.2 on a vertical list, 0.9 shows only the bottom image, 0.5 both and
// 0.1 only the top one.
void UIHelper_ScrollViewTobBottomAlpha::MoveScroll(Vector2 position) {
  const float place = _isRayoutVertical ? position.y : position.x;
  SafeActive(_topAlphaImg, place < _topAlphaVal);
  SafeActive(_bottomAlphaImg, place >= _bottomAlphaVal);
}
