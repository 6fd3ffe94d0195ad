#pragma once

#include "base/Color.h"
#include "framework/presentation/popup/UIPopup.h"

class Image;
class Sprite;
class Text;
namespace Qv {
class TweenBase;
}

/// One side of a dialogue: its speaker's picture, which slides in and comes forward to talk.
struct TalkBoxParam {
  Ref<RectTransform> root;
  Ref<Image> illust;
  Ref<Qv::TweenBase> tween_Enable, tween_Disable;
  /// Drawn mirrored.
  bool inversed = false;

  bool isFocused = false;
  bool hasEntered = false;
  RoutineHandle focusProc;

  void Describe(Fields& f);
};

/// The dialogue box that a level's script speaks in, one line at a time. Game time stands still while it is open.
class UIPopup_Talk : public Qv::UIPopup {
  COMPONENT(UIPopup_Talk, Qv::UIPopup)

  void SetTalk(bool bLeft, std::string szTextKey, std::string szNameKey, Ptr<Sprite> pIllust);
  void SetNarrationText(std::string szTextKey, bool bHideTalkBoxes);
  void SetCallback(Callback<> onNext, Callback<> onSkipAll);
  void CloseTalkUI();

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnCloseComplete() override;

 private:
  TalkBoxParam& Side(bool left) { return left ? _imageLeft : _imageRight; }
  void HideAllTalkElement();
  void StartTalkOnOff(bool left, bool show);
  /// `ratio` is 0 for the listener and 1 for the speaker.
  void SetTalkOnOff(const TalkBoxParam& box, float ratio);
  void SetTalkBoxRefresh(bool inversed, std::string line, std::string name);
  Routine ChangeBalloon(bool inversed, std::string line, std::string name);
  Routine CloseSoon();

  void OnClickNextTalk();
  void OnClickSkipAll() { _onSkipAll(); }
  void OnClickAutoTalkAll();

  Ref<Button> _nextTalkBtn, _skipBtn, _autoTalkBtn;
  Ptr<Sprite> _emptyIllust;
  Ref<Qv::TweenBase> _uiCloseTween;
  TalkBoxParam _imageLeft, _imageRight;
  Ref<SceneObject> _talkRoot, _narrationRoot;
  Ref<Image> _talkBox;
  Ref<Text> _talkText, _charName, _narrationTextDest;
  Ref<Qv::TweenBase> _talk_Tween_Enable, _talk_Tween_Disable;
  Ref<Image> _autoImgObj;
  Ref<SceneObject> _effectObjOnOff;
  Ref<Text> _autoText;
  Ptr<Sprite> _autoPlay, _autoStop;

  Qv::QvTweenData _onTween;
  Vector3 _onTween_ScaleOn = Vector3::One(), _onTween_ScaleOff = Vector3::One();
  Color _onTween_ColorOn = Color::White(), _onTween_ColorOff = Color::White();
  Vector3 _onTween_PosOn = Vector3::One(), _onTween_PosOff = Vector3::One();
  std::string _talkSfxTid = "SFX_GamePlay_Talk";

  bool _autoSkip = true;
  float _waitLeastTime = 0;
  Callback<> _onNextCallback, _onSkipAll;
  RoutineHandle _balloonProc;
};
