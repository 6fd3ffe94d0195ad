#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"

class DNATableData;
struct ServerData_Actor;

/// One gene: an entry of the table that a slot can get, or what one of a character's slots holds.
class UIList_DNAListView : public Component {
  COMPONENT(UIList_DNAListView, Component)

  void Init(int nIndex, eDNACategory::e eCategory, Ptr<DNATableData> pDNA);
  void Init(eDNACategory::e eCategory, Ptr<ServerData_Actor> pActor);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _index, _level, _description;
  Ref<Image> _icon;
};
