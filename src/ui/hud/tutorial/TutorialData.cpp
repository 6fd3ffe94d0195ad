/*
 * Hands the members of the tutorial steps and popup hooks to a Fields object. Each Describe lists
 * every member of its record, so a new member must be added to its list too, or Fields is not
 * given it.
 */
#include "ui/hud/tutorial/TutorialData.h"

DEFINE_COMPONENT(TutorialDataAsset)
DEFINE_COMPONENT(HookPopupStateTutorialAsset)

void TutorialData::HighlightData::Describe(Fields& f) {
  FIELDS(f, _bShowUnmask, _unmask_posX, _unmask_posY, _unmask_rotX, _unmask_rotY, _unmask_rotZ, _unmask_width,
         _unmask_height, _unmask_anchorType, _unmaskShapeType);
  // The frame has its own switch, place and size, independent of the hole's.
  FIELDS(f, _bShowFrame, _frame_posX, _frame_posY, _frame_rotX, _frame_rotY, _frame_rotZ, _frame_width, _frame_height,
         _frame_anchorType);
}

void TutorialData::MessageData::Describe(Fields& f) {
  FIELDS(f, _bShowMessage, _informTextID, _posX, _posY, _bg_width, _bg_height, _tail_posX, _tail_posY, _tail_angle,
         _anchorType);
}

void TutorialData::GlobalMessageData::Describe(Fields& f) { FIELDS(f, _bShowMessage, _informTextID); }

void TutorialData::IndicatorData::Describe(Fields& f) { FIELDS(f, _bShowIndicator, _posX, _posY, _angle, _anchorType); }

// Unlike the message and the indicator, this record has no show flag.
void TutorialData::SpecificPrefabData::Describe(Fields& f) { FIELDS(f, _prefabName, _posX, _posY, _anchorType); }

void TutorialData::Describe(Fields& f) {
  FIELDS(f, _sequence, _complete, _startCondition, _endCondition, _startDelay, _startPause, _endPause, _closePopup,
         _tutorialLayoutKeep);
  FIELDS(f, _highlight_1, _highlight_2, _highlight_3, _inputArea, _message, _globalMessage, _indicator,
         _specificPrefab);
}

void TutorialDataAsset::Describe(Fields& f) { FIELDS(f, _datas); }

// TutorialManager files these by popup name, opening and closing apart; of two hooks with the same
// name and direction, the later one in the list wins.
void HookPopupStateTutorialData::Describe(Fields& f) { FIELDS(f, _popupName, _open, _condition); }

void HookPopupStateTutorialAsset::Describe(Fields& f) { FIELDS(f, _datas); }
