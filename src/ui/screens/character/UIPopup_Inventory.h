#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

/// The bag: one tab for each kind of thing owned, each of them a list with its own buttons.
class UIPopup_Inventory : public Qv::UIPopup {
  COMPONENT(UIPopup_Inventory, Qv::UIPopup)

  void ShowPage(int nPage);

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  std::vector<Ref<SceneObject>> _pages;
  std::vector<Ref<Toggle>> _tabs;
};
