#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/definitions/enums/TutorialEnums.h"

/// One step of a lesson. Positions are on a screen of 1080 x 1920, from its bottom left corner; angles are degrees.
struct TutorialData {
  ENUM(eAnchorType, Top, Bottom, Center, Alt_StretchAll, TopLeft, TopRight, BottomLeft, BottomRight, CenterLeft,
       CenterRight);
  ENUM(eUnmaskShapeType, Rectangle, Circle);

  /// A hole in the shade, and the frame around it.
  struct HighlightData {
    bool _bShowUnmask = false;
    float _unmask_posX = 0, _unmask_posY = 0;
    float _unmask_rotX = 0, _unmask_rotY = 0, _unmask_rotZ = 0;
    float _unmask_width = 0, _unmask_height = 0;
    eAnchorType _unmask_anchorType = eAnchorType::Top;
    eUnmaskShapeType _unmaskShapeType = eUnmaskShapeType::Rectangle;
    bool _bShowFrame = false;
    float _frame_posX = 0, _frame_posY = 0;
    float _frame_rotX = 0, _frame_rotY = 0, _frame_rotZ = 0;
    float _frame_width = 0, _frame_height = 0;
    eAnchorType _frame_anchorType = eAnchorType::Top;
    void Describe(Fields& f);
  };

  /// The speech box and its tail.
  struct MessageData {
    bool _bShowMessage = false;
    /// Empty leaves the text as it was.
    std::string _informTextID;
    float _posX = 0, _posY = 0;
    float _bg_width = 0, _bg_height = 0;
    float _tail_posX = 0, _tail_posY = 0, _tail_angle = 0;
    eAnchorType _anchorType = eAnchorType::Top;
    void Describe(Fields& f);
  };

  struct GlobalMessageData {
    bool _bShowMessage = false;
    std::string _informTextID;
    void Describe(Fields& f);
  };

  struct IndicatorData {
    bool _bShowIndicator = false;
    float _posX = 0, _posY = 0, _angle = 0;
    eAnchorType _anchorType = eAnchorType::Top;
    void Describe(Fields& f);
  };

  struct SpecificPrefabData {
    /// A template under Prefabs/UI/.
    std::string _prefabName;
    float _posX = 0, _posY = 0;
    eAnchorType _anchorType = eAnchorType::Top;
    void Describe(Fields& f);
  };

  eTutorialSequence::e _sequence = eTutorialSequence::Main;
  /// The end of this step stores the sequence as complete.
  bool _complete = false;
  eTutorialCondition::e _startCondition = eTutorialCondition::Touch_For_NextStep;
  eTutorialCondition::e _endCondition = eTutorialCondition::Touch_For_NextStep;
  /// Game seconds, so never together with a pause.
  float _startDelay = 0;
  bool _startPause = false;
  /// The pause outlasts the step.
  bool _endPause = false;
  bool _closePopup = false;
  bool _tutorialLayoutKeep = false;
  HighlightData _highlight_1, _highlight_2, _highlight_3;
  eTutorialInputArea::e _inputArea = eTutorialInputArea::Anywhere;
  MessageData _message;
  GlobalMessageData _globalMessage;
  IndicatorData _indicator;
  SpecificPrefabData _specificPrefab;

  void Describe(Fields& f);
};

/// The steps of all lessons; those of one sequence play in the order they are listed.
class TutorialDataAsset : public Component {
  COMPONENT(TutorialDataAsset, Component)
  void Describe(Fields& f) override;

  std::vector<TutorialData> _datas;
};

/// Raises a condition when a popup opens or closes.
struct HookPopupStateTutorialData {
  std::string _popupName;
  bool _open = false;
  eTutorialCondition::e _condition = eTutorialCondition::Touch_For_NextStep;
  void Describe(Fields& f);
};

class HookPopupStateTutorialAsset : public Component {
  COMPONENT(HookPopupStateTutorialAsset, Component)
  void Describe(Fields& f) override;

  std::vector<HookPopupStateTutorialData> _datas;
};
