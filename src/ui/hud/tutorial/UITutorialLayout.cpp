/*
 * Lays one step of a lesson over the screen: up to three highlighted holes, a message with its
 * tail, a global text, an indicator and an optional prefab. SetLayoutFromData fills these from one
 * TutorialData, while SetLayoutOnlyInputBlock blanks most of them and ignores taps until the next
 * data arrive. Positions pass through Place, which turns points on a reference screen into offsets
 * from an anchor. Taps on the next button go back to TutorialManager as reports.
 */
#include "ui/hud/tutorial/UITutorialLayout.h"

#include <array>

#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/HoleLayer.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/hud/tutorial/TutorialManager.h"

DEFINE_COMPONENT(UITutorialLayout)

namespace {

// The data give positions in units of this screen, counted from the corner with anchor {0, 0}.
constexpr Vector2 kReferenceScreen{1080, 1920};
constexpr const char* kGuideFolder = "Prefabs/UI/";

/// In the order of `eAnchorType`.
constexpr std::array<Vector2, 10> kAnchorPoints{
    {{0.5f, 1}, {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}}};

// A type beyond the table makes at() throw. Alt_StretchAll needs an entry as well, since
// AdjustPositionX looks it up.
Vector2 AnchorPoint(TutorialData::eAnchorType type) { return kAnchorPoints.at(static_cast<size_t>(type)); }

void Turn(Ref<RectTransform> rectangle, Vector3 degrees) { rectangle->Object()->SetLocalEulerAngles(degrees); }

/// An empty key leaves the text as it was.
void ShowText(Ref<Text> text, const std::string& key) {
  if (key.empty()) return;
  text->SetText(Qv::QvLocaleTable::Initialized() ? Qv::QvLocaleTable::GetLocalstring(key) : "[Editor] " + key);
}

}  // namespace

void UITutorialLayout::HighlightObject::Describe(Fields& f) {
  FIELDS(f, _unmaskShape, _unmaskTrans, _highlightBoxTrans);
}

void UITutorialLayout::Describe(Fields& f) {
  FIELDS(f, _rectangleSprite, _circleSprite, _rectangleFrameSprite, _circleFrameSprite, _root);
  FIELDS(f, _highlight_Object_1, _highlight_Object_2, _highlight_Object_3, _raycastFilter, _touchToNextButton);
  FIELDS(f, _text, _textTrans, _textBgTrans, _textTailTrans, _globalText, _indicatorTrans);
}

void UITutorialLayout::OnWake() {
  _touchToNextButton->onClick.Add(this, &UITutorialLayout::OnTouchToNext);
  InitLayout();
}

// Steps without a text key keep the old global text, so it is emptied here, before an earlier
// lesson's words can show again.
void UITutorialLayout::OnEnable() { _globalText->SetText({}); }

void UITutorialLayout::OnTouchToNext() {
  // Between steps a tap belongs to no step, and reporting it could end the next one unread.
  if (_bInputBlock) return;
  TutorialManager::AddCondition(eTutorialCondition::Touch_For_NextStep,
                                TutorialManager::eTutorialConditionCategory::All);
}

// Runs a default TutorialData through the same calls as a real step, so the defaults of that type
// decide how the blank layout looks. The global text, the specific prefab and open popups are left
// as they are.
void UITutorialLayout::InitLayout() {
  const TutorialData blank;
  ShowHighlights(blank);
  OpenInputArea(blank._inputArea);
  ShowMessage(blank._message);
  ShowIndicator(blank._indicator);
}

void UITutorialLayout::SetLayoutOnlyInputBlock() {
  _bInputBlock = true;
  InitLayout();
}

void UITutorialLayout::SetLayoutFromData(const TutorialData& data) {
  _bInputBlock = false;
  ShowHighlights(data);
  OpenInputArea(data._inputArea);
  ShowMessage(data._message);
  ShowGlobalMessage(data._globalMessage);
  ShowIndicator(data._indicator);
  ShowSpecificPrefab(data._specificPrefab);
  if (data._closePopup) Qv::QvUIManager::CloseAllPopup();
}

void UITutorialLayout::ShowHighlights(const TutorialData& data) {
  ShowHighlight(_highlight_Object_1, data._highlight_1);
  ShowHighlight(_highlight_Object_2, data._highlight_2);
  ShowHighlight(_highlight_Object_3, data._highlight_3);
}

// Hole and frame share one shape but are switched, placed and sized separately, so a step may show
// either without the other. Both are set up even while hidden, which leaves nothing of the
// previous step in them.
void UITutorialLayout::ShowHighlight(const HighlightObject& slot, const TutorialData::HighlightData& data) {
  const bool round = data._unmaskShapeType == TutorialData::eUnmaskShapeType::Circle;
  const Ref<RectTransform> hole = slot._unmaskTrans;
  hole->Object()->SetActive(data._bShowUnmask);
  slot._unmaskShape->SetSprite(round ? _circleSprite : _rectangleSprite);
  Place(hole, data._unmask_anchorType, data._unmask_posX, data._unmask_posY);
  Turn(hole, {data._unmask_rotX, data._unmask_rotY, data._unmask_rotZ});
  hole->SetSizeDelta({data._unmask_width, data._unmask_height});

  const Ref<RectTransform> frame = slot._highlightBoxTrans;
  frame->Object()->SetActive(data._bShowFrame);
  frame->Object()->GetComponent<Image>()->SetSprite(round ? _circleFrameSprite : _rectangleFrameSprite);
  Place(frame, data._frame_anchorType, data._frame_posX, data._frame_posY);
  Turn(frame, {data._frame_rotX, data._frame_rotY, data._frame_rotZ});
  frame->SetSizeDelta({data._frame_width, data._frame_height});
}

// With a mask as the area, the next button is off and no Touch_For_NextStep comes from here; the
// step then has to end by another report, such as that of the control under the hole.
void UITutorialLayout::OpenInputArea(eTutorialInputArea::e area) {
  _touchToNextButton->Object()->SetActive(area == eTutorialInputArea::Anywhere);
  if (area == eTutorialInputArea::Mask_1) _raycastFilter->SetOpenHole(_highlight_Object_1._unmaskShape);
  if (area == eTutorialInputArea::Mask_2) _raycastFilter->SetOpenHole(_highlight_Object_2._unmaskShape);
  if (area == eTutorialInputArea::Mask_3) _raycastFilter->SetOpenHole(_highlight_Object_3._unmaskShape);
}

void UITutorialLayout::ShowMessage(const TutorialData::MessageData& data) {
  for (const Ref<RectTransform> part : {_textBgTrans, _textTrans, _textTailTrans})
    part->Object()->SetActive(data._bShowMessage);
  ShowText(_text, data._informTextID);
  Place(_textBgTrans, data._anchorType, data._posX, data._posY);
  // The text takes the size of its background, but only the background is placed.
  for (const Ref<RectTransform> part : {_textBgTrans, _textTrans})
    part->SetSizeDelta({data._bg_width, data._bg_height});
  Place(_textTailTrans, data._anchorType, data._tail_posX, data._tail_posY);
  Turn(_textTailTrans, {0, 0, data._tail_angle});
}

void UITutorialLayout::ShowGlobalMessage(const TutorialData::GlobalMessageData& data) {
  _globalText->Object()->SetActive(data._bShowMessage);
  // Chosen anew for each step from the running rule: bottom in battle, top elsewhere.
  _globalText->SetAlignment(RuleManager::RunningRule().As<GameRule_InGame>() ? Alignment::Bottom() : Alignment::Top());
  ShowText(_globalText, data._informTextID);
}

void UITutorialLayout::ShowIndicator(const TutorialData::IndicatorData& data) {
  _indicatorTrans->Object()->SetActive(data._bShowIndicator);
  Place(_indicatorTrans, data._anchorType, data._posX, data._posY);
  Turn(_indicatorTrans, {0, 0, data._angle});
}

// A name that loads no template leaves the step without a guide, and the rest of the layout
// stands. Call CheckAndDestroySpecificPrefab before showing another guide, because the reference
// to the earlier one is overwritten here.
void UITutorialLayout::ShowSpecificPrefab(const TutorialData::SpecificPrefabData& data) {
  if (data._prefabName.empty() || !Templates::Load(kGuideFolder + data._prefabName)) return;
  const Ref<SceneObject> guide = Templates::Instantiate(kGuideFolder + data._prefabName, _root);
  guide->SetName(data._prefabName);
  _specificPrefabTrans = guide->GetComponent<RectTransform>();
  Place(_specificPrefabTrans, data._anchorType, data._posX, data._posY);
}

void UITutorialLayout::CheckAndDestroySpecificPrefab() {
  if (_specificPrefabTrans) Qv::Utils::SafeDestroy(_specificPrefabTrans->Object());
  // Cleared so that a second call finds nothing to destroy.
  _specificPrefabTrans = nullptr;
}

// For the anchor {0.5, 1}, the point (540, 1700) becomes the offset (540 - 540, 1700 - 1920) = (0,
// -220): centred, 220 below the top.
void UITutorialLayout::Place(Ref<RectTransform> rectangle, eAnchorType anchor, float x, float y) {
  SetAnchor(anchor, rectangle);
  rectangle->SetAnchoredPosition({AdjustPositionX(anchor, x), AdjustPositionY(anchor, y)});
}

void UITutorialLayout::SetAnchor(eAnchorType anchorType, Ref<RectTransform> rectangle) {
  // Stretching replaces the single anchor point, so the table is not used here.
  if (anchorType == eAnchorType::Alt_StretchAll) return rectangle->Stretch();
  rectangle->SetAnchor(AnchorPoint(anchorType));
}

// At the right edge, anchor x 1, a position of 1000 gives 1000 - 1080 = -80, which is 80 inwards.
float UITutorialLayout::AdjustPositionX(eAnchorType type, float position) {
  return position - AnchorPoint(type).x * kReferenceScreen.x;
}

// A stretched rectangle gets 0 whatever y the data hold. Otherwise y is measured from the anchor:
// 300 stays 300 at the bottom, where the anchor's y is 0, and becomes 300 - 960 = -660 at
// mid-height.
float UITutorialLayout::AdjustPositionY(eAnchorType type, float position) {
  return type == eAnchorType::Alt_StretchAll ? 0 : position - AnchorPoint(type).y * kReferenceScreen.y;
}
