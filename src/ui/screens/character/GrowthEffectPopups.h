/*
 * Declares the popups shown after a character, equipment or rune has been changed, each with a Set
 * that takes the records to present. Records come in as Ptr handles and lists by value.
 */
#pragma once

#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

// The animations that follow a successful call. Each compares a record with its copy from before the call.

class UIPopup_Effect_CharLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharLvUp, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;
  // The two records must be separate objects, with pPrevious copied before the call that changes
  // the actor. The same pointer passed twice would leave no difference to show.
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp) { NOT_YET_BUILT(); }
  void SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp) { NOT_YET_BUILT(); }
};

class UIPopup_Effect_CharAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharAwake, Qv::UIPopup)

  using Actor = Ptr<ServerData_Actor_Client>;
  /// Without `bAwake` it shows a transcendence.
  void Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bAwake) { NOT_YET_BUILT(); }
};

class UIPopup_Effect_CharDecompose : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharDecompose, Qv::UIPopup)

  void Set(std::vector<Ptr<ServerData_Actor_Client>> vActors, Callback<> onResult) {
    NOT_YET_BUILT();
    // The callback runs inside Set, so whatever it relies on must be ready before Set is called.
    onResult();
  }
};

class UIPopup_Effect_EquipLvUp : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_EquipLvUp, Qv::UIPopup)

  using Equipment = Ptr<ServerData_Item_Equip>;
  // Follows the same pairing as the character popup: the record as it is now, then its earlier
  // copy.
  void Set(Equipment pCurrent, Equipment pPrevious, std::vector<Equipment> vMaterials, bool bIsLevelUp) {
    NOT_YET_BUILT();
  }
};

class UIPopup_Effect_RuneComposite : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_RuneComposite, Qv::UIPopup)

  void Set(std::vector<Ptr<ServerData_Item_Rune>> vShown, Ptr<ServerData_Item_Rune> pCombined) { NOT_YET_BUILT(); }
};
