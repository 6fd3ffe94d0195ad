#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class UIList_DNAListView;
struct ServerData_Actor;

/// Another player's genes, one row for each slot.
class UIPopup_SimpleInfo_DNA : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_DNA, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor> pActor);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<UIList_DNAListView>> _dnaViews;
};
