#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class SubStageTableData;

/// States the clear time that a scenario stage asks for.
class UIElement_StageRankInfo : public Component {
  COMPONENT(UIElement_StageRankInfo, Component)

  void Init(const Ptr<SubStageTableData>& pStage);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _rankCondition;
};
