#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ActorTableData_PC;
class JointedIllustration;
class UIElement_StarCountView;
struct ServerData_Actor_Client;

/// Presents one character: its still or moving illustration, and what it has reached. A tap makes it greet the player.
class UIFeature_ActorInfo : public Component {
  COMPONENT(UIFeature_ActorInfo, Component)

  using ClickCallback = Callback<Ref<UIFeature_ActorInfo>>;

  Event<> onActorChanged;

  /// With `pOnClick`, a tap runs that instead of the greeting.
  void Set(Ptr<ServerData_Actor_Client> pActor, Vector2 vOffset, Vector2 vAniOffset, Vector2 vAniOffsetScale,
           ClickCallback pOnClick = {});
  void Refresh();
  /// The picture alone, also of a character that the player does not own.
  void Refresh_Illust(const Ptr<ActorTableData_PC>& pTableData, Vector2 vOffset, Vector2 vAniOffset,
                      Vector2 vAniOffsetScale);
  void Refresh_CharSpineScale();
  Routine LoadSpineAni(Ptr<ActorTableData_PC> pTableData);
  void OnClickButton();

  const Ptr<ServerData_Actor_Client>& ActorData() const { return _actorData; }
  Ref<JointedIllustration> CharSpineAni() const { return _charSpaineAni; }
  bool OnlyShowIllust() const { return _onlyShowIllust; }
  void SetOnlyShowIllust(bool bOnly) { _onlyShowIllust = bOnly; }
  bool OnlyShowThumbnail() const { return _onlyShowThumbnail; }
  void SetOnlyShowThumbnail(bool bOnly) { _onlyShowThumbnail = bOnly; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowNobody();
  void ShowAnimation(const ActorTableData_PC& definition);
  void ShowGrowth();

  Ref<Button> _btn;
  Ref<SceneObject> _speechBubble;
  std::vector<Ref<Image>> _charTypeColorDest;
  Ref<Image> _defaultIllust;
  std::vector<Ref<Image>> _charIllust;
  bool _onlyShowIllust = false;
  Ref<Image> _charThumbnail;
  bool _onlyShowThumbnail = false;
  Ref<SceneObject> _infoPanelRoot;
  Ref<Text> _nameDesc;
  Ref<Image> _charTypeIcon;
  Ref<Text> _charTypeDest, _combatPowerDest, _speechText;
  Ref<Image> _expSlider_Img;
  Ref<Text> _expDest;
  Ref<SceneObject> _maxExpDest;
  Ref<JointedIllustration> _charSpaineAni;
  Ref<RectTransform> m_charSpineRoot;
  float m_scaleMin = 1, m_scaleMax = 1;
  /// The screen's proportions from which on the smallest scale holds.
  int m_minWidthRatio = 9, m_minHeightRatio = 16;
  float _speechTime = 3;
  Ref<UIElement_StarCountView> _starCountView;
  Ref<Text> _levelDesc;
  std::string _levelFormat = "<color=#FEDF05><size=40>{0}</size></color> / LV.{1}";

  ClickCallback _onClickButton;
  Ptr<ServerData_Actor_Client> _actorData;
  Vector2 _offset, _aniOffset, _aniOffsetScale{1, 1};
  int m_screenW = 0, m_screenH = 0;
  bool m_speech = false;
};

/// Puts the player's head character on a panel.
class UIFeature_HeadCharacter : public Component {
  COMPONENT(UIFeature_HeadCharacter, Component)

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<UIFeature_ActorInfo> _headCharInfo;
};
