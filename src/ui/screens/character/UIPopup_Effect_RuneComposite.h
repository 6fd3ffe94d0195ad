#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ItemRecords.h"

class ClipPlayer;
class UIElement_RuneSlotActor;
class UIList_Slot_ItemRune;

/// Runes combined into one: the materials going in and the rune that came out.
class UIPopup_Effect_RuneComposite : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_RuneComposite, Qv::UIPopup)

  /// The first of `vRunes` is the combined rune.
  void Set(std::vector<Ptr<ServerData_Item_Rune>> vRunes);
  void Set(std::vector<Ptr<ServerData_Item_Rune>> vRunes, Ptr<ServerData_Item_Rune> pCombined);
  void PlayAnimation();
  void OnPlayMaterialInsertSfx();
  void OnClickSkip();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Routine PlayNextFrame();

  std::vector<Ref<UIList_Slot_ItemRune>> _slots;
  std::vector<Ref<SceneObject>> _deactiveObjects;
  Ref<ClipPlayer> _animation;
  Ref<UIElement_RuneSlotActor> _runeInfo;
  std::string _materialInsertSfxTid = "SFX_Character_Wakeing_002";
  Ref<Button> _skip;
};
