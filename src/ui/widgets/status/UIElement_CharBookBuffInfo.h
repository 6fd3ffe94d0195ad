#pragma once

#include <string>

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

struct ServerData_MissionData_RewardTypeINT;

ENUM(CharBookBuffInfoState, notAchieved, achieved, rewarded);

/// One bonus of the character book, with the button that applies it. Bonuses are applied in their order.
class UIElement_CharBookBuffInfo : public Component {
  COMPONENT(UIElement_CharBookBuffInfo, Component)

  /// The callback gets the name and the description as they are shown.
  void Set(const std::string& szCharTid, std::string_view szNameKey, std::string_view szDesc, int nTargetLevel,
           int nTargetIndex, Callback<std::string, std::string> pOnClickReward);
  void Refresh(bool bPrevReceived, Ptr<ServerData_MissionData_RewardTypeINT> pMission);
  void Refresh();
  CharBookBuffInfoState State() const;

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Text> _name, _desc;
  Ref<Button> _button;
  Ref<SceneObject> _buttonGlow, _imgDisabledMask;
  Ref<Text> _buttonText;
  Ref<SceneObject> m_applyObj;

  std::string _charTid;
  bool _bPrevReceived = false;
  int _nTargetLevel = 0;
  int _nTargetIndex = -1;
  Callback<std::string, std::string> _onClickReward;
  Ptr<ServerData_MissionData_RewardTypeINT> _curMission;
};
