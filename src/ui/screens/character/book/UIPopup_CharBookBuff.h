#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIElement_CharBookBuffInfo;
struct ServerResponse_RandomBox;

/// The collection bonuses of one character, by level, each applied with a claim of its own and in their order.
class UIPopup_CharBookBuff : public Qv::UIPopup {
  COMPONENT(UIPopup_CharBookBuff, Qv::UIPopup)

  void SetData(const std::string& szCharTid);
  void Initialize();
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnClickRewardReceive(std::string szName, std::string szDesc);
  void OnRewardReceived(Ptr<ServerResponse_RandomBox> pReply, std::string szName, std::string szDesc);

  Ref<RectTransform> _contentRoot;
  Ref<UIElement_CharBookBuffInfo> _contentInstance;
  Qv::LocalObjectPool<UIElement_CharBookBuffInfo> _objectPool;
  std::string _charTid;
  std::string _missionId;
  /// A claim is under way; the rows stay as they were until it answers.
  bool m_isRequestProc = false;
};
