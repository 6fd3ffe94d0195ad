#pragma once

#include <vector>

#include "base/Color.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class GameItemData_CharacterPiece;
class UIList_LimitStep;
struct ServerData_Actor_Client;

/// A character's limit break: every step of its group, the pieces of that character that the next step takes, and
/// the button that breaks it. It stays open after a break, at the new step.
class UIPopup_Limit : public Qv::UIPopup {
  COMPONENT(UIPopup_Limit, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor);
  void OnClick_LimitBreak();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

 private:
  void OnResponseLimitBreak(eServerResult::e eResult);
  int StepCount() const;

  Ref<UIList_LimitStep> m_limitStep;
  Ref<RectTransform> m_content;
  Qv::LocalObjectPool<UIList_LimitStep> m_limitStepPool;
  std::vector<Ref<Image>> m_curStepImgList;
  Color m_limitBreakDoneColor = Color::White();
  /// The list of steps, scrolled so that the reached step shows.
  Ref<ScrollView> m_scrollBar;
  Ref<Button> m_limitBreakBtn;
  Ref<Text> m_limitBreakText;
  Ref<SceneObject> m_requireCharPieceObj;
  Ref<Text> m_requireCharPiece;
  Ref<Image> m_baseIcon, m_charIcon;
  Ptr<ServerData_Actor_Client> m_curActor;
  Ptr<GameItemData_CharacterPiece> m_charPieceData;
  bool m_bWaitResponse = false;
};
