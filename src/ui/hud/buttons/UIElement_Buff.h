#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/hud/AbilityIconFeed.h"

/// One buff on a character's panel: its icon drains as it runs out, and holding it tells what it does.
class UIElement_Buff : public Component {
  COMPONENT(UIElement_Buff, Component)

  void Set(const Ptr<AppliedAbilParam>& pAbilParam);
  void Set_PassiveLimitAbility(const Ptr<BuffIconInfo>& pIconInfo);
  /// Null for a limit ability.
  const Ptr<AppliedAbilParam>& AbilParam() const { return _pAbilParam; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;
  void OnDisable() override { ShowDescription(false); }

 private:
  void Show(const AbilityIconFeed::Icon& icon, const Ptr<BuffIconInfo>& info);
  void ShowDescription(bool show);

  std::vector<Ref<Image>> _iconImage;
  Ref<Image> _iconImage_CoolTime, _iconBackground;
  /// The description's box, which fits itself to the text.
  Ref<RectTransform> _buffDescRect;
  Ref<Text> _buffDesc;
  Ref<Image> _buffDescIcon;

  Ptr<AppliedAbilParam> _pAbilParam;
};
