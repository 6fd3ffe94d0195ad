#pragma once

#include <optional>
#include <string>

#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class EquipLimitListData;
struct ServerData_Item_Equip;

/// A piece's limit-break panel: one mark per step reached, the next one blinking when it is previewed, and the
/// description of the shown step with the values that step gives.
class UIElement_DescEquipLimit : public Component {
  COMPONENT(UIElement_DescEquipLimit, Component)

  static constexpr int kTopStep = 6;

  /// The description of the piece's current step, or with `bisNextLimit` of its next one.
  void Init(const Ptr<ServerData_Item_Equip>& pEquip, bool bisNextLimit);
  void Refresh();
  std::string ParseEquipLimitDesc(std::string szDesc, const Ptr<EquipLimitListData>& pData) const;
  /// The first placeholder from `szTag` to the next "]" inclusive.
  static std::optional<std::string> GetLocalstringParameter(const std::string& szText, std::string_view szTag);

  void SetShownStep(int nStep) { _showLimitDescStep = nStep; }

  void Describe(Fields& f) override;

 private:
  void StopBlink();
  Routine Blink(Ref<Image> mark);
  Routine EnableScrollWhenLong();

  Ref<Text> _equipLimitText;
  Ref<SceneObject> _stepRoot;
  std::vector<Ref<Image>> _stepImg;
  Ref<ScrollView> _scrollRect;
  RoutineHandle _tweenCoroutine;
  int _maxAlpha = 255, _minAlpha = 60;
  float _tweenTime = 0.5f;
  int _showLimitDescStep = 0;
};
