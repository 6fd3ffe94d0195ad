/*
 * Declares the popup whose Init takes the level before the rise and reads the new one from the
 * user data.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Text;

/// Shows what a new account level brings.
class UIPopup_AccountLevelUp : public Qv::UIPopup {
  COMPONENT(UIPopup_AccountLevelUp, Qv::UIPopup)

  void Init(int nPrevLevel);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _currentLevel, _info_Food, _info_Friend, _info_ItemInven, _info_OpenedContent;
  Ref<SceneObject> _info_Food_Root, _info_Friend_Root, _info_ItemInven_Root;
};
