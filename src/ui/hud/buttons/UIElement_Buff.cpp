/*
 * Draws one buff from either an applied ability or the icon record of a limit ability; both
 * setters end in Show. Each fixed step then refills the cooldown image from the ability's
 * remaining life. A press opens the description and its release closes it.
 */
#include "ui/hud/buttons/UIElement_Buff.h"

#include "battle/actors/AppliedAbilParamList.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/presentation/GameTable_BuffIcon.h"
#include "game/definitions/presentation/GameTable_Icon.h"

using namespace Qv::UIUtils;

DEFINE_COMPONENT(UIElement_Buff)

void UIElement_Buff::Describe(Fields& f) {
  FIELDS(f, _iconImage);
  OPTIONAL_FIELDS(f, _iconImage_CoolTime, _iconBackground, _buffDescRect, _buffDesc, _buffDescIcon);
}

void UIElement_Buff::OnWake() {
  Object()->GetOrAddComponent<Qv::UIEventer_ClickHandler>()->Init(
      {this, [this] { ShowDescription(true); }}, {this, [this](float) { ShowDescription(false); }}, nullptr);
}

void UIElement_Buff::Set(const Ptr<AppliedAbilParam>& pAbilParam) {
  const Ptr<IconTableData>& icon = pAbilParam->iconData;
  // An ability without icon data has no record either, and its description stays blank.
  Show({.ability = pAbilParam}, icon ? GameTable_BuffIcon::Instance()->FindDataByIconName(icon->TId()) : nullptr);
}

void UIElement_Buff::Set_PassiveLimitAbility(const Ptr<BuffIconInfo>& pIconInfo) {
  Show({.limit = pIconInfo}, pIconInfo);
}

void UIElement_Buff::Show(const AbilityIconFeed::Icon& icon, const Ptr<BuffIconInfo>& info) {
  // Null for a limit ability, which also clears the ability a reused slot held before.
  _pAbilParam = icon.ability;
  const Ptr<Sprite> sprite = icon.GetSprite();
  for (const Ref<Image> image : _iconImage) SafeSetImage(image, sprite);
  SafeSetImage(_iconImage_CoolTime, sprite);
  SafeSetImage(_buffDescIcon, sprite);
  SafeSetText(_buffDesc, info ? Qv::QvLocaleTable::GetLocalstring(info->localDesc) : "");
  // A limit ability keeps this full image, since the fixed step has no life to read. For the
  // others the next call sets the real share at once.
  SafeSetImageFill(_iconImage_CoolTime, 1);
  OnFixedStep();
  // A reused slot would otherwise keep the description open for a different buff.
  ShowDescription(false);
}

void UIElement_Buff::OnFixedStep() {
  // With 3 of 12 seconds left the image is a quarter full.
  if (_pAbilParam) SafeSetImageFill(_iconImage_CoolTime, _pAbilParam->lifeTime / _pAbilParam->totalTime);
}

void UIElement_Buff::ShowDescription(bool show) {
  Qv::Utils::SafeActive(_iconBackground, show);
  Qv::Utils::SafeActive(_buffDescRect, show);
}
